// SPDX-License-Identifier: GPL-3.0-or-later
#include "DateUtils.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace DateUtils {
namespace {

// Days from 1 January 1970 for a proleptic Gregorian date (H. Hinnant's days_from_civil).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Counting the year from 1 March puts the leap day last, so January and February belong to the
    // year before.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted by 399 to get the floor; this
    // keeps yoe within 0..399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // With March as month 0, (153 * month + 2) / 5 gives the days before each month: 0, 31, 61 and
    // so on. Adding -3 to the unsigned m wraps round to the right small value.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1 January 1970, era is 4 and doe 135080: 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The date-time of 1 January 1970 is 25569.
constexpr std::int64_t UnixEpochDay = 25569;
constexpr double MinDate = -693593.0;  // 1 January 0001
constexpr double MaxDate = 2958466.0;  // 1 January 10000, exclusive

constexpr const char* DecodeErrorText = "Invalid date-time to decode";

// The function-local static is built on first use, so a clock can be set even during static
// initialization. Now and SetClock share this one slot.
std::function<TDateTime()>& ClockSlot() {
    static std::function<TDateTime()> Clock;
    return Clock;
}

TDateTime SystemNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Taken from the same reading as the seconds, so both parts describe one instant.
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    const std::int64_t day =
        DaysFromCivil(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                      static_cast<unsigned>(local.tm_mday)) +
        UnixEpochDay;
    return static_cast<double>(day) +
           EncodeTime(local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms));
}

}  // namespace

bool IsLeapYear(int Year) { return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0); }

int DaysInMonth(int Year, int Month) {
    static constexpr int Days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (Month < 1 || Month > 12) return 0;
    return Days[Month - 1] + (Month == 2 && IsLeapYear(Year) ? 1 : 0);
}

// DaysFromCivil checks nothing itself, so bad input has to be stopped here. Result is left
// untouched on failure.
bool TryEncodeDate(int Year, int Month, int Day, TDateTime& Result) {
    if (Year < 1 || Year > 9999 || Month < 1 || Month > 12 || Day < 1 ||
        Day > DaysInMonth(Year, Month))
        return false;
    Result = static_cast<double>(
        DaysFromCivil(Year, static_cast<unsigned>(Month), static_cast<unsigned>(Day)) +
        UnixEpochDay);
    return true;
}

TDateTime EncodeDate(int Year, int Month, int Day) {
    TDateTime Result = 0;
    if (!TryEncodeDate(Year, Month, Day, Result))
        throw EConvertError("Invalid argument to date encode");
    return Result;
}

// Plain arithmetic without range checks: 6:00 gives 21600000 / 86400000 = 0.25, and hour 24 gives
// 1.0, a whole day.
TDateTime EncodeTime(int Hour, int Min, int Sec, int MSec) {
    return (((Hour * 60.0 + Min) * 60.0 + Sec) * 1000.0 + MSec) / 86400000.0;
}

bool TryDecodeDate(TDateTime D, std::uint16_t& Year, std::uint16_t& Month, std::uint16_t& Day) {
    if (!std::isfinite(D)) return false;
    const double day = std::floor(D);
    // The range is tested on the double, before the integer conversion below, which would be
    // undefined for huge values.
    if (day < MinDate || day >= MaxDate) return false;
    // civil_from_days (H. Hinnant)
    const std::int64_t z = static_cast<std::int64_t>(day) - UnixEpochDay + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out the leap days. The last one matters only on the final day of an
    // era: doe 146096 would otherwise give year 400 instead of 399.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Inverts the month formula of DaysFromCivil. Day 0 reaches here with doy 304, so mp is 9, d
    // is 30 and m is 12: 30 December 1899.
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
    Year = static_cast<std::uint16_t>(y);
    Month = static_cast<std::uint16_t>(m);
    Day = static_cast<std::uint16_t>(d);
    return true;
}

void DecodeDate(TDateTime D, std::uint16_t& Year, std::uint16_t& Month, std::uint16_t& Day) {
    if (!TryDecodeDate(D, Year, Month, Day)) throw EConvertError(DecodeErrorText);
}

void DecodeTime(TDateTime D, std::uint16_t& Hour, std::uint16_t& Min, std::uint16_t& Sec,
                std::uint16_t& MSec) {
    // A NaN or an infinity has no time of day; its conversion to an integer would be undefined.
    if (!std::isfinite(D)) throw EConvertError(DecodeErrorText);
    // Milliseconds of the day, rounded so that 0.999999999 of a millisecond is not lost.
    auto ms = static_cast<std::int64_t>(std::nearbyint(TimeOf(D) * 86400000.0));
    // A time within half a millisecond of midnight can round up to a full day. It is held at
    // 23:59:59.999 because DecodeDate still reports the old day.
    if (ms >= 86400000) ms = 86399999;
    Hour = static_cast<std::uint16_t>(ms / 3600000);
    Min = static_cast<std::uint16_t>(ms / 60000 % 60);
    Sec = static_cast<std::uint16_t>(ms / 1000 % 60);
    MSec = static_cast<std::uint16_t>(ms % 1000);
}

int DayOfWeek(TDateTime D) {
    if (!std::isfinite(D)) return 0;
    // 30 December 1899 (day 0) was a Saturday. fmod is exact, also far outside the years
    // that decode, where an integer conversion would overflow.
    double r = std::fmod(std::floor(D) + 6, 7.0);  // 0 = Sunday
    // fmod keeps the sign of its dividend: day -7 gives -1, which becomes 6 and returns 7,
    // Saturday.
    if (r < 0) r += 7;
    return static_cast<int>(r) + 1;
}

TDateTime DateOf(TDateTime D) { return std::floor(D); }
TDateTime TimeOf(TDateTime D) { return D - std::floor(D); }

TDateTime Now() {
    const auto& Clock = ClockSlot();
    return Clock ? Clock() : SystemNow();
}

// Today and CurrentTime each read the clock afresh, so a matching date and time should be split
// from a single Now() value, or midnight may fall between them.
TDateTime Today() { return DateOf(Now()); }
TDateTime CurrentTime() { return TimeOf(Now()); }

void SetClock(std::function<TDateTime()> Clock) { ClockSlot() = std::move(Clock); }

}  // namespace DateUtils
