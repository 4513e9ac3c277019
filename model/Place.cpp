// SPDX-License-Identifier: GPL-3.0-or-later
#include "Place.h"

namespace Place {

// The place lists hold zero twice, once for each hemisphere, so the conversions between index and
// signed degrees shift by one past the first zero. Latitude entries 89 and 90 both give 0, and
// entry 179 gives -89.
int LatDegreesOf(int LatIndex) { return LatIndex < 90 ? 89 - LatIndex : 90 - LatIndex; }

int LongDegreesOf(int LongIndex) { return LongIndex < 181 ? 180 - LongIndex : 181 - LongIndex; }

int LatIndexOf(int LatDegrees) { return LatDegrees > 0 ? 89 - LatDegrees : 90 - LatDegrees; }

int LongIndexOf(int LongDegrees) { return LongDegrees > 0 ? 180 - LongDegrees : 181 - LongDegrees; }

float LatitudeOf(int LatIndex, int Hundredths) {
    const int Degrees = LatDegreesOf(LatIndex);
    // The index picks the sign because the degrees cannot: entries 89 and 90 both have 0 degrees,
    // yet with 25 hundredths they give 0.251 and -0.251.
    const long double Value = LatIndex <= 89 ? Degrees + 0.001L + 0.01L * Hundredths
                                             : Degrees - 0.001L - 0.01L * Hundredths;
    return static_cast<float>(Value);
}

float LongitudeOf(int LongIndex, int Hundredths) {
    const int Degrees = LongDegreesOf(LongIndex);
    const long double Value = LongIndex <= 180 ? Degrees + 0.001L + 0.01L * Hundredths
                                               : Degrees - 0.001L - 0.01L * Hundredths;
    return static_cast<float>(Value);
}

double ZoneOffset(int ZoneIndex, int SummerHours, bool HalfHour) {
    // In double: a summer line of 2147483647 must not overflow an int.
    return static_cast<double>(SummerHours) + (ZoneIndex - UtcIndex) + (HalfHour ? 0.5 : 0.0);
}

}  // namespace Place
