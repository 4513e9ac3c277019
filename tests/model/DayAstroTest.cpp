// SPDX-License-Identifier: GPL-3.0-or-later
// The day's astronomy of the calendar: the daily minimum of the illuminated fraction, the
// Moon's trend, the offset, and the cache that must give the bits of a fresh computation.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <random>

#include "AstroCacheSteps.h"
#include "DateUtils.h"
#include "DayAstro.h"
#include "DayTypes.h"
#include "TimeFunc.h"

using DateUtils::EncodeDate;
using DateUtils::EncodeTime;

namespace {

TDateTime At(int Y, int M, int D, int H, int Min) {
    return EncodeDate(Y, M, D) + EncodeTime(H, Min, 0, 0);
}

// Bit-for-bit equality (NaN included), for the values a cache must reproduce exactly.
bool SameBits(long double a, long double b) {
    // x86-64 extended precision: 10 significant bytes, the rest is padding.
    return std::memcmp(&a, &b, 10) == 0;
}

void ExpectSameMoon(const DayAstro::TMoonData& a, const DayAstro::TMoonData& b) {
    EXPECT_TRUE(SameBits(a.Distance, b.Distance));
    EXPECT_TRUE(SameBits(a.Illumination, b.Illumination));
    EXPECT_EQ(a.Trend, b.Trend);
}

void ExpectSameSun(const DayAstro::TSunData& a, const DayAstro::TSunData& b) {
    EXPECT_TRUE(SameBits(a.Distance, b.Distance));
}

long double Days(double Hours) { return DayModel::TUtcOffset{Hours}.Days(); }

}  // namespace

TEST(MoonTrend, FromTheThreeDailyMinima) {
    struct TCase {
        long double y, d, n;
        std::uint8_t Trend;
        const char* Reading;
    };
    constexpr TCase Cases[] = {
        {0.10L, 0.01L, 0.05L, 0, "low point: around new moon"},
        {0.50L, 0.40L, 0.30L, 3, "falling: waning"},
        {0.50L, 0.40L, 0.40L, 3, "falling, then equal: still waning (n <= d)"},
        {0.30L, 0.40L, 0.50L, 1, "rising: waxing"},
        {0.40L, 0.40L, 0.50L, 1, "equal then rising: rising"},
        {0.40L, 0.40L, 0.40L, 1, "all equal: rising"},
        {0.30L, 0.40L, 0.40L, 1, "rising then equal: rising"},
        {0.90L, 0.99L, 0.95L, 2, "high point: around full moon"},
        {0.99L, 0.99L, 0.95L, 2, "equal then falling: high point"},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Reading);
        EXPECT_EQ(DayAstro::MoonTrendOf(c.y, c.d, c.n), c.Trend);
    }
}

TEST(MoonTrend, AroundTheNewMoonOfJanuary2009) {
    // New moon 26 January 2009, 07:55 UT: the day's minimum is the lowest of the three.
    struct TCase {
        int Day;
        std::uint8_t Trend;
    };
    constexpr TCase Cases[] = {{25, 3}, {26, 0}, {27, 1}, {28, 1}};
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Day);
        EXPECT_EQ(DayAstro::MoonData(At(2009, 1, c.Day, 12, 0), 0).Trend, c.Trend);
    }
}

TEST(DailyMinPhase, TheLowestOfTheDaysWholeHours) {
    // Around the new moon of 26 January 2009 (07:55 UT) the fraction falls until the
    // conjunction and rises after it: the lowest whole hour is 08:00.
    const TDateTime Day = EncodeDate(2009, 1, 26);
    std::array<long double, 24> Samples{};
    const long double m = DayAstro::DailyMinPhase(Day + 0.7, &Samples);
    EXPECT_EQ(m, *std::min_element(Samples.begin(), Samples.end()));
    EXPECT_EQ(std::min_element(Samples.begin(), Samples.end()) - Samples.begin(), 8);
    EXPECT_LT(m, 0.001L);
    // The samples are the fractions at the hours of the day itself, whatever its time.
    EXPECT_EQ(Samples[0], TimeFunc::MoonIlluminatedFraction(Day));
    EXPECT_EQ(Samples[12], TimeFunc::MoonIlluminatedFraction(Day + 0.5));
    EXPECT_TRUE(SameBits(DayAstro::DailyMinPhase(Day), m));
    EXPECT_TRUE(SameBits(DayAstro::DailyMinPhase(Day + 0.999), m));
    // Before 1900 the day of an instant is its floor.
    const TDateTime Old = EncodeDate(1850, 4, 1);
    EXPECT_TRUE(SameBits(DayAstro::DailyMinPhase(Old + 0.75), DayAstro::DailyMinPhase(Old)));
}

TEST(DayAstro, WhereTheOffsetActs) {
    // 21 June 2004, with the window's offset of two hours.
    const TDateTime x = At(2004, 6, 21, 10, 30);
    const DayAstro::TMoonData M0 = DayAstro::MoonData(x, 0);
    const DayAstro::TMoonData M = DayAstro::MoonData(x, Days(2));
    // The distance and trend do not move with the offset; the fraction is that of 00:00 plus
    // the offset, the distances those of the instant.
    EXPECT_TRUE(SameBits(M.Distance, M0.Distance));
    EXPECT_EQ(M.Trend, M0.Trend);
    EXPECT_TRUE(SameBits(M0.Distance, TimeFunc::MoonDistanceKm(x)));
    EXPECT_TRUE(
        SameBits(DayAstro::SunData(x).Distance, TimeFunc::SunDistanceAU(x) * TimeFunc::KmPerAU));
    EXPECT_TRUE(
        SameBits(M0.Illumination, TimeFunc::MoonIlluminatedFraction(EncodeDate(2004, 6, 21))));
    EXPECT_TRUE(SameBits(M.Illumination, TimeFunc::MoonIlluminatedFraction(At(2004, 6, 21, 2, 0))));
    EXPECT_TRUE(SameBits(DayAstro::MoonData(x, Days(-5.5)).Illumination,
                         TimeFunc::MoonIlluminatedFraction(At(2004, 6, 20, 18, 30))));
}

TEST(DayAstroCache, GivesTheBitsOfAFreshComputation) {
    DayAstro::TDayAstroCache Cache;
    for (const AstroCacheSteps::TStep& s : AstroCacheSteps::Steps) {
        SCOPED_TRACE(s.Name);
        const long double t = Days(s.TimeOffset);
        const auto FreshMoon = DayAstro::MoonData(s.Date, t);
        const auto FreshSun = DayAstro::SunData(s.Date);
        // Twice with the same inputs, as the window does, and the Sun before the Moon once.
        ExpectSameMoon(Cache.Moon(s.Date, t), FreshMoon);
        ExpectSameSun(Cache.Sun(s.Date), FreshSun);
        ExpectSameSun(Cache.Sun(s.Date), FreshSun);
        ExpectSameMoon(Cache.Moon(s.Date, t), FreshMoon);
    }
}

// The kept hourly fractions over a random walk of days, mostly to a neighbouring day as
// the arrow keys step, now and then far away (a month or year change) and back, at offsets
// that change on the way: every minimum, trend, illumination and distance is the fresh
// computation's. The seed is fixed so that a failure can be replayed.
TEST(DayAstroCache, KeptDailyMinimaOverARandomWalkOfDaysAndPlaces) {
    std::mt19937 Random(20091);
    std::uniform_int_distribution<int> Kind(0, 9);
    std::uniform_int_distribution<int> Far(-4000, 4000);
    std::uniform_int_distribution<int> Zone(-24, 27);  // half hours, -12 .. +13.5
    std::uniform_real_distribution<double> TimeOfDay(0, 1);
    DayAstro::TDayAstroCache Cache;
    TDateTime Day = EncodeDate(1987, 3, 14);
    for (int Step = 0; Step < 60; ++Step) {
        const int k = Kind(Random);
        if (k < 6)
            Day += k < 3 ? 1 : -1;  // a neighbouring day
        else if (k == 6)
            Day += Far(Random);  // far away, before or after 1900
        // k >= 7: the same day again
        const TDateTime Date = Day + TimeOfDay(Random);
        const long double t = Days(Zone(Random) / 2.0);
        SCOPED_TRACE(testing::Message()
                     << "step " << Step << ", date " << Date << ", offset " << t);
        for (const int Neighbour : {-1, 0, 1})
            EXPECT_TRUE(SameBits(Cache.DailyMin(Date + Neighbour),
                                 DayAstro::DailyMinPhase(Date + Neighbour)));
        const DayAstro::TMoonData Fresh = DayAstro::MoonData(Date, t);
        EXPECT_EQ(Cache.Trend(Date), Fresh.Trend);
        DayAstro::TMoonData Kept = Cache.MoonWithoutTrend(Date, t);
        EXPECT_EQ(Kept.Trend, 0);
        Kept.Trend = Fresh.Trend;
        ExpectSameMoon(Kept, Fresh);
        ExpectSameMoon(Cache.Moon(Date, t), Fresh);
        ExpectSameSun(Cache.Sun(Date), DayAstro::SunData(Date));
    }
}
