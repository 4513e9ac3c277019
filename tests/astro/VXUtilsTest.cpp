// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>

#include "VXUtils.h"

using DateUtils::EncodeDate;
using DateUtils::EncodeTime;

namespace {

// Time is a fraction of a day added to the encoded date. Both tables share this type, so Expected
// is a day number in one and a week number in the other.
struct TDayCase {
    int Y, M, D;
    double Time;
    int Expected;
    const char* Source;
};
// The 1600 row gives 31 + 29 + 1 = 61. Its date-time is negative, so the day must come from floor:
// -1.5 lies in day -2, and cutting towards zero would give the day after.
const TDayCase DayOfYearCases[] = {
    {2004, 1, 1, 23 / 24.0 + 59 / 1440.0, 1,
     "1 January at 23:59: the time of day never adds a day"},
    {2004, 12, 31, 0, 366, "31 December of a leap year"},
    {2008, 12, 29, 0, 364, "29 December 2008"},
    {2005, 12, 31, 0.75, 365, "31 December of a common year"},
    {1600, 3, 1, 0.5, 61, "before 1900 (negative date-time) with a time of day"},
};

// An ISO week belongs to the year that holds its Thursday. Saturday 1 January 2005 follows
// Thursday 30 December 2004, hence week 53; Monday 31 December 2012 precedes Thursday 3 January
// 2013, hence week 1.
const TDayCase WeekCases[] = {
    {2005, 1, 1, 0, 53, "a Saturday in the last week of 2004"},
    {2010, 1, 3, 0, 53, "a Sunday in the last week of 2009"},
    {2010, 1, 4, 0, 1, "the Monday after it opens week 1"},
    {2008, 12, 29, 0, 1, "a Monday of December in week 1 of 2009"},
    {2012, 12, 31, 0, 1, "a Monday of December in week 1 of 2013"},
    {2004, 12, 31, 0.9, 53, "2004 has 53 weeks"},
    {2009, 12, 31, 0, 53, "2009 has 53 weeks"},
    {2007, 12, 30, 0.5, 52, "a Sunday at the end of 2007"},
    {1899, 12, 31, 0.5, 52, "a Sunday before 1900 with a time of day"},
};

}  // namespace

TEST(VXUtils, DayOfYear) {
    for (const auto& c : DayOfYearCases) {
        SCOPED_TRACE(c.Source);
        EXPECT_EQ(VXUtils::DayOfYear(EncodeDate(c.Y, c.M, c.D) + c.Time), c.Expected);
    }
}

// Zero can't be mistaken for a result, since real days count from 1. The dates lie one day outside
// the years 1 to 9999.
TEST(VXUtils, DayOfYearGivesZeroWhenTheDateCannotBeDecoded) {
    EXPECT_EQ(VXUtils::DayOfYear(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(VXUtils::DayOfYear(EncodeDate(9999, 12, 31) + 1), 0);
    EXPECT_EQ(VXUtils::DayOfYear(EncodeDate(1, 1, 1) - 1), 0);
}

TEST(VXUtils, DaysOfMonth) {
    struct TCase {
        int Year, Month, Expected;
        const char* Source;
    };
    const TCase Cases[] = {
        {1900, 2, 28, "1900 is not a leap year (divisible by 100)"},
        {2000, 2, 29, "2000 is a leap year (divisible by 400)"},
        {2004, 2, 29, "divisible by 4"},
        {2004, 4, 30, "April"},
        {2005, 1, 31, "January"},
        {2005, 12, 31, "December"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Source);
        EXPECT_EQ(VXUtils::DaysOfMonth(c.Year, c.Month), c.Expected);
    }
}

TEST(VXUtils, DaysOfMonthOutsideTheYearIsZero) {
    // 0 and 13 are the nearest months outside the range; the smallest int would overflow in a
    // plain Month - 1.
    for (int Month : {13, 0, -1, 100, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(Month);
        EXPECT_EQ(VXUtils::DaysOfMonth(2024, Month), 0);
    }
}

TEST(VXUtils, WeekOfYearIsTheIsoWeek) {
    for (const auto& c : WeekCases) {
        SCOPED_TRACE(c.Source);
        EXPECT_EQ(VXUtils::WeekOfYear(EncodeDate(c.Y, c.M, c.D) + c.Time), c.Expected);
    }
}

TEST(VXUtils, WeekOfYearIsTheSameAllWeekLong) {
    // Monday 5 January 2004 .. Sunday 11 January 2004 is week 2, every hour of it.
    const TDateTime Monday = EncodeDate(2004, 1, 5);
    // The added half hour keeps all 168 samples, 00:30 on Monday to 23:30 on Sunday, clear of
    // midnight, where rounding in h / 24.0 could change the day.
    for (int h = 0; h < 7 * 24; ++h) {
        SCOPED_TRACE(h);
        EXPECT_EQ(VXUtils::WeekOfYear(Monday + h / 24.0 + EncodeTime(0, 30, 0, 0)), 2);
    }
}
