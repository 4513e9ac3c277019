// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "DateUtils.h"

using namespace DateUtils;

namespace {

// One calendar day written three ways: as year, month and day, as a whole day number, and as a
// weekday. The weekday follows from the day number modulo 7, with remainder 0 meaning Saturday
// (7): 38046 = 7 x 5435 + 1 gives 1, a Sunday. Below zero the remainder must still be counted
// upwards: -115858 = 7 x -16552 + 6 gives 6, a Friday.
struct TDateCase {
    int Y, M, D;
    double Serial;
    int Weekday;  // 1 = Sunday
    const char* Source;
};
constexpr TDateCase DateCases[] = {
    {1899, 12, 30, 0, 7, "the scale's origin, a Saturday"},
    {1900, 1, 1, 2, 2, "first day of 1900, a Monday"},
    {2000, 1, 1, 36526, 7, "DT2000"},
    {1582, 10, 15, -115858, 6, "Gregorian reform, a Friday"},
    {1600, 1, 1, -109571, 7, "before 1900 the scale is negative"},
    {2004, 2, 29, 38046, 1, "leap day"},
    {1, 1, 1, -693593, 2, "first representable day"},
    {9999, 12, 31, 2958465, 6, "last representable day"},
};

}  // namespace

TEST(DateUtils, EncodeDecodeAndWeekday) {
    for (const auto& c : DateCases) {
        SCOPED_TRACE(c.Source);
        EXPECT_EQ(EncodeDate(c.Y, c.M, c.D), c.Serial);
        // A time of day must not move the date, even on a negative serial. For the reform day
        // -115858 + 0.5 is -115857.5; cutting that towards zero would give -115857, the day after,
        // so only rounding down passes.
        for (double time : {0.0, 0.5, 0.999}) {
            std::uint16_t y = 0, m = 0, d = 0;
            ASSERT_TRUE(TryDecodeDate(c.Serial + time, y, m, d));
            EXPECT_EQ(y, c.Y);
            EXPECT_EQ(m, c.M);
            EXPECT_EQ(d, c.D);
            EXPECT_EQ(DayOfWeek(c.Serial + time), c.Weekday);
        }
    }
}

TEST(DateUtils, InvalidCombinationsFailToEncode) {
    // 123 is a marker: the failing calls below must leave the output as it was, which is checked
    // before the one call that succeeds. 1900 has no 29 February, being divisible by 100 but not
    // by 400, while 2000 has one.
    TDateTime out = 123;
    EXPECT_FALSE(TryEncodeDate(2009, 2, 29, out));
    EXPECT_FALSE(TryEncodeDate(2009, 2, 31, out));
    EXPECT_FALSE(TryEncodeDate(1900, 2, 29, out));
    EXPECT_FALSE(TryEncodeDate(2009, 13, 1, out));
    EXPECT_FALSE(TryEncodeDate(0, 1, 1, out));
    EXPECT_EQ(out, 123);
    EXPECT_TRUE(TryEncodeDate(2000, 2, 29, out));
    EXPECT_THROW(EncodeDate(2009, 4, 31), EConvertError);
}

TEST(DateUtils, OutOfRangeFailsToDecode) {
    std::uint16_t y, m, d;
    // These two serials lie one day outside the representable range, whose ends are -693593 and
    // 2958465.
    EXPECT_FALSE(TryDecodeDate(-693594, y, m, d));
    EXPECT_FALSE(TryDecodeDate(2958466, y, m, d));
    EXPECT_FALSE(TryDecodeDate(std::numeric_limits<double>::quiet_NaN(), y, m, d));
    EXPECT_FALSE(TryDecodeDate(std::numeric_limits<double>::infinity(), y, m, d));
    EXPECT_THROW(DecodeDate(1e300, y, m, d), EConvertError);
    // DayOfWeek has no error to raise here: 0 lies outside 1 ... 7 and so marks a value without a
    // weekday. The finite 7e15 is below 2^53, so 7e15 - 7 is exact and the two arguments really
    // are one week apart.
    EXPECT_EQ(DayOfWeek(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(DayOfWeek(-std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(DayOfWeek(7e15), DayOfWeek(7e15 - 7));  // far out, still a weekday cycle
}

TEST(DateUtils, EdgeCallsGiveTheLibrarysAnswer) {
    // What the date services give outside their ranges: the library's error or 0, never a
    // read past a table or an undefined conversion (the sanitizer build checks those).
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double Inf = std::numeric_limits<double>::infinity();
    // Stays empty unless DecodeDate throws, so the assertion after the catch proves both that it
    // threw and that there is a message to compare DecodeTime's with.
    std::string DecodeDateError;
    try {
        std::uint16_t y, m, d;
        DecodeDate(NaN, y, m, d);
    } catch (const EConvertError& e) {
        DecodeDateError = e.what();
    }
    ASSERT_FALSE(DecodeDateError.empty());
    for (double D : {NaN, Inf, -Inf}) {
        SCOPED_TRACE(D);
        std::uint16_t h = 7, mi = 7, s = 7, ms = 7;
        try {
            DecodeTime(D, h, mi, s, ms);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.what(), DecodeDateError);  // the same error as DecodeDate's
        }
        EXPECT_EQ(h + mi + s + ms, 4 * 7);  // nothing written
    }
    // Far outside the years that decode a finite date-time still has a time of day.
    struct TTimeCase {
        double D;
        int Milliseconds;
    };
    // A double as large as 1e300 has no fractional part, hence midnight. Near 1e15 doubles are
    // 0.125 apart, so the added 0.5 is held exactly and must come back as 12 hours.
    constexpr TTimeCase FarTimes[] = {{1e300, 0}, {-1e300, 0}, {1e15 + 0.5, 12 * 3600000}};
    for (const TTimeCase& c : FarTimes) {
        SCOPED_TRACE(c.D);
        std::uint16_t h, mi, s, ms;
        DecodeTime(c.D, h, mi, s, ms);
        EXPECT_EQ(h * 3600000 + mi * 60000 + s * 1000 + ms, c.Milliseconds);
    }

    struct TMonthCase {
        int Year, Month;
        const char* Source;
    };
    constexpr TMonthCase BadMonths[] = {
        {2024, 13, "the month after December"},
        {2024, 0, "the month before January"},
        {2024, -1, "negative"},
        {2024, std::numeric_limits<int>::max(), "the largest int"},
        {2024, std::numeric_limits<int>::min(), "the smallest int"},
    };
    for (const TMonthCase& c : BadMonths) {
        SCOPED_TRACE(c.Source);
        EXPECT_EQ(DaysInMonth(c.Year, c.Month), 0);
        TDateTime out = 123;
        EXPECT_FALSE(TryEncodeDate(c.Year, c.Month, 1, out));
        EXPECT_EQ(out, 123);
    }
    // The first and last valid months, so that a range check cannot pass by refusing too much.
    EXPECT_EQ(DaysInMonth(2024, 12), 31);
    EXPECT_EQ(DaysInMonth(2024, 1), 31);
}

TEST(DateUtils, TimeOfDayBefore1900IsLinear) {
    // 1 January 1600 at 12:00 is -109571 + 0.5: the day is floor(x).
    const TDateTime noon = -109571 + 0.5;
    // Truncation would give -109570 here, and a time of day of -0.5.
    EXPECT_EQ(DateOf(noon), -109571);
    EXPECT_DOUBLE_EQ(TimeOf(noon), 0.5);
    std::uint16_t h, mi, s, ms;
    // The sum is about -109570.811, yet the time counts forward from the day's start. Doubles of
    // this size are about a microsecond apart, so the fraction may land slightly under 250 ms and
    // has to be rounded to the millisecond, not cut.
    DecodeTime(EncodeDate(1600, 1, 1) + EncodeTime(4, 32, 13, 250), h, mi, s, ms);
    EXPECT_EQ(h, 4);
    EXPECT_EQ(mi, 32);
    EXPECT_EQ(s, 13);
    EXPECT_EQ(ms, 250);
}

TEST(DateUtils, ReplaceableClock) {
    const TDateTime fixed = EncodeDate(2009, 5, 17) + EncodeTime(18, 30, 0, 0);
    // The clock is shared by the whole process, so it has to be put back before the test ends or
    // later tests would see 2009.
    SetClock([fixed] { return fixed; });
    EXPECT_EQ(Now(), fixed);
    EXPECT_EQ(Today(), EncodeDate(2009, 5, 17));
    // Adding the time to a day number near 40000 drops its lowest bits, so it is compared within
    // 1e-9 day, about 0.09 ms.
    EXPECT_NEAR(CurrentTime(), EncodeTime(18, 30, 0, 0), 1e-9);
    // An empty function brings the real clock back; the next line can tell, since the fixed moment
    // lies before 2020.
    SetClock({});
    EXPECT_GT(Now(), EncodeDate(2020, 1, 1));
}
