// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared pieces of the calendar tests: a fixed clock, the event recorder and date helpers.

#include <string>

#include "DateUtils.h"
#include "VXCal.h"

namespace CalendarTest {

inline TDateTime Date(int Y, int M, int D) { return DateUtils::EncodeDate(Y, M, D); }
inline TDateTime At(int Y, int M, int D, int H, int Min) {
    return DateUtils::EncodeDate(Y, M, D) + DateUtils::EncodeTime(H, Min, 0, 0);
}

// "Today" for every calendar test: Tuesday 10 February 2009, 10:30.
inline TDateTime FixedNow() { return At(2009, 2, 10, 10, 30); }
inline TDateTime FixedTimeOfDay() { return DateUtils::EncodeTime(10, 30, 0, 0); }

// Fixes the clock, the time zone (UTC, so season starts are universal) and the locale for the
// lifetime of a test.
class TPinnedEnvironment {
public:
    TPinnedEnvironment();
    ~TPinnedEnvironment();
    TPinnedEnvironment(const TPinnedEnvironment&) = delete;
    TPinnedEnvironment& operator=(const TPinnedEnvironment&) = delete;
};

// Records the calendar's events in order: B(efore change), C(hange), M(onth), Y(ear), K (click).
class TEventRecorder {
public:
    explicit TEventRecorder(TVXCalendar& Calendar);
    std::string Take();  // the events so far, space separated; clears the record

private:
    void Add(const char* Name);
    TVXCalendar& FCalendar;
    std::string FEvents;
};

// The date without its time of day, as year-month-day text for messages.
std::string DateText(TDateTime D);

}  // namespace CalendarTest
