// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Date services on the shared date-time scale: days since 30 December 1899 at 0h,
// the fraction being the time of day. The scale is linear before 1900 too: the day of
// x is floor(x) and its time of day x - floor(x). Proleptic Gregorian calendar,
// years 1..9999.

#include <cstdint>
#include <functional>
#include <stdexcept>

using TDateTime = double;

namespace DateUtils {

// An invalid year-month-day combination or a date-time outside years 1..9999.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

bool IsLeapYear(int Year);
int DaysInMonth(int Year, int Month);  // 28..31; 0 for a month outside 1..12

// Encode fails on an invalid combination (31 February, 29 February of a common year,
// month 13, year 0).
bool TryEncodeDate(int Year, int Month, int Day, TDateTime& Result);
TDateTime EncodeDate(int Year, int Month, int Day);  // throws EConvertError
TDateTime EncodeTime(int Hour, int Min, int Sec, int MSec);

// Decode fails for NaN, infinities and date-times outside years 1..9999.
bool TryDecodeDate(TDateTime D, std::uint16_t& Year, std::uint16_t& Month, std::uint16_t& Day);
void DecodeDate(TDateTime D, std::uint16_t& Year, std::uint16_t& Month,
                std::uint16_t& Day);  // throws EConvertError
// Any finite date-time decodes, its time of day rounded to the millisecond and 23:59:59.999
// at most; NaN and the infinities throw EConvertError, as DecodeDate does.
void DecodeTime(TDateTime D, std::uint16_t& Hour, std::uint16_t& Min, std::uint16_t& Sec,
                std::uint16_t& MSec);

// 1 = Sunday ... 7 = Saturday; 0 for a date-time that is not a finite number.
int DayOfWeek(TDateTime D);

// The whole day an instant falls in, and its time of day.
TDateTime DateOf(TDateTime D);
TDateTime TimeOf(TDateTime D);

// The computer's local date and time, read from a replaceable clock so that tests can
// fix "today". An empty function restores the system clock.
TDateTime Now();
TDateTime Today();        // Now() without its time of day
TDateTime CurrentTime();  // Now()'s time of day
void SetClock(std::function<TDateTime()> Clock);

}  // namespace DateUtils
