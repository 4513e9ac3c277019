// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of a day as the window and the report show them: the labels' rounding, the
// fish marks, the month's true phase instants in local time, and one worked day.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "DateUtils.h"
#include "DayFigures.h"

using DateUtils::EncodeDate;
using DateUtils::EncodeTime;
using namespace DayModel;

TEST(DayFigures, RoundedAsTheLabelsWriteIt) {
    struct TCase {
        long double Value;
        std::optional<long long> Shown;
    };
    const TCase Cases[] = {
        {84.5L, 84},  // a half to the even neighbour
        {85.5L, 86},
        {-0.5L, 0},
        {402170.49L, 402170},
        {std::numeric_limits<long double>::quiet_NaN(), std::nullopt},
        {std::numeric_limits<long double>::infinity(), std::nullopt},
        {1e30L, std::nullopt},  // no integer of the label holds it
    };
    for (const TCase& c : Cases)
        EXPECT_EQ(Rounded(c.Value), c.Shown) << static_cast<double>(c.Value);
}

TEST(DayFigures, FishMarksFollowTheRuleOrClearEveryDay) {
    LunarPhase::TMonthPhases Phases;
    Phases.Days = 3;
    Phases.Fish[1] = LunarPhase::fdGood;
    Phases.Fish[2] = LunarPhase::fdNotGood;
    Phases.Fish[3] = LunarPhase::fdNoDecision;
    const TFishMarks On = FishMarks(Phases, true), Off = FishMarks(Phases, false);
    EXPECT_EQ(On[1], true);
    EXPECT_EQ(On[2], false);
    EXPECT_EQ(On[3], std::nullopt) << "no decision keeps the day's mark";
    for (int Day = 1; Day <= 3; ++Day) EXPECT_EQ(Off[static_cast<std::size_t>(Day)], false);
    EXPECT_EQ(On[4], std::nullopt) << "past the month";
}

// January 2000's true phases at UTC+1 (published: new moon 6 Jan 18:14 UT, first quarter
// 14 Jan 13:34, full moon 21 Jan 04:40, last quarter 28 Jan 07:57), and August 2012 with
// two full moons (2 Aug 03:27 UT and 31 Aug 13:58 UT).
TEST(DayFigures, TheMonthsTruePhasesInLocalTime) {
    TInstantCache Cache;
    const std::vector<TLocalInstant> January = Cache.LocalMonth(2000, 1, TUtcOffset{1});
    ASSERT_EQ(January.size(), 4u);
    const TPhaseKind Kinds[] = {pkNewMoon, pkFirstQuarter, pkFullMoon, pkLastQuarter};
    const TDateTime Published[] = {
        EncodeDate(2000, 1, 6) + EncodeTime(19, 14, 0, 0),
        EncodeDate(2000, 1, 14) + EncodeTime(14, 34, 0, 0),
        EncodeDate(2000, 1, 21) + EncodeTime(5, 40, 0, 0),
        EncodeDate(2000, 1, 28) + EncodeTime(8, 57, 0, 0),
    };
    for (std::size_t K = 0; K < 4; ++K) {
        EXPECT_EQ(January[K].Kind, Kinds[K]);
        EXPECT_NEAR(January[K].LocalMinute, Published[K], 3.0 / 1440) << K;
        EXPECT_EQ(January[K].Local, January[K].Universal + 1.0 / 24);
        EXPECT_EQ(std::fmod(std::round(January[K].LocalMinute * 1440), 1.0), 0.0);
    }
    int FullMoons = 0;
    for (const TLocalInstant& I : Cache.LocalMonth(2012, 8, TUtcOffset{0}))
        FullMoons += I.Kind == pkFullMoon;
    EXPECT_EQ(FullMoons, 2);
    EXPECT_STREQ(PhaseKindName(pkFullMoon), "Full moon");
}

// An offset moves an instant of a UT month's last hours into the next local month: the full
// moon of 31 August 2012, 13:58 UT, is 1 September at +11 h and belongs to September there.
TEST(DayFigures, AnOffsetMovesAnInstantAcrossTheMonthsEdge) {
    TInstantCache Cache;
    const auto Has = [](const std::vector<TLocalInstant>& Month, int Day) {
        for (const TLocalInstant& I : Month) {
            std::uint16_t Y = 0, M = 0, D = 0;
            DateUtils::DecodeDate(I.LocalMinute, Y, M, D);
            if (I.Kind == pkFullMoon && D == Day) return true;
        }
        return false;
    };
    EXPECT_TRUE(Has(Cache.LocalMonth(2012, 8, TUtcOffset{0}), 31));
    EXPECT_FALSE(Has(Cache.LocalMonth(2012, 8, TUtcOffset{11}), 31));
    EXPECT_TRUE(Has(Cache.LocalMonth(2012, 9, TUtcOffset{11}), 1));
    EXPECT_TRUE(Cache.LocalMonth(1582, 6, TUtcOffset{0}).empty()) << "before the library's years";
}

// One day's figures are the pieces' own: the percent of 00:00 plus the offset, the distance
// of the instant, the local day's events, the month pass and its instants.
TEST(DayFigures, OneWorkedDay) {
    const TDateTime Instant = EncodeDate(2004, 6, 21) + 0.5;
    const TPlace Stockholm{59.33f, -18.07f};
    TDayCaches Caches;
    const TDayFigures F = Figures(Instant, Stockholm, TUtcOffset{2}, {true}, Caches);
    EXPECT_EQ(F.Year, 2004);
    EXPECT_EQ(F.Month, 6);
    EXPECT_EQ(F.Day, 21);
    EXPECT_EQ(F.PercentLit, 9);
    EXPECT_EQ(F.DistanceKm, Rounded(TimeFunc::MoonDistanceKm(Instant)));
    EXPECT_EQ(
        F.PercentLit,
        Rounded(TimeFunc::MoonIlluminatedFraction(EncodeDate(2004, 6, 21) + 2.0L / 24) * 100));
    TEventCache Events;
    const TLocalEvents Own = Events.LocalDayEvents(Instant, Stockholm, TUtcOffset{2});
    EXPECT_EQ(F.Events, Own);
    const LunarPhase::TMonthPhases Pass = LunarPhase::MonthPhases(2004, 6, 21);
    EXPECT_EQ(F.Phases.PhaseIndex, Pass.PhaseIndex);
    EXPECT_EQ(F.Phases.FullMoon, Pass.FullMoon);
    EXPECT_EQ(F.Marks, FishMarks(Pass, true));
    EXPECT_FALSE(F.Instants.empty());
}
