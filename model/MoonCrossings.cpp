// SPDX-License-Identifier: GPL-3.0-or-later
#include "MoonCrossings.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "TimeFunc.h"

namespace DayModel {
namespace {

bool SameBits(TDateTime a, TDateTime b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Orders by time alone; crossings at the same time come out in no defined order. AboveAt depends
// on this sorting.
void Sort(std::vector<TCrossing>& Crossings) {
    std::sort(Crossings.begin(), Crossings.end(),
              [](const TCrossing& a, const TCrossing& b) { return a.Local < b.Local; });
}

// Meeus (1991) eq. 12.6 with the hour angle of eq. 12.1's sense (longitude west positive).
long double Altitude(const TBodyPosition& P, TDateTime Universal, const TPlace& Place) {
    // H may lie outside 0 to 360 degrees; only its cosine is used, so it needs no reduction.
    const long double H = TimeFunc::SiderealTime(Universal) - Place.Longitude - P.RightAscension;
    return TimeFunc::ArcSinD(TimeFunc::SinD(Place.Latitude) * TimeFunc::SinD(P.Declination) +
                             TimeFunc::CosD(Place.Latitude) * TimeFunc::CosD(P.Declination) *
                                 TimeFunc::CosD(H));
}

}  // namespace

std::vector<TCrossing> MoonCrossings(TDateTime Instant, int FirstDay, int LastDay,
                                     const TPlace& Place, const TUtcOffset& Offset,
                                     TEventCache& Cache) {
    std::vector<TCrossing> Result;
    for (int Day = FirstDay; Day <= LastDay; ++Day) {
        const TLocalEvents Events =
            Cache.LocalDayEvents(static_cast<TDateTime>(Instant + Day), Place, Offset);
        // A local day can lack a moonrise or a moonset, so each entry is tested before it is read.
        if (Events[evMoonRise]) Result.push_back({*Events[evMoonRise], true});
        if (Events[evMoonSet]) Result.push_back({*Events[evMoonSet], false});
    }
    Sort(Result);
    return Result;
}

std::vector<TCrossing> SunCrossings(TDateTime From, TDateTime To, long double Altitude,
                                    const TPlace& Place, const TUtcOffset& Offset) {
    std::vector<TCrossing> Result;
    const long double t = Offset.Days();
    const auto First = static_cast<TDateTime>(std::floor(From - t));
    // When To - t is a whole number this includes one day more than needed. For From = 100, To =
    // 101 and t = 0 the loop also visits day 101, whose events fail the Local < To test below.
    const auto Last = static_cast<TDateTime>(std::floor(To - t));
    for (TDateTime D = First; D <= Last; ++D) {
        // D is a whole number, so the method gets the start of each universal day, unlike the
        // Moon's events, which are taken at Instant's time of day.
        const TimeFunc::TRiseTransitSet Times =
            TimeFunc::RiseTransitSetTimesAt(true, D, Place.Latitude, Place.Longitude, Altitude);
        const TDateTime Up = Times.Rise;
        const TDateTime Down = Times.Set;
        if (SameBits(Up, Down)) continue;  // the Sun does not reach the altitude that day
        for (const TCrossing C : {TCrossing{Up, true}, TCrossing{Down, false}}) {
            // A crossing that the method places on a neighbouring day is skipped here, so that it
            // is not listed twice when that day is visited too.
            if (C.Local < D || C.Local >= D + 1) continue;
            const auto Local = static_cast<TDateTime>(C.Local + t);
            // To is excluded, so adjoining ranges do not share a crossing.
            if (Local >= From && Local < To) Result.push_back({Local, C.Rising});
        }
    }
    Sort(Result);
    return Result;
}

long double SunAltitude(TDateTime Local, const TPlace& Place, const TUtcOffset& Offset) {
    const auto Universal = static_cast<TDateTime>(Local - Offset.Days());
    TBodyPosition P;
    TimeFunc::SunPosition(P, Universal);
    return Altitude(P, Universal, Place);
}

// The allowance grows with the parallax: at 0.95 degrees it is 0.7275 * 0.95 - 34 / 60, about
// 0.124 degrees, and the result turns positive only above that altitude.
long double MoonAltitudeAboveHorizon(TDateTime Local, const TPlace& Place,
                                     const TUtcOffset& Offset) {
    const auto Universal = static_cast<TDateTime>(Local - Offset.Days());
    TBodyPosition P;
    TimeFunc::MoonPosition(P, Universal);
    TimeFunc::MoonTopocentric(P, Universal, Place.Latitude, Place.Longitude, 0);
    // The standard altitude of the rise and set method for the Moon.
    return Altitude(P, Universal, Place) - (0.7275L * P.Parallax - 34.0L / 60);
}

bool AboveAt(const std::vector<TCrossing>& Crossings, TDateTime At, bool Fallback) {
    const TCrossing* Before = nullptr;
    for (const TCrossing& C : Crossings) {
        // A crossing at exactly At counts as already past, so the body is above from the instant
        // of its rise.
        if (C.Local > At) {
            // With nothing earlier, the state is the opposite of what the first later crossing
            // brings: a rise ahead means the body is still below.
            if (!Before) return !C.Rising;
            break;
        }
        Before = &C;
    }
    return Before ? Before->Rising : Fallback;
}

}  // namespace DayModel
