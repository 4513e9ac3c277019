// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's clock and time zone, read in this one place: the astronomy library takes
// "now" and the zone bias as arguments. The clock is replaceable, so that tests fix "today"
// and the zone together, on every platform, without touching the process's time zone.

#include <functional>

#include "DateUtils.h"

namespace LocalClock {

struct TReading {
    TDateTime Now = 0;  // local date and time
    int ZoneBias = 0;   // minutes to add to local time to reach UTC, for the zone state in force
};

// The system's clock and zone, read together: POSIX localtime_r and its tm_gmtoff, Windows
// GetLocalTime and GetTimeZoneInformation (a zone without daylight-saving rules, such as
// Japan or India, still has its Bias).
TReading System();

// The replaceable clock's reading, the system's while none is set.
TReading Read();
TDateTime Now();
TDateTime Today();        // Now() without its time of day
TDateTime CurrentTime();  // Now()'s time of day
int ZoneBias();

// Replaces the clock: Now from the function given, with a fixed zone bias (0: UTC). An empty
// function restores the system clock.
void SetClock(std::function<TDateTime()> Now, int ZoneBias = 0);

}  // namespace LocalClock
