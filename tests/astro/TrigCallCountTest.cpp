// SPDX-License-Identifier: GPL-3.0-or-later
// How many sines and cosines each routine takes. The benchmark's "trig floor" makes the same
// number of calls as one day's figures; these counts keep it honest. The counts
// are this code's, pinned, each spelt out from the terms and steps of its routine. The test
// program is linked with --wrap for sinl, cosl and sincosl (the compiler merges a sine and a
// cosine of the same angle into one sincosl, counted here as one of each).

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>

#include "OneDaysData.h"
#include "TimeFunc.h"

extern "C" {
long double __real_sinl(long double);
long double __real_cosl(long double);
void __real_sincosl(long double, long double*, long double*);
}

namespace {

struct TTrigCount {
    long Sin = 0, Cos = 0;
};
TTrigCount Calls;

}  // namespace

extern "C" {
long double __wrap_sinl(long double x) {
    ++Calls.Sin;
    return __real_sinl(x);
}
long double __wrap_cosl(long double x) {
    ++Calls.Cos;
    return __real_cosl(x);
}
void __wrap_sincosl(long double x, long double* s, long double* c) {
    ++Calls.Sin;
    ++Calls.Cos;
    __real_sincosl(x, s, c);
}
}

namespace {

template <typename F>
TTrigCount Count(F&& Work) {
    Calls = {};
    // The compiler takes sinl and cosl for the library's, which touch no memory of ours, and
    // may keep Calls in registers across an inlined call of them: the fences make it store
    // and load Calls around the work.
    std::atomic_signal_fence(std::memory_order_seq_cst);
    Work();
    std::atomic_signal_fence(std::memory_order_seq_cst);
    return Calls;
}

using namespace TimeFunc;
const TDateTime Day = DateUtils::EncodeDate(2004, 6, 21);
constexpr long double Lat = 59.33L, Long = -18.07L;

}  // namespace

TEST(TrigCallCount, PerRoutine) {
    struct TCase {
        const char* Routine;
        long Sin, Cos;
        TTrigCount Counted;
    };
    TBodyPosition P;
    MoonPosition(P, Day);
    const TBodyPosition Moon = P;
    // Through volatile storage: an inline SinD of a constant may be evaluated at compile time,
    // and one whose result is not used left out.
    volatile long double Angle = 1234.5L, Result = 0;
    const TCase Cases[] = {
        {"SinD", 1, 0, Count([&] { Result = SinD(Angle); })},
        {"CosD", 0, 1, Count([&] { Result = CosD(Angle); })},
        {"TanD", 1, 1, Count([&] { Result = TanD(Angle); })},
        // 31 nutation terms, then the equatorial place (TanD once).
        {"EclipticToEquatorial", 31 + 6, 31 + 5, Count([&] { EclipticToEquatorial(P, Day); })},
        {"SunPosition", 4 + 37, 1 + 36, Count([&] { SunPosition(P, Day); })},
        // 60 distance terms, 60 + 3 longitude terms, 60 + 6 latitude terms.
        {"MoonPosition", 129 + 37, 60 + 36, Count([&] { MoonPosition(P, Day); })},
        {"MoonDistanceKm", 0, 60, Count([] { MoonDistanceKm(Day); })},
        // The sine of the Sun's parallax is taken once, at start-up; the distance is the
        // geocentric place's.
        {"MoonTopocentric", 6, 8, Count([&] {
             P = Moon;
             MoonTopocentric(P, Day, Lat, Long, 0);
         })},
        {"LunarPhaseAngle", 41 + 166 + 1, 37 + 96 + 3, Count([] { LunarPhaseAngle(Day); })},
        {"MoonIlluminatedFraction", 208, 137, Count([] { MoonIlluminatedFraction(Day); })},
        {"SunDistanceAU", 41, 37, Count([] { SunDistanceAU(Day); })},
        // Three days of positions (the Moon's topocentric, plus one more for the parallax at
        // the requested moment), cos H0, then the three corrections, of which rise and set
        // take one sine and two cosines more.
        {"CalcSunRise", 3 * 41 + 3 + 3 * 2 + 2 * 1, 3 * 37 + 2 + 3 * 3 + 2 * 2,
         Count([] { CalcSunRise(Day, Lat, Long); })},
        {"CalcMoonRise", 4 * (166 + 6) + 3 + 3 * 2 + 2 * 1, 4 * (96 + 8) + 2 + 3 * 3 + 2 * 2,
         Count([] { CalcMoonRise(Day, Lat, Long); })},
        {"SeasonStart", 0, 26, Count([] { SeasonStart(2004, 1, 0); })},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Routine);
        EXPECT_EQ(c.Counted.Sin, c.Sin);
        EXPECT_EQ(c.Counted.Cos, c.Cos);
    }
}

TEST(TrigCallCount, OneDaysFiguresMatchTheBenchmarksFloor) {
    // bench/astro_bench.cpp makes these numbers of sinl and cosl calls in its trig floor.
    const TTrigCount Counted = Count([] {
        OneDaysData::Compute(Day + 0.5, {59.33f, -18.07f}, DayModel::TUtcOffset{2},
                             [](const auto& Value) {
                                 volatile bool Sink = sizeof Value > 0;
                                 (void)Sink;
                             });
    });
    // The phase search's calls depend on how fast each crossing converges: counted, not
    // spelt out. The local day at +2 h touches two universal days.
    const TTrigCount Instants = Count([] {
        for (const int Month : {5, 6, 7}) MoonPhaseInstants(2004, Month);
    });
    // One illuminated fraction, the Moon's distance, three Moon and three Sun events on each
    // of the two days, the instants of June and its neighbours.
    EXPECT_EQ(Counted.Sin, 208 + 2 * (3 * 699 + 3 * 134) + Instants.Sin);
    EXPECT_EQ(Counted.Cos, 137 + 60 + 2 * (3 * 431 + 3 * 126) + Instants.Cos);
    EXPECT_EQ(Counted.Sin, OneDaysData::Sines);
    EXPECT_EQ(Counted.Cos, OneDaysData::Cosines);
}
