// SPDX-License-Identifier: GPL-3.0-or-later
// What the Moon is doing at a moment: the eight phase names around each true instant in
// several offsets, the next principal phase and its local days away, and whether the Moon
// is up, against its altitude computed from the library's positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "DateUtils.h"
#include "MoonCrossings.h"
#include "MoonNow.h"
#include "TimeFunc.h"

using DateUtils::EncodeDate;
using namespace DayModel;

namespace {

constexpr double Minute = 1.0 / 1440;

TPhaseName Principal(TPhaseKind Kind) { return static_cast<TPhaseName>(2 * Kind); }

TEST(PhaseName, PrincipalOnTheLocalDayOfTheInstantAndTheStretchesBetween) {
    for (const double Hours : {-10.0, 0.0, 1.0, 5.5, 14.0})
        for (const TPhaseInstant& Instant : TimeFunc::MoonPhaseInstants(2026, 12)) {
            const TUtcOffset Offset{Hours};
            const TDateTime Day = std::floor(LocalInstant(Instant, Offset).LocalMinute);
            SCOPED_TRACE(std::to_string(Hours) + " h, " + PhaseKindName(Instant.Kind));
            const auto Before = static_cast<TPhaseName>((Principal(Instant.Kind) + 7) % 8);
            const auto After = static_cast<TPhaseName>((Principal(Instant.Kind) + 1) % 8);
            EXPECT_EQ(PhaseNameAt(Day - Minute, Offset), Before);
            EXPECT_EQ(PhaseNameAt(Day, Offset), Principal(Instant.Kind));
            EXPECT_EQ(PhaseNameAt(Day + 0.5, Offset), Principal(Instant.Kind));
            EXPECT_EQ(PhaseNameAt(Day + 1 - Minute, Offset), Principal(Instant.Kind));
            EXPECT_EQ(PhaseNameAt(Day + 1, Offset), After);
        }
}

TEST(PhaseName, Texts) {
    EXPECT_STREQ(PhaseNameText(pnWaxingGibbous), "waxing gibbous");
    EXPECT_STREQ(PhaseNameText(pnWaningCrescent), "waning crescent");
    EXPECT_STREQ(PhaseNameText(pnFullMoon), "full moon");
}

TEST(NextPhase, FirstInstantAfterTheMomentWithItsLocalDaysAway) {
    const TUtcOffset Offset{1};
    const std::vector<TPhaseInstant> Instants = TimeFunc::MoonPhaseInstants(2026, 12);
    const auto Found = std::find_if(Instants.begin(), Instants.end(),
                                    [](const TPhaseInstant& I) { return I.Kind == pkFullMoon; });
    ASSERT_NE(Found, Instants.end());
    const TPhaseInstant& Full = *Found;
    const TLocalInstant Local = LocalInstant(Full, Offset);
    struct TCase {
        double DaysBefore;
        int DaysAway;
    };
    // From noon three days before the instant's local day, noon the day before, and a
    // minute before the instant itself.
    const TDateTime Day = std::floor(Local.LocalMinute);
    for (const auto& [At, Away] :
         {std::pair{Day - 2.5, 3}, std::pair{Day - 0.5, 1}, std::pair{Local.Local - Minute, 0}}) {
        const auto Next = NextPrincipalPhase(At, Offset);
        ASSERT_TRUE(Next);
        EXPECT_EQ(Next->Instant.Kind, pkFullMoon);
        EXPECT_EQ(Next->Instant.Universal, Full.Instant);
        EXPECT_EQ(Next->DaysAway, Away);
    }
    // Just after the instant the next one is the last quarter.
    const auto After = NextPrincipalPhase(Local.Local + Minute, Offset);
    ASSERT_TRUE(After);
    EXPECT_EQ(After->Instant.Kind, pkLastQuarter);
}

TEST(MoonUp, AgreesWithTheMoonsAltitudeAndTheNextEventChangesIt) {
    // Every three hours over a lunation at two places; moments with the Moon within a degree
    // of the horizon are left out, and the altitude is looked at a quarter hour on either
    // side of the next event: the one-pass method's rise and set leave the Moon up to half
    // a degree off the horizon, several minutes where it rises slowly at a high latitude.
    const TUtcOffset Offset{1};
    for (const TPlace Place : {TPlace{59.33f, -18.07f}, TPlace{-33.9f, -18.4f}}) {
        TEventCache Cache;
        for (double H = 0; H < 30 * 24; H += 3) {
            const TDateTime At = EncodeDate(2026, 12, 1) + H / 24;
            const TMoonUp Up = MoonUpAt(At, Place, Offset, Cache);
            SCOPED_TRACE(std::to_string(Place.Latitude) + " " + std::to_string(H));
            const double Altitude =
                static_cast<double>(MoonAltitudeAboveHorizon(At, Place, Offset));
            if (std::fabs(Altitude) > 1) {
                EXPECT_EQ(Up.Up, Altitude > 0);
            }
            ASSERT_TRUE(Up.Next);
            EXPECT_GT(*Up.Next, At);
            EXPECT_LT(*Up.Next, At + 1.1);
            const auto Side = [&](double Shift) {
                return MoonAltitudeAboveHorizon(*Up.Next + Shift, Place, Offset) > 0;
            };
            EXPECT_EQ(Side(-15 * Minute), Up.Up);
            EXPECT_NE(Side(15 * Minute), Up.Up);
        }
    }
}

TEST(MoonNow, ChangesAtTheFirstOfEventMidnightAndInstant) {
    TDayCaches Caches;
    const TPlace Stockholm{59.33f, -18.07f};
    const TDateTime At = EncodeDate(2026, 12, 21) + 0.4;
    const TMoonNow Now = MoonNow(At, Stockholm, TUtcOffset{1}, Caches);
    ASSERT_TRUE(Now.Next);
    ASSERT_TRUE(Now.Moon.Next);
    EXPECT_EQ(Now.Name, PhaseNameAt(At, TUtcOffset{1}));
    EXPECT_EQ(Now.ChangesAt,
              std::min({std::floor(At) + 1, *Now.Moon.Next, Now.Next->Instant.Local}));
    EXPECT_GT(Now.ChangesAt, At);
    ASSERT_TRUE(Now.PercentLit);
    EXPECT_GE(*Now.PercentLit, 0);
    EXPECT_LE(*Now.PercentLit, 100);
}

}  // namespace
