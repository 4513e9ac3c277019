// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by the astronomy tests: a time-zone pin, and reading a worked time of day.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "DateUtils.h"

namespace AstroTest {

// Sets TZ for the life of the object and restores the previous setting afterwards.
class TZoneGuard {
public:
    explicit TZoneGuard(const char* Zone) {
        if (const char* Old = std::getenv("TZ")) Previous = Old;
        setenv("TZ", Zone, 1);
        tzset();
    }
    ~TZoneGuard() {
        if (Previous)
            setenv("TZ", Previous->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    TZoneGuard(const TZoneGuard&) = delete;
    TZoneGuard& operator=(const TZoneGuard&) = delete;

private:
    std::optional<std::string> Previous;
};

// Seconds of "hh:mm:ss".
inline double ClockSeconds(const char* Text) {
    int h = 0, m = 0, s = 0;
    std::sscanf(Text, "%d:%d:%d", &h, &m, &s);
    return h * 3600.0 + m * 60.0 + s;
}

// Seconds from Day's 0h to the moment D.
inline double SecondsAfter(TDateTime Day, TDateTime D) { return (D - Day) * 86400.0; }

}  // namespace AstroTest
