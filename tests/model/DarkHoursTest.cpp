// SPDX-License-Identifier: GPL-3.0-or-later
// A night's astronomical night and dark hours: the Sun at -18 degrees at the night's ends
// and below it inside, the Moon below the horizon in the dark spans and above it in the
// rest of the night, no astronomical night in a high latitude's summer, and a night that is
// dark from noon to noon near the pole in winter.
#include <gtest/gtest.h>

#include <cmath>

#include "DarkHours.h"
#include "DateUtils.h"
#include "MoonCrossings.h"

using DateUtils::EncodeDate;
using namespace DayModel;

namespace {

constexpr double Minute = 1.0 / 1440;

double Sun(TDateTime Local, const TPlace& Place, const TUtcOffset& Offset) {
    return static_cast<double>(SunAltitude(Local, Place, Offset));
}

TEST(DarkHours, NightEndsAtMinusEighteenDegreesAndTheDarkSpansHaveTheMoonDown) {
    struct TCase {
        const char* Name;
        TPlace Place;
        double Hours;
    };
    const TCase Cases[] = {
        {"Stockholm", {59.33f, -18.07f}, 1},
        {"Madrid", {40.4f, 3.7f}, 1},
        {"Sydney", {-33.87f, -151.2f}, 10},
        {"Quito", {-0.2f, 78.5f}, -5},
    };
    for (const TCase& c : Cases)
        for (int Day = 1; Day <= 31; Day += 3) {
            const TDateTime Date = EncodeDate(2026, 12, Day) + 0.5;
            const TUtcOffset Offset{c.Hours};
            TEventCache Cache;
            const TDarkHours Dark = DarkHours(Date, c.Place, Offset, Cache);
            SCOPED_TRACE(std::string(c.Name) + " " + std::to_string(Day));
            ASSERT_EQ(Dark.Night.size(), 1u);
            const TSpan Night = Dark.Night[0];
            EXPECT_GT(Night.Start, Dark.From);
            EXPECT_LT(Night.End, Dark.To);
            EXPECT_NEAR(Sun(Night.Start, c.Place, Offset), -18, 0.05);
            EXPECT_NEAR(Sun(Night.End, c.Place, Offset), -18, 0.05);
            EXPECT_LT(Sun((Night.Start + Night.End) / 2, c.Place, Offset), -18);
            // Every quarter hour of the night: dark exactly where the Moon is down, away
            // from its rise and set (the one-pass method leaves the Moon up to about 1.5
            // degrees off the horizon at its rise and set).
            for (TDateTime T = Night.Start + Minute; T < Night.End; T += 15 * Minute) {
                const double Moon =
                    static_cast<double>(MoonAltitudeAboveHorizon(T, c.Place, Offset));
                if (std::fabs(Moon) < 3) continue;
                bool InDark = false;
                for (const TSpan& S : Dark.Dark) InDark = InDark || (S.Start <= T && T < S.End);
                EXPECT_EQ(InDark, Moon < 0) << T;
            }
            for (const TSpan& S : Dark.Dark) {
                EXPECT_LT(S.Start, S.End);
                EXPECT_GE(S.Start, Night.Start);
                EXPECT_LE(S.End, Night.End);
            }
        }
}

TEST(DarkHours, NoAstronomicalNightAtHighLatitudeInSummer) {
    // Stockholm and Oslo keep the Sun above -18 degrees all night from May to late July.
    for (const TPlace Place : {TPlace{59.33f, -18.07f}, TPlace{59.91f, -10.75f}})
        for (const int Day : {1, 15, 21, 30}) {
            TEventCache Cache;
            const TDarkHours Dark =
                DarkHours(EncodeDate(2026, 6, Day) + 0.5, Place, TUtcOffset{2}, Cache);
            EXPECT_TRUE(Dark.Night.empty()) << Day;
            EXPECT_TRUE(Dark.Dark.empty()) << Day;
        }
}

TEST(DarkHours, PolarNightIsDarkFromNoonToNoonAndPolarDayHasNoNight) {
    const TPlace NearPole{89.0f, 0.0f};
    TEventCache Cache;
    const TDarkHours Winter = DarkHours(EncodeDate(2026, 12, 21) + 0.5, NearPole, {}, Cache);
    ASSERT_EQ(Winter.Night.size(), 1u);
    EXPECT_EQ(Winter.Night[0].Start, Winter.From);
    EXPECT_EQ(Winter.Night[0].End, Winter.To);
    const TDarkHours Summer = DarkHours(EncodeDate(2026, 6, 21) + 0.5, NearPole, {}, Cache);
    EXPECT_TRUE(Summer.Night.empty());
}

}  // namespace
