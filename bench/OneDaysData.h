#pragma once
// Everything the month calendar computes for one selected day with its astronomy on. The
// benchmark times it against the "trig floor" and the sine/cosine count test counts it, so
// both see the same work and the floor's numbers of calls stay right.

#include <cmath>

#include "TimeFunc.h"

namespace OneDaysData {

// The sinl and cosl calls Compute takes (tests/astro/TrigCallCountTest.cpp counts them).
constexpr int Sines = 17736;
constexpr int Cosines = 12489;

// The lowest illuminated fraction over the 24 whole hours of the day x falls in.
inline long double DailyMinPhase(TDateTime x) {
    const TDateTime D = std::floor(x);
    long double m = TimeFunc::MoonIlluminatedFraction(D);
    for (int i = 1; i <= 23; ++i) {
        const long double v = TimeFunc::MoonIlluminatedFraction(D + i / 24.0);
        if (m > v) m = v;
    }
    return m;
}

// The Moon's distance, the three daily minima of the illuminated fraction, the Moon's three
// events, the fraction at the day's 0h plus the offset, the Sun's distance and three events,
// in the calendar's order; each value is handed to Use. Offset is in days.
template <typename TUse>
void Compute(TDateTime x, long double Latitude, long double Longitude, double Offset, TUse&& Use) {
    using namespace TimeFunc;
    Use(MoonDistanceKm(x));
    Use(DailyMinPhase(x - 1));
    Use(DailyMinPhase(x));
    Use(DailyMinPhase(x + 1));
    Use(CalcMoonRise(x, Latitude, Longitude) + Offset);
    Use(CalcMoonSet(x, Latitude, Longitude) + Offset);
    Use(CalcMoonTransit(x, Latitude, Longitude) + Offset);
    Use(MoonIlluminatedFraction(std::floor(x) + Offset));
    Use(SunDistanceAU(x) * KmPerAU);
    Use(CalcSunRise(x, Latitude, Longitude) + Offset);
    Use(CalcSunSet(x, Latitude, Longitude) + Offset);
    Use(CalcSunTransit(x, Latitude, Longitude) + Offset);
}

}  // namespace OneDaysData
