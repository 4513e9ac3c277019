// SPDX-License-Identifier: GPL-3.0-or-later
#include "LocalDay.h"

#include <bit>
#include <cmath>

#include "TimeFunc.h"

namespace DayModel {
namespace {

// Equality of bit patterns, with no tolerance: 0.0 and -0.0 differ, while a NaN equals an
// identical NaN.
bool SameBits(TDateTime a, TDateTime b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Relies on the order of TEvent, where the Moon's three kinds come before evSunRise.
bool IsSun(TEvent Kind) { return Kind >= evSunRise; }

TEvent RiseOf(TEvent Kind) { return IsSun(Kind) ? evSunRise : evMoonRise; }
TEvent SetOf(TEvent Kind) { return IsSun(Kind) ? evSunSet : evMoonSet; }

TEventCache::TUniversalDay ComputeDay(TDateTime Date, const TPlace& Place) {
    const long double Latitude = Place.Latitude, Longitude = Place.Longitude;
    TEventCache::TUniversalDay Day;
    // Each body's three events come from one computation, as the method finds them.
    const TimeFunc::TRiseTransitSet Moon =
        TimeFunc::RiseTransitSetTimes(false, Date, Latitude, Longitude);
    const TimeFunc::TRiseTransitSet Sun =
        TimeFunc::RiseTransitSetTimes(true, Date, Latitude, Longitude);
    Day.Events[evMoonRise] = Moon.Rise;
    Day.Events[evMoonTransit] = Moon.Transit;
    Day.Events[evMoonSet] = Moon.Set;
    Day.Events[evSunRise] = Sun.Rise;
    Day.Events[evSunTransit] = Sun.Transit;
    Day.Events[evSunSet] = Sun.Set;
    return Day;
}

}  // namespace

bool Counts(const TEventCache::TUniversalDay& Day, TDateTime D, TEvent Kind) {
    const bool NoRiseOrSet = SameBits(Day.Events[RiseOf(Kind)], Day.Events[SetOf(Kind)]);
    const bool Transit = Kind == evMoonTransit || Kind == evSunTransit;
    // A Moon day with equal rise and set loses its transit too; for the Sun only evSunTransit gets
    // past this test.
    if (NoRiseOrSet && !(Transit && IsSun(Kind))) return false;
    const TDateTime e = Day.Events[Kind];
    // Half-open, so an event at exactly D + 1 is left to the next day and two neighbouring days do
    // not both claim it.
    return D <= e && e < D + 1;
}

// The reference points into FKept and holds its day only until later misses come round to that
// entry.
const TEventCache::TUniversalDay& TEventCache::UniversalDay(TDateTime Date, const TPlace& Place) {
    const auto DateBits = std::bit_cast<std::uint64_t>(Date);
    const auto LatitudeBits = std::bit_cast<std::uint32_t>(Place.Latitude);
    const auto LongitudeBits = std::bit_cast<std::uint32_t>(Place.Longitude);
    // Date carries the time of day, so another time on the same day is a different key and misses.
    // A hit does not move FNext: entries are replaced in turn, not by last use.
    for (const TKept& Kept : FKept)
        if (Kept.Valid && Kept.DateBits == DateBits && Kept.LatitudeBits == LatitudeBits &&
            Kept.LongitudeBits == LongitudeBits)
            return Kept.Day;
    TKept& New = FKept[FNext];
    FNext = (FNext + 1) % KeptDays;
    New.Valid = false;  // stays invalid should the method raise
    New.Day = ComputeDay(Date, Place);
    New.DateBits = DateBits;
    New.LatitudeBits = LatitudeBits;
    New.LongitudeBits = LongitudeBits;
    New.Valid = true;
    return New.Day;
}

TLocalEvents TEventCache::LocalDayEvents(TDateTime Instant, const TPlace& Place,
                                         const TUtcOffset& Offset) {
    const TDateTime L = std::floor(Instant);
    const TDateTime TimeOfDay = Instant - L;  // exact: L + TimeOfDay gives Instant back
    const long double t = Offset.Days();
    // The universal days that [L - t, L + 1 - t) touches; the interval is open at its end.
    const auto First = static_cast<TDateTime>(std::floor(L - t));
    // With L = 100 and t = 0 both bounds are 100, one day. With t = 0.25 the interval is [99.75,
    // 100.75), so First is 99 and Last is ceil(100.75) - 1 = 100.
    const auto Last = static_cast<TDateTime>(std::ceil(L + 1 - t) - 1);

    TLocalEvents Result;
    for (TDateTime D = First; D <= Last; ++D) {
        const TUniversalDay& Day = UniversalDay(static_cast<TDateTime>(D + TimeOfDay), Place);
        for (int K = 0; K < EventCount; ++K) {
            const auto Kind = static_cast<TEvent>(K);
            if (!Counts(Day, D, Kind)) continue;
            // The local date-time as the calendar has always stored it: the sum rounded once.
            const auto Local = static_cast<TDateTime>(Day.Events[Kind] + t);
            // A touched day can reach beyond L. For L = 100 and t = 0.25 an event at 99.5 becomes
            // 99.75 and is dropped, while one at 99.875 becomes 100.125 and stays.
            if (std::floor(Local) != L) continue;
            std::optional<TDateTime>& Shown = Result[Kind];
            if (!Shown || Local < *Shown) Shown = Local;
        }
    }
    return Result;
}

}  // namespace DayModel
