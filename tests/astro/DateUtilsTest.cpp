#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "DateUtils.h"

using namespace DateUtils;

namespace {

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
    EXPECT_FALSE(TryDecodeDate(-693594, y, m, d));
    EXPECT_FALSE(TryDecodeDate(2958466, y, m, d));
    EXPECT_FALSE(TryDecodeDate(std::numeric_limits<double>::quiet_NaN(), y, m, d));
    EXPECT_FALSE(TryDecodeDate(std::numeric_limits<double>::infinity(), y, m, d));
    EXPECT_THROW(DecodeDate(1e300, y, m, d), EConvertError);
    EXPECT_EQ(DayOfWeek(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(DayOfWeek(-std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(DayOfWeek(7e15), DayOfWeek(7e15 - 7));  // far out, still a weekday cycle
}

TEST(DateUtils, TimeOfDayBefore1900IsLinear) {
    // 1 January 1600 at 12:00 is -109571 + 0.5: the day is floor(x).
    const TDateTime noon = -109571 + 0.5;
    EXPECT_EQ(DateOf(noon), -109571);
    EXPECT_DOUBLE_EQ(TimeOf(noon), 0.5);
    std::uint16_t h, mi, s, ms;
    DecodeTime(EncodeDate(1600, 1, 1) + EncodeTime(4, 32, 13, 250), h, mi, s, ms);
    EXPECT_EQ(h, 4);
    EXPECT_EQ(mi, 32);
    EXPECT_EQ(s, 13);
    EXPECT_EQ(ms, 250);
}

TEST(DateUtils, ReplaceableClock) {
    const TDateTime fixed = EncodeDate(2009, 5, 17) + EncodeTime(18, 30, 0, 0);
    SetClock([fixed] { return fixed; });
    EXPECT_EQ(Now(), fixed);
    EXPECT_EQ(Today(), EncodeDate(2009, 5, 17));
    EXPECT_NEAR(CurrentTime(), EncodeTime(18, 30, 0, 0), 1e-9);
    SetClock({});
    EXPECT_GT(Now(), EncodeDate(2020, 1, 1));
}
