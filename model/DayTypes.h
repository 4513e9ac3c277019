// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small value types of a day's figures: the observer's place as the calendar holds it
// and the offset of local time from UTC. Distinct types, so that a place and an offset (or
// a latitude and a longitude) handed over in the wrong order do not compile.

namespace DayModel {

// Single-precision degrees as the calendar holds them: latitude north positive, longitude
// west positive (the library's sense; east longitudes are negative).
struct TPlace {
    float Latitude = 0;
    float Longitude = 0;
};

// Local time minus UTC, in hours (the window's TimeOffset).
struct TUtcOffset {
    double Hours = 0;

    // The offset as a number of days, the unit of date-times; exactly 0 for 0 hours.
    long double Days() const { return static_cast<long double>(Hours) / 24; }
};

}  // namespace DayModel
