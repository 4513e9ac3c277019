// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The observer's place as the window's coordinate lists hold it, and the time offset its
// zone list and boxes give: the rules that the window and the command-line report share.
// Latitude north positive, longitude west positive, as the calendar takes them.

namespace Place {

inline constexpr int LatitudeEntries = 180;   // "89°N" ... "00°N", "00°S" ... "89°S"
inline constexpr int LongitudeEntries = 362;  // "180°W" ... "00°W", "00°E" ... "180°E"
inline constexpr int HundredthEntries = 100;  // "00" ... "99"
inline constexpr int ZoneEntries = 25;        // UTC -12 ... +12 hours
inline constexpr int UtcIndex = 12;

// Whole degrees of a list entry: "00°N" and "00°S" both give 0, as do "00°W" and "00°E".
int LatDegreesOf(int LatIndex);
int LongDegreesOf(int LongIndex);

// The entry for whole degrees; 0 selects "00°S" and "00°E". The result may name no entry
// (90°N, a place past the map): callers take the nearest one.
int LatIndexOf(int LatDegrees);
int LongIndexOf(int LongDegrees);

// The place handed to the calendar, summed in extended precision and narrowed to its
// float: the hundredths move the value away from zero, and the added thousandth keeps it
// off a whole degree and gives "00°S" and "00°E" their negative sign.
float LatitudeOf(int LatIndex, int Hundredths);
float LongitudeOf(int LongIndex, int Hundredths);

// Local time minus UTC in hours: the zone of the list entry, the summer hour and the half
// hour (added also to negative zones).
double ZoneOffset(int ZoneIndex, int SummerHours, bool HalfHour);

}  // namespace Place
