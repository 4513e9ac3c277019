// SPDX-License-Identifier: GPL-3.0-or-later
#include "MoonNow.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "MoonCrossings.h"

namespace DayModel {
namespace {

TPhaseName PrincipalName(TPhaseKind Kind) {
    switch (Kind) {
        case pkNewMoon:
            return pnNewMoon;
        case pkFirstQuarter:
            return pnFirstQuarter;
        case pkFullMoon:
            return pnFullMoon;
        case pkLastQuarter:
            return pnLastQuarter;
    }
    return pnNewMoon;
}

// The name of the stretch that follows a principal phase.
TPhaseName NameAfter(TPhaseKind Kind) {
    // Steps through the cycle of eight names, in which principal phases and stretches alternate.
    // Last quarter, at 6, gives 7, waning crescent.
    return static_cast<TPhaseName>((PrincipalName(Kind) + 1) % 8);
}

// The name of the stretch that precedes one.
TPhaseName NameBefore(TPhaseKind Kind) {
    // Adding 7 modulo 8 is one step back without a negative remainder: new moon, at 0, gives 7,
    // waning crescent.
    return static_cast<TPhaseName>((PrincipalName(Kind) + 7) % 8);
}

}  // namespace

const char* PhaseNameText(TPhaseName Name) {
    // Name is used directly as the index, so this order must match the values of TPhaseName.
    static constexpr const char* Texts[] = {"new moon",       "waxing crescent", "first quarter",
                                            "waxing gibbous", "full moon",       "waning gibbous",
                                            "last quarter",   "waning crescent"};
    return Texts[Name];
}

std::vector<TPhaseInstant> InstantsAround(TDateTime Universal, int Before, int After) {
    std::vector<TPhaseInstant> Result;
    std::uint16_t Y = 0, M = 0, D = 0;
    if (!DateUtils::TryDecodeDate(Universal, Y, M, D)) return Result;
    try {
        for (int K = -Before; K <= After; ++K) {
            // Counting months from year 0 lets K cross a year's end: January 2000 with K = -1 is
            // 23999, which splits into year 1999 and month 12.
            const int Index = Y * 12 + (M - 1) + K;
            const std::vector<TPhaseInstant> Month =
                TimeFunc::MoonPhaseInstants(Index / 12, Index % 12 + 1);
            Result.insert(Result.end(), Month.begin(), Month.end());
        }
    } catch (const std::exception&) {
        return {};  // a year outside the library's range
    }
    return Result;
}

// The same arithmetic as in TInstantCache::LocalMonth; the two must stay alike for both to put an
// instant on the same day.
TLocalInstant LocalInstant(const TPhaseInstant& Instant, const TUtcOffset& Offset) {
    TLocalInstant Local;
    Local.Kind = Instant.Kind;
    Local.Universal = Instant.Instant;
    Local.Local = Instant.Instant + Offset.Hours / 24.0;
    Local.LocalMinute = std::round(Local.Local * 1440.0) / 1440.0;
    return Local;
}

TPhaseName PhaseNameAt(TDateTime Local, const TUtcOffset& Offset) {
    const auto Universal = static_cast<TDateTime>(Local - Offset.Days());
    const std::vector<TPhaseInstant> Instants = InstantsAround(Universal, 1, 1);
    const TDateTime Day = std::floor(Local);
    const TPhaseInstant* Last = nullptr;
    for (const TPhaseInstant& Instant : Instants) {
        // A principal phase names its whole local day, before and after the instant itself. The
        // loop therefore goes on past Universal, since a later instant may still fall on this day.
        if (std::floor(LocalInstant(Instant, Offset).LocalMinute) == Day)
            return PrincipalName(Instant.Kind);
        if (Instant.Instant <= Universal) Last = &Instant;
    }
    // The last instant passed gives the name; the next one is consulted only when none precedes
    // Universal in the months searched.
    if (Last) return NameAfter(Last->Kind);
    const auto Next = std::find_if(Instants.begin(), Instants.end(),
                                   [&](const TPhaseInstant& I) { return I.Instant > Universal; });
    // With no instants at all, as for a year outside the library's range, the answer falls back to
    // pnNewMoon.
    return Next != Instants.end() ? NameBefore(Next->Kind) : pnNewMoon;
}

std::optional<TNextPhase> NextPrincipalPhase(TDateTime Local, const TUtcOffset& Offset) {
    const auto Universal = static_cast<TDateTime>(Local - Offset.Days());
    // The following month is searched too, because the current one may have no principal phase
    // left after Universal.
    for (const TPhaseInstant& Instant : InstantsAround(Universal, 0, 1)) {
        if (Instant.Instant <= Universal) continue;
        TNextPhase Next;
        Next.Instant = LocalInstant(Instant, Offset);
        // Counts calendar days, not spans of 24 hours: from 100.9 to an instant at 101.1 is 1 day,
        // though only 0.2 days pass.
        Next.DaysAway = static_cast<int>(std::floor(Next.Instant.LocalMinute) - std::floor(Local));
        return Next;
    }
    return std::nullopt;
}

TMoonUp MoonUpAt(TDateTime Local, const TPlace& Place, const TUtcOffset& Offset,
                 TEventCache& Cache) {
    // Yesterday's events supply the crossing before Local, and tomorrow's the next one when today
    // has none left.
    const std::vector<TCrossing> Crossings = MoonCrossings(Local, -1, 1, Place, Offset, Cache);
    TMoonUp Result;
    Result.Up = AboveAt(Crossings, Local, MoonAltitudeAboveHorizon(Local, Place, Offset) > 0);
    // Looks for the crossing that reverses the present state: a set while the Moon is up, a rise
    // while it is down. Next stays empty when these three days hold none.
    for (const TCrossing& C : Crossings)
        if (C.Local > Local && C.Rising != Result.Up) {
            Result.Next = C.Local;
            break;
        }
    return Result;
}

TMoonNow MoonNow(TDateTime Local, const TPlace& Place, const TUtcOffset& Offset,
                 TDayCaches& Caches) {
    TMoonNow Result;
    Result.Name = PhaseNameAt(Local, Offset);
    Result.PercentLit =
        Rounded(Caches.Astro.MoonWithoutTrend(Local, Offset.Days()).Illumination * 100);
    Result.Next = NextPrincipalPhase(Local, Offset);
    Result.Moon = MoonUpAt(Local, Place, Offset, Caches.Events);
    // The result holds until the earliest of three moments: the next local midnight, when the
    // day's name and DaysAway can change, the Moon's next crossing, and the next phase instant,
    // taken unrounded.
    Result.ChangesAt = std::floor(Local) + 1;
    if (Result.Moon.Next) Result.ChangesAt = std::min(Result.ChangesAt, *Result.Moon.Next);
    if (Result.Next) Result.ChangesAt = std::min(Result.ChangesAt, Result.Next->Instant.Local);
    return Result;
}

}  // namespace DayModel
