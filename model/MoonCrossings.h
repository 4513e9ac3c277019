// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When a body crosses an altitude, as a time line of local instants: the Moon's rises and
// sets of a few local days (the events the window shows for those days, LocalDay.h), and
// the Sun's crossings of another altitude (-18 degrees for astronomical night) from the
// library's rise and set method. Whether the body is above or below at an instant follows
// from the last crossing before it; where a body does not cross at all for days (the polar
// day or night) its altitude at the instant decides.

#include <vector>

#include "DateUtils.h"
#include "DayTypes.h"
#include "LocalDay.h"

namespace DayModel {

struct TCrossing {
    TDateTime Local = 0;  // local date-time
    bool Rising = false;  // a rise (upward through the altitude) or a set
};

// The Moon's rises and sets of the local days of Instant + FirstDay .. Instant + LastDay,
// in order, each local day's events taken at Instant's time of day as the window takes
// them.
std::vector<TCrossing> MoonCrossings(TDateTime Instant, int FirstDay, int LastDay,
                                     const TPlace& Place, const TUtcOffset& Offset,
                                     TEventCache& Cache);

// The Sun's crossings of Altitude (degrees) whose local time falls in [From, To), in order:
// the method's morning and evening crossings of each universal day, counted for that day
// as LocalDay.h counts the rise and the set.
std::vector<TCrossing> SunCrossings(TDateTime From, TDateTime To, long double Altitude,
                                    const TPlace& Place, const TUtcOffset& Offset);

// The body's altitude in degrees at a local instant: the Sun's geocentric one, the Moon's
// topocentric one less the allowance its rise and set are computed with (so that 0 means
// on the horizon in the method's sense).
long double SunAltitude(TDateTime Local, const TPlace& Place, const TUtcOffset& Offset);
long double MoonAltitudeAboveHorizon(TDateTime Local, const TPlace& Place,
                                     const TUtcOffset& Offset);

// Whether the body is above at the local instant At: after a rise and before a set. Without
// a crossing before At the first one after decides; without any, Fallback.
bool AboveAt(const std::vector<TCrossing>& Crossings, TDateTime At, bool Fallback);

}  // namespace DayModel
