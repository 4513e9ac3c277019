#pragma once
// Everything the month calendar computes for one selected day with its astronomy on, computed
// afresh by the calendar's own DayAstro routines. The benchmark times it against the "trig
// floor" and the sine/cosine count test counts it, so both see the same work and the floor's
// numbers of calls stay right.

#include "DayAstro.h"

namespace OneDaysData {

// The sinl and cosl calls Compute takes (tests/astro/TrigCallCountTest.cpp counts them).
constexpr int Sines = 17736;
constexpr int Cosines = 12489;

// The Moon's distance, trend (three daily minima of the illuminated fraction), three events
// and the fraction at the day's 0h plus the offset, then the Sun's distance and three events,
// in the calendar's order; each value is handed to Use. Offset is in days.
template <typename TUse>
void Compute(TDateTime x, long double Latitude, long double Longitude, double Offset, TUse&& Use) {
    const DayAstro::TMoonData Moon = DayAstro::MoonData(x, Latitude, Longitude, Offset);
    Use(Moon.Distance);
    Use(Moon.Trend);
    Use(Moon.Rise);
    Use(Moon.Set);
    Use(Moon.Transit);
    Use(Moon.Illumination);
    const DayAstro::TSunData Sun = DayAstro::SunData(x, Latitude, Longitude, Offset);
    Use(Sun.Distance);
    Use(Sun.Rise);
    Use(Sun.Set);
    Use(Sun.Transit);
}

}  // namespace OneDaysData
