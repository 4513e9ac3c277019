// SPDX-License-Identifier: GPL-3.0-or-later
// Local time by a zone bias, Julian Day and sidereal time.

#include "TimeFunc.h"

namespace TimeFunc {
namespace {

constexpr long double JD2000 = 2451544.5L;      // JD of 1 January 2000, 0h
constexpr long double DT2000 = 36526;           // its date-time
constexpr TDateTime GregorianReform = -115858;  // 15 October 1582, 0h
constexpr long double GregorianReformJD = 2299160.5L;

}  // namespace

TDateTime UniversalToLocal(TDateTime D, int ZoneBias) { return D - ZoneBias / 1440.0; }

long double DateTimeToJulian(TDateTime D) {
    if (D < GregorianReform) return 0;
    return D + JD2000 - DT2000;
}

TDateTime JulianToDateTime(long double JD) {
    if (JD < GregorianReformJD) return 0;
    return static_cast<TDateTime>(JD - JD2000 + DT2000);
}

long double SiderealTime(TDateTime D) {
    // Meeus (1991) eq. 11.4
    const long double JD = DateTimeToJulian(D);
    const long double T = (JD - 2451545) / 36525;
    const long double Theta0 =
        280.46061837L + 360.98564736629L * (JD - 2451545) + T * T * (0.000387933L - T / 38710000);
    return NormalizeDegrees(Theta0);
}

}  // namespace TimeFunc
