// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Calendar helpers of the month calendar: day of the year, days of a month and the
// ISO 8601 week number (weeks start on Monday; week 1 holds at least four days of the
// new year).

#include "DateUtils.h"

namespace VXUtils {

int DayOfYear(TDateTime D);            // 1..366; 0 if the computation fails
int DaysOfMonth(int Year, int Month);  // 28..31; 0 for a month outside 1..12
int WeekOfYear(TDateTime D);           // 1..53

}  // namespace VXUtils
