// SPDX-License-Identifier: GPL-3.0-or-later
// The true phase instants of a month, and the Delta T that takes them to UT.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "AstroTestSupport.h"
#include "DeltaT.h"
#include "TimeFunc.h"

using namespace TimeFunc;
using AstroTest::ClockSeconds;
using DateUtils::EncodeDate;

namespace {

// The 1400-year sweep takes about half a minute optimized, in fourteen tests; unoptimized or
// under the sanitizers it visits every 10th year, all twelve months of it.
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
constexpr bool SlowBuild = true;
#elif defined(__has_feature)
constexpr bool SlowBuild = __has_feature(address_sanitizer);
#else
constexpr bool SlowBuild = false;
#endif
constexpr int YearStride = SlowBuild ? 10 : 1;

// The elongation at the instant, taken back to Dynamical Time, less the phase's own.
long double ElongationOffset(const TPhaseInstant& p) {
    const TDateTime TD = p.Instant + DeltaT::Seconds(DeltaT::DecimalYear(p.Instant)) / 86400;
    TBodyPosition Sun;
    TBodyPosition Moon;
    SunPosition(Sun, TD);
    MoonPosition(Moon, TD);
    const long double Target = 90.0L * static_cast<int>(p.Kind);
    return NormalizeDegrees(Moon.EclipticLongitude - Sun.EclipticLongitude - Target + 180) - 180;
}

char KindLetter(TPhaseKind Kind) { return "NQFL"[Kind]; }

std::string Kinds(const std::vector<TPhaseInstant>& Instants) {
    std::string s;
    for (const auto& p : Instants) s += KindLetter(p.Kind);
    return s;
}

}  // namespace

TEST(DeltaT, PublishedValues) {
    // Espenak & Meeus, "Five Millennium Canon of Solar Eclipses", NASA/TP-2006-214141, and
    // NASA's eclipse web pages ("Delta T", table of historical values): the polynomials are
    // a fit to these values, within a few tenths of a second; tolerance 0.5 s.
    struct TCase {
        double Year, Seconds;
    };
    const TCase Cases[] = {
        {1600, 120},  {1700, 9},    {1800, 14},   {1850, 7},    {1900, -2.7}, {1950, 29.1},
        {1960, 33.1}, {1970, 40.2}, {1980, 50.5}, {1990, 56.9}, {2000, 63.8}, {2005, 64.7},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Year);
        EXPECT_NEAR(static_cast<double>(DeltaT::Seconds(c.Year)), c.Seconds, 0.5);
    }
}

TEST(DeltaT, PolynomialsJoin) {
    // Each published polynomial ends within 0.3 s of where the next begins (the largest
    // step, 0.25 s, is at 1600): most mistyped coefficients show as a step of seconds.
    const double Joins[] = {-500, 500,  1600, 1700, 1800, 1860, 1900,
                            1920, 1941, 1961, 1986, 2005, 2050, 2150};
    for (const double Year : Joins) {
        SCOPED_TRACE(Year);
        EXPECT_NEAR(static_cast<double>(DeltaT::Seconds(Year - 1e-9L)),
                    static_cast<double>(DeltaT::Seconds(Year)), 0.3);
    }
}

TEST(MoonPhaseInstants, BookExample) {
    // Meeus (1991) example 47.a (49.a in the 2nd edition): the new moon of 1977 February 18,
    // 3h37m42s TD (JDE 2443192.65118), taken to UT with Delta T; within a minute.
    const TDateTime BookTD = EncodeDate(1977, 2, 18) + ClockSeconds("03:37:42") / 86400;
    const TDateTime BookUT = DeltaT::DynamicalToUniversal(BookTD);
    const auto Instants = MoonPhaseInstants(1977, 2);
    int Found = 0;
    for (const auto& p : Instants) {
        if (p.Kind != pkNewMoon) continue;
        ++Found;
        EXPECT_NEAR((p.Instant - BookUT) * 86400, 0.0, 60.0) << "seconds after the book's";
    }
    EXPECT_EQ(Found, 1);
}

TEST(MoonPhaseInstants, PublishedInstants) {
    // Phases in UT to the minute as the US Naval Observatory and NASA's phase tables publish
    // them. Tolerance 3 min: with the library's low-accuracy Sun the instants come out about
    // a minute early, and up to 3 min from a modern ephemeris over 1600-2999.
    struct TCase {
        int Year, Month, Day;
        TPhaseKind Kind;
        const char* Time;
        const char* Source;
    };
    const TCase Cases[] = {
        {2012, 8, 2, pkFullMoon, "03:27:00", "August 2012, its first full moon"},
        {2012, 8, 31, pkFullMoon, "13:58:00", "August 2012, its second full moon"},
        {2015, 7, 2, pkFullMoon, "02:20:00", "July 2015, its first full moon"},
        {2015, 7, 31, pkFullMoon, "10:43:00", "July 2015, its second full moon"},
        {2018, 1, 2, pkFullMoon, "02:24:00", "January 2018, its first full moon"},
        {2018, 1, 31, pkFullMoon, "13:27:00", "January 2018, its second full moon (eclipsed)"},
        {2018, 2, 7, pkLastQuarter, "15:54:00", "February 2018, without a full moon"},
        {2018, 2, 15, pkNewMoon, "21:05:00", "February 2018, without a full moon"},
        {2018, 2, 23, pkFirstQuarter, "08:09:00", "February 2018, without a full moon"},
        {2018, 3, 2, pkFullMoon, "00:51:00", "March 2018, its first full moon"},
        {2018, 3, 31, pkFullMoon, "12:37:00", "March 2018, its second full moon"},
        {2000, 1, 21, pkFullMoon, "04:40:00", "January 2000 (eclipsed)"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Source);
        const TDateTime Published =
            EncodeDate(c.Year, c.Month, c.Day) + ClockSeconds(c.Time) / 86400;
        int Found = 0;
        for (const auto& p : MoonPhaseInstants(c.Year, c.Month)) {
            if (p.Kind != c.Kind || std::floor(p.Instant) != EncodeDate(c.Year, c.Month, c.Day))
                continue;
            ++Found;
            EXPECT_NEAR((p.Instant - Published) * 1440, 0.0, 3.0) << "minutes after the published";
        }
        EXPECT_EQ(Found, 1);
    }
}

TEST(MoonPhaseInstants, KindsOfAMonth) {
    // N new moon, Q first quarter, F full moon, L last quarter, in order (the published phases
    // above).
    struct TCase {
        int Year, Month;
        const char* Kinds;
    };
    const TCase Cases[] = {
        {2012, 8, "FLNQF"}, {2015, 7, "FLNQF"}, {2018, 1, "FLNQF"},
        {2018, 2, "LNQ"},   {2018, 3, "FLNQF"}, {1977, 2, "FLNQ"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(std::to_string(c.Year) + "-" + std::to_string(c.Month));
        EXPECT_EQ(Kinds(MoonPhaseInstants(c.Year, c.Month)), c.Kinds);
    }
}

TEST(MoonPhaseInstants, PhaseAtMidnightOfTheFirst) {
    // The two phases of 1600-2999 nearest to a month's first midnight, found by a sweep of
    // this code: a first quarter 7.6 s after 1 September 2587, 0h UT, and one 83 s before
    // 1 August 2112, 0h UT. Each belongs to the month its UT falls in, and to that one only.
    struct TCase {
        int Year, Month;  // the month that begins at the midnight
        const char* Source;
    };
    const TCase Cases[] = {
        {2587, 9, "first quarter just after the midnight"},
        {2112, 8, "first quarter just before the midnight"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Source);
        const TDateTime Midnight = EncodeDate(c.Year, c.Month, 1);
        const int PrevYear = c.Month == 1 ? c.Year - 1 : c.Year;
        const int PrevMonth = c.Month == 1 ? 12 : c.Month - 1;
        int Near = 0;
        for (const auto& p : MoonPhaseInstants(PrevYear, PrevMonth)) {
            EXPECT_LT(p.Instant, Midnight);
            if (Midnight - p.Instant < 0.01) ++Near;
        }
        for (const auto& p : MoonPhaseInstants(c.Year, c.Month)) {
            EXPECT_GE(p.Instant, Midnight);
            if (p.Instant - Midnight < 0.01) ++Near;
        }
        EXPECT_EQ(Near, 1);
    }
}

// One century of months a test, so that the sweep of 1600-2999 runs in parallel.
class MoonPhaseInstantsOfACentury : public ::testing::TestWithParam<int> {};

TEST_P(MoonPhaseInstantsOfACentury, EveryMonth) {
    // Every month holds three to five phases within it; following one another across the
    // months, from the last phase of the December before, they come in the order new, first
    // quarter, full, last quarter, 6.6 to 8.2 days apart, checked as 6 to 9: a lost phase
    // leaves a gap of two quarters, a doubled one a gap of nothing. At each the elongation is
    // its phase's within 0.001 degree (about 7 s).
    const int Century = GetParam();
    TPhaseInstant Previous{};
    for (int Year = Century; Year < Century + 100; Year += YearStride) {
        if (Year == Century || YearStride > 1) Previous = MoonPhaseInstants(Year - 1, 12).back();
        for (int Month = 1; Month <= 12; ++Month) {
            SCOPED_TRACE(std::to_string(Year) + "-" + std::to_string(Month));
            const TDateTime First = EncodeDate(Year, Month, 1);
            const TDateTime Next = First + DateUtils::DaysInMonth(Year, Month);
            const auto Instants = MoonPhaseInstants(Year, Month);
            EXPECT_GE(Instants.size(), 3U);
            EXPECT_LE(Instants.size(), 5U);
            for (const auto& p : Instants) {
                EXPECT_GE(p.Instant, First);
                EXPECT_LT(p.Instant, Next);
                EXPECT_NEAR(static_cast<double>(ElongationOffset(p)), 0.0, 0.001);
                EXPECT_EQ(static_cast<int>(p.Kind), (Previous.Kind + 1) % 4);
                EXPECT_GT(p.Instant - Previous.Instant, 6.0);
                EXPECT_LT(p.Instant - Previous.Instant, 9.0);
                Previous = p;
            }
            if (HasFailure()) return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(From1600To2999, MoonPhaseInstantsOfACentury,
                         ::testing::Range(1600, 3000, 100),
                         [](const auto& Info) { return "From" + std::to_string(Info.param); });

TEST(MoonPhaseInstants, RangeOfTheAlgorithm) {
    struct TCase {
        int Year, Month;
        bool Throws;
        const char* Source;
    };
    const TCase Cases[] = {
        {1582, 12, true, "before the first year"},
        {1583, 1, false, "the first month"},
        {9999, 12, false, "the last month"},
        {10000, 1, true, "after the last year"},
        {2000, 0, true, "month 0"},
        {2000, 13, true, "month 13"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Source);
        if (c.Throws) {
            EXPECT_THROW(MoonPhaseInstants(c.Year, c.Month), E_OutOfAlgorithRange);
        } else {
            const auto Instants = MoonPhaseInstants(c.Year, c.Month);
            EXPECT_GE(Instants.size(), 3U);
            EXPECT_LE(Instants.size(), 5U);
        }
    }
}
