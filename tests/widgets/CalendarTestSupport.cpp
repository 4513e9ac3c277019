// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalendarTestSupport.h"

#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace CalendarTest {

TPinnedEnvironment::TPinnedEnvironment() {
    setenv("TZ", "UTC", 1);
    // The C library keeps the zone it last read, so tzset has to follow the write to TZ.
    tzset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    DateUtils::SetClock([] { return FixedNow(); });
}

// Only the clock is handed back; TZ and the default locale keep the values set by the constructor.
TPinnedEnvironment::~TPinnedEnvironment() { DateUtils::SetClock({}); }

TEventRecorder::TEventRecorder(TVXCalendar& Calendar) : FCalendar(Calendar) {
    FCalendar.OnBeforeChange = [this](QObject* Sender) {
        // An event that names another sender is left out, so it shows up as a missing letter in
        // the record.
        if (Sender == &FCalendar) Add("B");
    };
    // The handlers hold this recorder's address and stay attached after it is destroyed, so a
    // caller that reuses the calendar has to replace them first.
    FCalendar.OnChange = [this](QObject* Sender) {
        if (Sender == &FCalendar) Add("C");
    };
    FCalendar.OnMonthChange = [this](QObject* Sender) {
        if (Sender == &FCalendar) Add("M");
    };
    FCalendar.OnYearChange = [this](QObject* Sender) {
        if (Sender == &FCalendar) Add("Y");
    };
    FCalendar.OnClick = [this](QObject* Sender) {
        if (Sender == &FCalendar) Add("K");
    };
}

void TEventRecorder::Add(const char* Name) {
    if (!FEvents.empty()) FEvents += ' ';
    FEvents += Name;
}

std::string TEventRecorder::Take() {
    std::string Result;
    Result.swap(FEvents);
    return Result;
}

std::string DateText(TDateTime D) {
    std::uint16_t Y = 0, M = 0, Day = 0;
    if (!DateUtils::TryDecodeDate(D, Y, M, Day)) return "(no date)";
    char Buffer[32];
    std::snprintf(Buffer, sizeof Buffer, "%04u-%02u-%02u", unsigned{Y}, unsigned{M}, unsigned{Day});
    return Buffer;
}

}  // namespace CalendarTest
