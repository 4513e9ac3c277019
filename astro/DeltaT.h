// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Delta T = TD - UT, the lead of Dynamical Time over Universal Time: the polynomial
// expressions of F. Espenak and J. Meeus, "Five Millennium Canon of Solar Eclipses:
// -1999 to +3000", NASA/TP-2006-214141 (2006), as NASA's eclipse web pages give them
// ("Polynomial Expressions for Delta T"), with their own long-term parabola
// -20 + 32 u^2 before -500 and after 2150 and the blend into it over 2050..2150.
// Within 0.5 s of the canon's tabulated values 1600..2005; beyond them an extrapolation
// whose error grows with the distance from the present. Any year is accepted.

#include "DateUtils.h"

namespace DeltaT {

// Delta T in seconds for a decimal year (2000.0 = the beginning of 1 January 2000).
long double Seconds(long double Year);

// The decimal year of a date-time: 2000 + (days since 1 January 2000) / 365.2425. Within a
// day of the calendar's own, which changes Delta T by less than 0.02 s up to the year 3000.
long double DecimalYear(TDateTime D);

// A moment on the Dynamical Time scale (days since 30 December 1899, TD) to Universal Time,
// with Delta T taken at that moment.
TDateTime DynamicalToUniversal(TDateTime TD);

}  // namespace DeltaT
