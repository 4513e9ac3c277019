// SPDX-License-Identifier: GPL-3.0-or-later
// The time of year: the season days of a year, the season of a day, the sun sign.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "../astro/AstroTestSupport.h"
#include "DateUtils.h"
#include "Seasons.h"
#include "TimeFunc.h"

using DateUtils::EncodeDate;
using DateUtils::EncodeTime;

namespace {

TDateTime At(int Y, int M, int D, int H, int Min) {
    return EncodeDate(Y, M, D) + EncodeTime(H, Min, 0, 0);
}

std::int32_t DayNumber(int Y, int M, int D) {
    return static_cast<std::int32_t>(EncodeDate(Y, M, D));
}

class SeasonRules : public ::testing::Test {
protected:
    AstroTest::TZoneGuard Zone{"UTC0"};
};

}  // namespace

TEST_F(SeasonRules, SeasonDaysOfAYear) {
    struct TCase {
        int Year;
        Seasons::TSeasonDays Days;  // winter, spring, summer, autumn
        const char* Source;
    };
    const TCase Cases[] = {
        {2009,
         {DayNumber(2009, 12, 21), DayNumber(2009, 3, 20), DayNumber(2009, 6, 21),
          DayNumber(2009, 9, 22)},
         "2009 (UT): 20 March 11:44, 21 June 05:45, 22 September 21:18, 21 December 17:47"},
        {2000,
         {DayNumber(2000, 12, 21), DayNumber(2000, 3, 20), DayNumber(2000, 6, 21),
          DayNumber(2000, 9, 22)},
         "2000 (UT): 20 March 07:36, 21 June 01:48, 22 September 17:28, 21 December 13:38"},
        // The December solstice of 1582 is -115789.92, 22 December 01:56 UT; the three
        // earlier events lie before the Gregorian reform and give the day of date-time 0.
        {1582, {DayNumber(1582, 12, 22), 0, 0, 0}, "1582: only the December solstice"},
        {999, {0, 0, 0, 0}, "before the reform: date-time 0"},
        {-1000, {0, 0, 0, 0}, "the first year of the range"},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Source);
        EXPECT_EQ(Seasons::SeasonDaysOf(c.Year), c.Days);
    }
}

TEST_F(SeasonRules, SeasonDaysBeforeNineteenHundredAreTheDaysTheInstantsFallIn) {
    // Truncating the negative date-time of an instant would give the next day.
    const Seasons::TSeasonDays Days = Seasons::SeasonDaysOf(1850);
    EXPECT_EQ(Days.Spring, std::floor(TimeFunc::SeasonStart(1850, 1)));
    EXPECT_LT(TimeFunc::SeasonStart(1850, 1), Days.Spring + 1);
    EXPECT_GE(TimeFunc::SeasonStart(1850, 1), Days.Spring);
    EXPECT_EQ(Seasons::SeasonOf(Days.Spring - 1 + 0.5, Days), 0);
    EXPECT_EQ(Seasons::SeasonOf(Days.Spring + 0.5, Days), 1);
}

TEST_F(SeasonRules, YearsOutsideTheRangeThrow) {
    for (int Year : {3001, -1001, 10000, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(Year);
        EXPECT_THROW(Seasons::SeasonDaysOf(Year), E_OutOfAlgorithRange);
    }
}

TEST_F(SeasonRules, SeasonOfADay) {
    struct TCase {
        TDateTime Date;
        std::uint8_t Season;
        const char* Source;
    };
    const TCase Cases[] = {
        {EncodeDate(2009, 1, 1), 0, "1 January: winter"},
        {At(2009, 3, 19, 23, 59), 0, "day before the March equinox (20 March 11:44 UT)"},
        {EncodeDate(2009, 3, 20), 1, "the equinox day opens spring"},
        {At(2009, 6, 20, 23, 0), 1, "day before the June solstice (21 June 05:45 UT)"},
        {EncodeDate(2009, 6, 21), 2, "June solstice day"},
        {EncodeDate(2009, 9, 21), 2, "day before the September equinox (22 September 21:18 UT)"},
        {EncodeDate(2009, 9, 22), 3, "September equinox day"},
        {EncodeDate(2009, 12, 20), 3, "day before the December solstice (21 December 17:47 UT)"},
        {EncodeDate(2009, 12, 21), 0, "December solstice day"},
        {EncodeDate(2009, 12, 31), 0, "31 December"},
        // Another year is classified by the days given: after 2009's winter day, or before
        // its spring day, every date is winter.
        {At(2010, 7, 1, 12, 0), 0, "a summer day of 2010 by 2009's days"},
        {At(2008, 7, 1, 12, 0), 0, "a summer day of 2008 by 2009's days"},
    };
    const Seasons::TSeasonDays Days = Seasons::SeasonDaysOf(2009);
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Source);
        EXPECT_EQ(Seasons::SeasonOf(c.Date, Days), c.Season);
    }
}

TEST_F(SeasonRules, SeasonFourOnlyForADateThatIsNoNumber) {
    // From the spring day to the day before winter the three later tests leave no gap, in
    // whatever order the days are; only a NaN fails every comparison.
    const Seasons::TSeasonDays Days = Seasons::SeasonDaysOf(2009);
    EXPECT_EQ(Seasons::SeasonOf(std::numeric_limits<double>::quiet_NaN(), Days), 4);
    Seasons::TSeasonDays Swapped = Days;  // summer after autumn
    Swapped.Summer = Days.Autumn;
    Swapped.Autumn = Days.Summer;
    EXPECT_EQ(Seasons::SeasonOf(EncodeDate(2009, 8, 1), Swapped), 3);
    EXPECT_EQ(Seasons::SeasonOf(EncodeDate(2009, 4, 1), Swapped), 1);
    // The days of a year before the reform are all 0: every day from 0 on is winter.
    EXPECT_EQ(Seasons::SeasonOf(EncodeDate(2009, 8, 1), Seasons::TSeasonDays{}), 0);
}

TEST(ZodiacSign, Boundaries) {
    struct TCase {
        int Y, M, D;
        std::uint8_t Sign;
        const char* Source;
    };
    constexpr TCase Cases[] = {
        {2009, 1, 1, 11, "1 January: Capricorn"},
        {2009, 1, 20, 11, "20 January: Capricorn"},
        {2009, 1, 21, 0, "21 January (day 21): Aquarius"},
        {2009, 2, 18, 0, "18 February: Aquarius"},
        {2009, 2, 19, 1, "19 February (day 50): Pisces"},
        {2009, 3, 21, 2, "21 March (day 80): Aries"},
        {2009, 4, 22, 3, "22 April (day 112): Taurus"},
        {2009, 5, 22, 4, "22 May (day 142): Gemini"},
        {2009, 6, 22, 5, "22 June (day 173): Cancer"},
        {2009, 7, 23, 6, "23 July (day 204): Leo"},
        {2009, 8, 24, 7, "24 August (day 236): Virgo"},
        {2009, 9, 24, 8, "24 September (day 267): Libra"},
        {2009, 10, 24, 9, "24 October (day 297): Scorpio"},
        {2009, 11, 23, 10, "23 November (day 327)"},
        {2009, 12, 20, 10, "20 December (day 354): Sagittarius"},
        {2009, 12, 21, 11, "21 December (day 355)"},
        {2009, 12, 31, 11, "31 December: Capricorn"},
        {2008, 12, 20, 11, "leap year: 20 December is day 355"},
        {2008, 12, 21, 11, "leap year: day 356"},
        {2008, 3, 20, 2, "leap year: 20 March is day 80"},
        {2008, 2, 18, 0, "leap year: 18 February is day 49"},
        {2008, 2, 19, 1, "leap year: 19 February is day 50"},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Source);
        EXPECT_EQ(Seasons::ZodiacSignOf(EncodeDate(c.Y, c.M, c.D)), c.Sign);
        EXPECT_EQ(Seasons::ZodiacSignOf(EncodeDate(c.Y, c.M, c.D) + 0.99), c.Sign);
    }
    // A date-time without a day of the year (day 0) falls into Capricorn.
    EXPECT_EQ(Seasons::ZodiacSignOf(std::numeric_limits<double>::quiet_NaN()), 11);
    EXPECT_EQ(Seasons::ZodiacSignOf(EncodeDate(9999, 12, 31) + 1), 11);
}
