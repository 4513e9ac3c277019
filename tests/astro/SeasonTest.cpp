// SPDX-License-Identifier: GPL-3.0-or-later
// Equinoxes and solstices.

#include <gtest/gtest.h>

#include <cstring>

#include "AstroTestSupport.h"
#include "TimeFunc.h"

using namespace TimeFunc;
using AstroTest::ClockSeconds;
using AstroTest::SecondsAfter;
using AstroTest::TZoneGuard;
using DateUtils::EncodeDate;

namespace {

struct TSeasonCase {
    int Year;
    std::uint8_t Event;
    int M, D;
    const char* Time;
    const char* Source;
};
// For a time-zone bias of 0. Pinned, to the second: the moments this method gives (the mean
// instant of Meeus (1991) table 26.B and the 24 periodic terms of table 26.C, the dynamical
// time taken as UT). The sky's moments differ by more than a second: by Delta T (about a
// minute in 2000) and by the method's own error of up to about a minute. The March equinox
// 2000 is also the moment the tables give, 2451623.81699 (07:36:28); the last row is Meeus's
// example 27.a (26.a of 1991), JDE 2437837.39245.
const TSeasonCase SeasonCases[] = {
    {2000, 1, 3, 20, "07:36:28", "March equinox 2000"},
    {2000, 2, 6, 21, "01:48:47", "June solstice 2000"},
    {2000, 3, 9, 22, "17:28:54", "September equinox 2000"},
    {2000, 0, 12, 21, "13:38:44", "December solstice 2000"},
    {2004, 1, 3, 20, "06:49:51", "March equinox 2004"},
    {2004, 2, 6, 21, "00:57:54", "June solstice 2004"},
    {2004, 3, 9, 22, "16:31:05", "September equinox 2004"},
    {2004, 0, 12, 21, "12:42:51", "December solstice 2004"},
    {3000, 1, 3, 20, "17:28:14", "March equinox 3000, the last year of the range"},
    {1962, 2, 6, 21, "21:25:08", "Meeus example 27.a (JDE 2437837.39245 taken as UT)"},
};

}  // namespace

TEST(SeasonStart, WorkedMoments) {
    TZoneGuard Zone("UTC0");
    for (const auto& c : SeasonCases) {
        SCOPED_TRACE(c.Source);
        const TDateTime Day = EncodeDate(c.Year, c.M, c.D);
        EXPECT_NEAR(SecondsAfter(Day, SeasonStart(c.Year, c.Event)), ClockSeconds(c.Time), 1.0);
    }
}

TEST(SeasonStart, RangeOfTheAlgorithm) {
    TZoneGuard Zone("UTC0");
    struct TCase {
        int Year;
        bool Throws;
        const char* Source;
    };
    const TCase Cases[] = {
        {3001, true, "one year past the end"}, {-1001, true, "one year before the start"},
        {3000, false, "the last year"},        {-1000, false, "the first year"},
        {2147483647, true, "far beyond"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Source);
        for (std::uint8_t Event = 0; Event < 4; ++Event) {
            if (c.Throws) {
                try {
                    SeasonStart(c.Year, Event);
                    ADD_FAILURE() << "no E_OutOfAlgorithRange";
                } catch (const E_OutOfAlgorithRange& e) {
                    EXPECT_STREQ(e.what(), "Out of range of the algorithm");
                }
            } else {
                EXPECT_NO_THROW(SeasonStart(c.Year, Event));
            }
        }
    }
}

TEST(SeasonStart, ErrorIsARuntimeError) {
    try {
        SeasonStart(-5000, 1);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Out of range of the algorithm");
    }
}

TEST(SeasonStart, EventsBeforeTheReformGiveTheOrigin) {
    TZoneGuard Zone("UTC0");
    struct TCase {
        int Year;
        std::uint8_t Event;
        const char* Source;
    };
    const TCase Cases[] = {
        {500, 1, "a year below 1000"},
        {-1000, 0, "the first year of the range"},
        {999, 2, "the last year below 1000"},
        {1000, 1, "a year of the table before the reform"},
        {1582, 3, "September equinox 1582, before 15 October"},
        {2004, 4, "an event code above 3"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Source);
        EXPECT_EQ(SeasonStart(c.Year, c.Event), 0);
    }
    // Pinned: this code's moment of the December solstice 1582, after the reform.
    EXPECT_NEAR(SeasonStart(1582, 0), -115789.9196, 5e-5) << "December solstice 1582";
}

TEST(SeasonStart, LocalTimeOfTheComputer) {
    const TDateTime Universal = [] {
        TZoneGuard Zone("UTC0");
        return SeasonStart(2004, 1);
    }();
    TZoneGuard East("CET-1");  // bias -60
    EXPECT_EQ(SeasonStart(2004, 1), Universal + 60 / 1440.0);
    EXPECT_EQ(SeasonStart(500, 1), 1 / 24.0) << "30 December 1899, 01:00";
    EXPECT_EQ(SeasonStart(2004, 4), SeasonStart(500, 1));
    TZoneGuard WestSummer("EST5EDT,0/-24,J365/48");  // bias 240
    EXPECT_EQ(SeasonStart(2004, 1), Universal - 240 / 1440.0);
}
