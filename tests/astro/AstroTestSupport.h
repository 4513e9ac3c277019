// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by the astronomy tests: reading a worked time of day.

#include <cmath>
#include <cstdio>

#include "DateUtils.h"

namespace AstroTest {

// Seconds of "hh:mm:ss".
inline double ClockSeconds(const char* Text) {
    int h = 0, m = 0, s = 0;
    std::sscanf(Text, "%d:%d:%d", &h, &m, &s);
    return h * 3600.0 + m * 60.0 + s;
}

// Seconds from Day's 0h to the moment D.
inline double SecondsAfter(TDateTime Day, TDateTime D) { return (D - Day) * 86400.0; }

}  // namespace AstroTest
