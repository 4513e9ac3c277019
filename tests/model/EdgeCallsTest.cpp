// SPDX-License-Identifier: GPL-3.0-or-later
// The model's rules called at their edges: months outside 1..12, years outside 1..9999 and
// date-times that do not decode. Each call gives its documented answer (no read out of
// bounds, no undefined conversion; the sanitizer build checks the latter).
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "../astro/AstroTestSupport.h"
#include "DateUtils.h"
#include "Holidays.h"
#include "LunarPhase.h"
#include "Seasons.h"

namespace {

// Comparisons such as < and >= with NaN are false, so it falls through a chain of range tests,
// whereas an infinity still takes its place at one end.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

}  // namespace

TEST(ModelEdges, MonthsOutsideTheYearHaveNoDays) {
    AstroTest::TZoneGuard Zone("UTC0");
    const Seasons::TSeasonDays Days = Seasons::SeasonDaysOf(2024);
    // 13 and 0 lie just outside the valid months; INT_MIN and INT_MAX would overflow in a plain
    // Month - 1 or Month + 1 made before the range check.
    for (int Month : {13, 0, -1, 14, 100, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(Month);
        const LunarPhase::TMonthPhases P = LunarPhase::MonthPhases(2024, Month, 1);
        EXPECT_EQ(P.Days, 0);
        EXPECT_EQ(P.PhaseIndex, 0);  // no slot
        // Joined, the four texts equal "" only if each one is empty.
        EXPECT_EQ(P.NewMoon + P.FirstQuarter + P.FullMoon + P.LastQuarter, "");
        for (LunarPhase::TFishDay f : P.Fish) EXPECT_EQ(f, LunarPhase::fdNoDecision);
        for (std::int32_t Code : Holidays::MonthHolidayCodes(gsBayern, 2024, Month, Days))
            EXPECT_EQ(Code, 0);
    }
    // The same pass for a real month is not empty.
    EXPECT_EQ(LunarPhase::MonthPhases(2024, 12, 1).Days, 31);
    EXPECT_NE(LunarPhase::MonthPhases(2024, 12, 1).PhaseIndex, 0);
}

TEST(ModelEdges, YearsOutsideTheDatesHaveNoDaysOrThrow) {
    AstroTest::TZoneGuard Zone("UTC0");
    // The season days stay those of 2024 in all cases, so only the year passed below is out of
    // range.
    const Seasons::TSeasonDays Days = Seasons::SeasonDaysOf(2024);
    struct TCase {
        int Year;
        const char* Source;
    };
    constexpr TCase Cases[] = {{0, "year 0"},
                               {10000, "past 9999"},
                               {-5, "negative"},
                               {INT_MIN, "the smallest int"},
                               {INT_MAX, "the largest int"}};
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Source);
        // March is a valid month, so the zeros come from the year alone. An exception escaping
        // from this call would fail the test, although EasterSunday throws for the same year.
        for (std::int32_t Code : Holidays::MonthHolidayCodes(gsNone, c.Year, 3, Days))
            EXPECT_EQ(Code, 0);
        EXPECT_THROW(Holidays::EasterSunday(c.Year), DateUtils::EConvertError);
    }
}

TEST(ModelEdges, DateTimesThatDoNotDecode) {
    AstroTest::TZoneGuard Zone("UTC0");
    const Seasons::TSeasonDays Days = Seasons::SeasonDaysOf(2024);
    struct TCase {
        double Date;
        // The ordered values all give 0, which covers both ends of the year: 1e300 is past the
        // winter day, -1e300 before the spring day. Only NaN reaches 4.
        std::uint8_t Season;
        const char* Source;
    };
    // The last two cases sit right at the limits. Dates before 1900 are negative, so cutting the
    // -0.5 case toward zero instead of taking its floor would land on 1 January of year 1.
    const TCase Cases[] = {
        {NaN, 4, "NaN fails every season test"},
        {Inf, 0, "+infinity: on or after the winter day"},
        {-Inf, 0, "-infinity: before the spring day"},
        {1e300, 0, "far past 9999"},
        {-1e300, 0, "far before year 1"},
        {DateUtils::EncodeDate(9999, 12, 31) + 1, 0, "1 January 10000"},
        {DateUtils::EncodeDate(1, 1, 1) - 0.5, 0, "the last day before year 1"},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Source);
        for (TGermanState State : {gsNone, gsBayern, gsSachsen})
            EXPECT_EQ(Holidays::HolidayCode(State, c.Date, Days), 0);
        // Unlike the season, the sign does not depend on which side the value lies.
        EXPECT_EQ(Seasons::ZodiacSignOf(c.Date), 11);  // no day of the year
        EXPECT_EQ(Seasons::SeasonOf(c.Date, Days), c.Season);
    }
}
