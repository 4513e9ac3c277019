// SPDX-License-Identifier: GPL-3.0-or-later
// The rise, transit and set times of the local day: published times, the day the window's
// offset makes, the days on which the method has no event of a kind, events at local
// midnight, and the kept universal days being the bits of a fresh computation.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "DateUtils.h"
#include "LocalDay.h"
#include "TimeFunc.h"

using DateUtils::EncodeDate;
using namespace DayModel;

namespace {

// Degrees north and east, as people write them; the calendar's west-positive place.
TPlace At(double North, double East) {
    return {static_cast<float>(North), static_cast<float>(-East)};
}

TLocalEvents Fresh(TDateTime Instant, const TPlace& Place, double Hours) {
    TEventCache Cache;
    return Cache.LocalDayEvents(Instant, Place, TUtcOffset{Hours});
}

double MinutesOfDay(TDateTime Local) { return (Local - std::floor(Local)) * 1440.0; }

// The Sun's altitude in degrees, from the library's position and sidereal time (Meeus
// ch. 12 and 13), independently of the rise and set method.
double SunAltitude(TDateTime Universal, const TPlace& Place) {
    TBodyPosition P;
    TimeFunc::SunPosition(P, Universal);
    const long double H = TimeFunc::SiderealTime(Universal) - Place.Longitude - P.RightAscension;
    return static_cast<double>(TimeFunc::ArcSinD(
        TimeFunc::SinD(Place.Latitude) * TimeFunc::SinD(P.Declination) +
        TimeFunc::CosD(Place.Latitude) * TimeFunc::CosD(P.Declination) * TimeFunc::CosD(H)));
}

}  // namespace

// Published sun times (rounded to the minute, as almanacs give them) and the method's own
// worked Moon times, in local time: the rise is the morning's and the set the evening's,
// each on the day asked for.
TEST(LocalDay, PublishedTimes) {
    struct TCase {
        const char* Where;
        TPlace Place;
        double Hours;
        int Y, M, D;
        TEvent Kind;
        int H, Min;
        double ToleranceMin;
    };
    const TCase Cases[] = {
        {"New York, winter solstice: sunrise", At(40.71, -74.01), -5, 2026, 12, 21, evSunRise, 7,
         17, 2},
        {"New York: sunset", At(40.71, -74.01), -5, 2026, 12, 21, evSunSet, 16, 32, 2},
        {"New York: moon transit of the 21st, not of the evening before", At(40.71, -74.01), -5,
         2026, 12, 21, evMoonTransit, 21, 53, 3},
        {"London, midsummer: sunrise", At(51.51, -0.13), 1, 2004, 6, 21, evSunRise, 4, 43, 2},
        {"London: sunset", At(51.51, -0.13), 1, 2004, 6, 21, evSunSet, 21, 21, 2},
        {"Stockholm, midsummer: sunrise", At(59.33, 18.07), 2, 2004, 6, 21, evSunRise, 3, 31, 2},
        {"Stockholm: sunset", At(59.33, 18.07), 2, 2004, 6, 21, evSunSet, 22, 8, 2},
        {"Stockholm: moon rise", At(59.33, 18.07), 2, 2004, 6, 21, evMoonRise, 6, 32, 1},
        // The universal 21st's set, 22:35 UT, is the 22nd in local time: the 21st's is the
        // universal 20th's.
        {"Stockholm: moon set", At(59.33, 18.07), 2, 2004, 6, 21, evMoonSet, 0, 23, 2},
        {"Sydney, summer time: sunrise", At(-33.87, 151.21), 11, 2024, 12, 21, evSunRise, 5, 41, 2},
        {"Sydney: sunset", At(-33.87, 151.21), 11, 2024, 12, 21, evSunSet, 20, 5, 2},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Where);
        const TDateTime Day = EncodeDate(c.Y, c.M, c.D);
        const std::optional<TDateTime> Local = Fresh(Day + 0.5, c.Place, c.Hours)[c.Kind];
        ASSERT_TRUE(Local.has_value());
        EXPECT_EQ(std::floor(*Local), Day);
        EXPECT_NEAR(MinutesOfDay(*Local), c.H * 60 + c.Min, c.ToleranceMin);
    }
}

// Across the offsets the controls give and latitudes to 65°, over a month of days: every
// time shown lies on the local day, the Sun's altitude at its rise and set is the method's
// -0.8333°, and the Sun has a rise (a set) exactly when its altitude crosses that line
// upwards (downwards) during the local day, seen by sampling every ten minutes.
TEST(LocalDay, AcrossOffsetsAndLatitudes) {
    const double Offsets[] = {-12, -9.5, -5, -3.5, -1, 0, 1, 2, 5.5, 5.75, 9, 12, 13, 13.5};
    const double Latitudes[] = {-65, -40, -10, 0, 35, 52, 65};
    int Shown = 0;
    for (const double Hours : Offsets)
        for (const double North : Latitudes) {
            const TPlace Place = At(North, Hours * 15 - 7.5);
            TEventCache Cache;
            for (int K = 0; K < 32; K += 3) {
                const TDateTime L = EncodeDate(2025, 3, 1) + K * 11;  // through the year
                SCOPED_TRACE(testing::Message()
                             << "offset " << Hours << ", latitude " << North << ", day " << L);
                const TLocalEvents E = Cache.LocalDayEvents(L + 0.4, Place, TUtcOffset{Hours});
                for (const auto& Event : E)
                    if (Event) {
                        EXPECT_EQ(std::floor(*Event), L);
                        ++Shown;
                    }
                // The Sun's crossings, sampled in universal time over the local day.
                const double t = Hours / 24;
                bool Up = false, Down = false;
                double Before = SunAltitude(L - t, Place);
                for (int S = 1; S <= 144; ++S) {
                    const double Now = SunAltitude(L - t + S / 144.0, Place);
                    Up = Up || (Before < -0.8333 && Now >= -0.8333);
                    Down = Down || (Before >= -0.8333 && Now < -0.8333);
                    Before = Now;
                }
                EXPECT_EQ(E[evSunRise].has_value(), Up);
                EXPECT_EQ(E[evSunSet].has_value(), Down);
                for (const TEvent Kind : {evSunRise, evSunSet})
                    if (E[Kind]) {
                        EXPECT_NEAR(SunAltitude(*E[Kind] - t, Place), -0.8333, 0.02);
                    }
                EXPECT_TRUE(E[evSunTransit].has_value()) << "the Sun culminates every day";
            }
        }
    EXPECT_GT(Shown, 4000);
}

// New York (-5 h) on 21 December 2026: the universal day's transit, 01:52 UT, is the evening
// of the 20th in local time and is not the 21st's; the 21st's lies on the next universal day.
TEST(LocalDay, AnEventOfTheUniversalDayOnTheLocalDayBeforeIsNotShown) {
    const TPlace NewYork = At(40.71, -74.01);
    const TDateTime Day = EncodeDate(2026, 12, 21);
    const TDateTime UniversalTransit =
        TimeFunc::CalcMoonTransit(Day + 0.5, NewYork.Latitude, NewYork.Longitude);
    ASSERT_EQ(std::floor(UniversalTransit), Day);
    ASSERT_LT(UniversalTransit - 5.0 / 24, Day) << "the 20th in local time";
    const std::optional<TDateTime> Shown = Fresh(Day + 0.5, NewYork, -5)[evMoonTransit];
    ASSERT_TRUE(Shown.has_value());
    EXPECT_EQ(std::floor(*Shown), Day);
    EXPECT_NEAR(*Shown + 5.0 / 24 - UniversalTransit, 1.04, 0.03) << "about a lunar day later";
}

// At offset 0 the local day is the universal day. On the one day of a lunation without a
// moonrise the method gives the next day's: the window shows "-" there, and the next day
// shows that rise as its own; the other days show the method's time unchanged.
TEST(LocalDay, TheDayWithoutAMoonriseShowsNoneAtOffsetZero) {
    const TPlace Place = At(59.0, 18.0);
    int NextDayDays = 0;
    for (TDateTime D = EncodeDate(2024, 1, 1); D < EncodeDate(2024, 3, 1); ++D) {
        SCOPED_TRACE(D);
        const TDateTime Method = TimeFunc::CalcMoonRise(D + 0.5, Place.Latitude, Place.Longitude);
        const std::optional<TDateTime> Shown = Fresh(D + 0.5, Place, 0)[evMoonRise];
        if (Method >= D + 1) {
            ++NextDayDays;
            EXPECT_FALSE(Shown.has_value());
            const std::optional<TDateTime> Next = Fresh(D + 1.5, Place, 0)[evMoonRise];
            ASSERT_TRUE(Next.has_value());
            // The method's estimate of one rise from the day before and from its own day
            // differ by minutes.
            EXPECT_NEAR(*Next, Method, 15.0 / 1440) << "the next day's own rise";
        } else if (Method >= D) {
            ASSERT_TRUE(Shown.has_value());
            EXPECT_EQ(std::bit_cast<std::uint64_t>(*Shown), std::bit_cast<std::uint64_t>(Method));
        }
    }
    EXPECT_GE(NextDayDays, 2) << "about one a lunation";
}

// Events within a minute of local midnight go with the day their local time falls in:
// found by searching, each is shown on its own day and on no other.
TEST(LocalDay, EventsAtLocalMidnightBelongToTheirOwnDay) {
    int Found = 0;
    for (const double Hours : {-7.0, 0.0, 3.5, 10.0})
        for (TDateTime D = EncodeDate(2023, 1, 1); D < EncodeDate(2023, 7, 1) && Found < 8; ++D) {
            const TPlace Place = At(45.0, Hours * 15);
            const TLocalEvents Today = Fresh(D + 0.5, Place, Hours);
            for (int K = 0; K < EventCount; ++K) {
                const std::optional<TDateTime>& E = Today[static_cast<std::size_t>(K)];
                if (!E) continue;
                const double Minutes = MinutesOfDay(*E);
                if (Minutes > 1 && Minutes < 1439) continue;
                SCOPED_TRACE(testing::Message() << "offset " << Hours << ", day " << D << ", event "
                                                << K << " at minute " << Minutes);
                ++Found;
                EXPECT_EQ(std::floor(*E), D);
                const TDateTime Other = Minutes <= 1 ? D - 1 : D + 1;
                const std::optional<TDateTime> There =
                    Fresh(Other + 0.5, Place, Hours)[static_cast<std::size_t>(K)];
                if (There) {
                    EXPECT_EQ(std::floor(*There), Other);
                    EXPECT_GT(std::fabs(*There - *E), 0.5) << "not the same event twice";
                }
            }
        }
    EXPECT_GE(Found, 3);
}

// Over consecutive local days every counted event of the method is shown once, on the local
// day its local time falls in: none lost at a day's edge, none shown twice.
TEST(LocalDay, ConsecutiveDaysShowEachCountedEventOnce) {
    for (const double Hours : {-5.0, 5.5, 13.5}) {
        SCOPED_TRACE(Hours);
        const TPlace Place = At(52.0, Hours * 15);
        const long double t = TUtcOffset{Hours}.Days();
        const TDateTime First = EncodeDate(2026, 10, 1), Last = EncodeDate(2026, 11, 30);
        TEventCache Cache;
        std::map<int, std::multiset<std::uint64_t>> Shown;  // kind -> local times' bits
        for (TDateTime L = First; L <= Last; ++L) {
            const TLocalEvents E = Cache.LocalDayEvents(L + 0.25, Place, TUtcOffset{Hours});
            for (int K = 0; K < EventCount; ++K)
                if (const auto& Event = E[static_cast<std::size_t>(K)])
                    Shown[K].insert(std::bit_cast<std::uint64_t>(*Event));
        }
        // Each universal day's counted events, straight from the method (one a day of a kind
        // but for the days without one), whose local time lies in the range.
        std::map<int, std::multiset<std::uint64_t>> Counted;
        for (TDateTime D = First - 1; D <= Last + 1; ++D) {
            TEventCache::TUniversalDay Day;
            const TDateTime x = D + 0.25;
            const long double Lat = Place.Latitude, Long = Place.Longitude;
            Day.Events = {
                TimeFunc::CalcMoonRise(x, Lat, Long),   TimeFunc::CalcMoonTransit(x, Lat, Long),
                TimeFunc::CalcMoonSet(x, Lat, Long),    TimeFunc::CalcSunRise(x, Lat, Long),
                TimeFunc::CalcSunTransit(x, Lat, Long), TimeFunc::CalcSunSet(x, Lat, Long)};
            for (int K = 0; K < EventCount; ++K) {
                if (!Counts(Day, D, static_cast<TEvent>(K))) continue;
                const auto Local =
                    static_cast<TDateTime>(Day.Events[static_cast<std::size_t>(K)] + t);
                if (std::floor(Local) >= First && std::floor(Local) <= Last)
                    Counted[K].insert(std::bit_cast<std::uint64_t>(Local));
            }
        }
        for (int K = 0; K < EventCount; ++K) EXPECT_EQ(Shown[K], Counted[K]) << "event " << K;
        EXPECT_GT(Counted[evMoonRise].size(), 50u);
    }
}

// The kept universal days give the bits of a fresh computation over a random walk of
// days, places and offsets, mostly to a neighbouring day as the arrow keys step.
TEST(LocalDay, KeptDaysAreTheBitsOfAFreshComputation) {
    std::mt19937 Random(16021);
    std::uniform_int_distribution<int> Kind(0, 9);
    std::uniform_int_distribution<int> Far(-3000, 3000);
    std::uniform_real_distribution<float> Latitude(-65.0f, 65.0f);
    std::uniform_real_distribution<float> Longitude(-180.0f, 180.0f);
    std::uniform_int_distribution<int> Zone(-24, 27);  // half hours, -12 .. +13.5
    TEventCache Cache;
    TDateTime Day = EncodeDate(1987, 3, 14) + 0.3;
    TPlace Place = At(59.33, 18.07);
    for (int Step = 0; Step < 80; ++Step) {
        const int k = Kind(Random);
        if (k < 6)
            Day += k < 3 ? 1 : -1;
        else if (k == 6)
            Day += Far(Random);
        else if (k == 7)
            Place.Latitude = Latitude(Random);
        else if (k == 8)
            Place.Longitude = Longitude(Random);
        const double Hours = Zone(Random) / 2.0;
        SCOPED_TRACE(testing::Message()
                     << "step " << Step << ", day " << Day << ", offset " << Hours);
        const TLocalEvents Kept = Cache.LocalDayEvents(Day, Place, TUtcOffset{Hours});
        const TLocalEvents New = Fresh(Day, Place, Hours);
        for (int K = 0; K < EventCount; ++K) {
            const auto& A = Kept[static_cast<std::size_t>(K)];
            const auto& B = New[static_cast<std::size_t>(K)];
            ASSERT_EQ(A.has_value(), B.has_value());
            if (A) {
                EXPECT_EQ(std::bit_cast<std::uint64_t>(*A), std::bit_cast<std::uint64_t>(*B));
            }
        }
    }
}
