// SPDX-License-Identifier: GPL-3.0-or-later
#include "LocalClock.h"

#include <utility>

namespace LocalClock {
namespace {

struct TReplacement {
    std::function<TDateTime()> Now;
    // Counts only while Now is set; with an empty Now, Read() takes the whole reading from
    // System().
    int ZoneBias = 0;
};

// Built on first use, so static initialisers elsewhere can already call it.
TReplacement& Replacement() {
    static TReplacement Clock;
    return Clock;
}

}  // namespace

TReading Read() {
    const TReplacement& Clock = Replacement();
    if (!Clock.Now) return System();
    return {Clock.Now(), Clock.ZoneBias};
}

TDateTime Now() { return Read().Now; }
// Takes its own reading, so Today() followed by CurrentTime() can straddle midnight.
TDateTime Today() { return DateUtils::DateOf(Now()); }
TDateTime CurrentTime() { return DateUtils::TimeOf(Now()); }
int ZoneBias() { return Read().ZoneBias; }

void SetClock(std::function<TDateTime()> Now, int ZoneBias) {
    // An empty Now restores the system clock.
    Replacement() = {std::move(Now), ZoneBias};
}

}  // namespace LocalClock
