// SPDX-License-Identifier: GPL-3.0-or-later
#include "VXUtils.h"

#include <cmath>
#include <cstdint>

namespace VXUtils {
namespace {

// Week numbering: weeks start on Monday (day-of-week code 2, Sunday = 1), and week 1 is the
// first week with at least four days of the new year; together these give ISO 8601 weeks.
constexpr int FirstDayOfWeek = 2;
constexpr int MinDaysInFirstWeek = 4;

TDateTime FirstOfYear(TDateTime D) {
    std::uint16_t Year = 0, Month = 0, Day = 0;
    DateUtils::DecodeDate(D, Year, Month, Day);
    return DateUtils::EncodeDate(Year, 1, 1);
}

}  // namespace

int DayOfYear(TDateTime D) {
    try {
        return static_cast<int>(std::trunc(D - FirstOfYear(D) + 1));
    } catch (const DateUtils::EConvertError&) {
        return 0;
    }
}

int DaysOfMonth(int Year, int Month) { return DateUtils::DaysInMonth(Year, Month); }

int WeekOfYear(TDateTime D) {
    const int r = (DateUtils::DayOfWeek(D) - FirstDayOfWeek + 7) % 7;  // days since Monday
    const TDateTime X = D - r + 7 - MinDaysInFirstWeek;                // Thursday of D's week
    return static_cast<int>(std::trunc(X - FirstOfYear(X))) / 7 + 1;
}

}  // namespace VXUtils
