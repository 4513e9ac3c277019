// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Timer.h"

namespace {

// Timer events never arrive early by more than the platform's rounding (the component uses
// Qt's precise timers, which keep to the millisecond); late arrival is what a busy machine
// causes. So every bound that tells a kept period from a restarted one
// is an early bound of the other outcome: a tick or a poke delayed by a stall of several
// hundred milliseconds cannot cross it.
constexpr qint64 EarlyMs = 15;

constexpr int Period = 1000;  // ms; the poke comes half-way through the first period
constexpr int PokeAt = Period / 2;

struct TPokeCase {
    const char* Name;
    std::function<void(TTimer&)> Poke;
    int PeriodAfterPoke;  // the period the timer runs with after the poke
    bool KeepsPeriod;     // true: the first tick stays at Period; false: a full new period
    const char* Why;
};

const TPokeCase PokeCases[] = {
    {"OnWhileOn", [](TTimer& T) { T.SetEnabled(true); }, Period, true,
     "switching on a timer that is on keeps its period"},
    {"SameInterval", [](TTimer& T) { T.SetInterval(Period); }, Period, true,
     "the interval it already has keeps its period"},
    {"NewInterval", [](TTimer& T) { T.SetInterval(Period + 200); }, Period + 200, false,
     "a changed interval starts a full period of the new length"},
    {"OnFromOff",
     [](TTimer& T) {
         T.SetEnabled(false);
         T.SetEnabled(true);
     },
     Period, false, "switching on from off starts a full period"},
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const TPokeCase& C, std::ostream* Out) { *Out << C.Name; }

class TTimerPoke : public ::testing::TestWithParam<TPokeCase> {};

}  // namespace

TEST_P(TTimerPoke, FirstTick) {
    const TPokeCase& C = GetParam();
    SCOPED_TRACE(C.Why);
    TTimer Timer;
    Timer.SetEnabled(false);
    Timer.SetInterval(Period);

    QEventLoop Loop;
    QElapsedTimer Clock;
    qint64 Poked = -1, Ticked = -1;
    Timer.OnTimer = [&](QObject* Sender) {
        EXPECT_EQ(Sender, &Timer);
        Ticked = Clock.elapsed();
        Loop.quit();
    };
    QTimer Poker;
    Poker.setTimerType(Qt::PreciseTimer);
    Poker.setSingleShot(true);
    QObject::connect(&Poker, &QTimer::timeout, [&] {
        Poked = Clock.elapsed();
        C.Poke(Timer);
    });
    QTimer::singleShot(5 * Period, &Loop, &QEventLoop::quit);

    Clock.start();
    Timer.SetEnabled(true);
    Poker.start(PokeAt);
    Loop.exec();

    ASSERT_GE(Poked, 0);
    ASSERT_GE(Ticked, 0) << "no tick within " << 5 * Period << " ms";
    if (C.KeepsPeriod) {
        EXPECT_GE(Ticked, Period - EarlyMs);
        // A restart could not tick before Poked + Period - EarlyMs; the kept period ticks
        // about Period - PokeAt before that.
        EXPECT_LT(Ticked, Poked + C.PeriodAfterPoke - EarlyMs)
            << "the poke restarted the period (poke at " << Poked << " ms)";
    } else {
        EXPECT_GE(Ticked, Poked + C.PeriodAfterPoke - EarlyMs)
            << "the tick kept the old period (poke at " << Poked << " ms)";
    }
}

INSTANTIATE_TEST_SUITE_P(Timer, TTimerPoke, ::testing::ValuesIn(PokeCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(Timer, RunsOnlyWhenOnWithAnInterval) {
    TTimer Timer;
    EXPECT_TRUE(Timer.Enabled());  // the toolkit's design defaults
    EXPECT_EQ(Timer.Interval(), 1000);

    int Ticks = 0;
    Timer.OnTimer = [&](QObject*) { ++Ticks; };
    QEventLoop Loop;
    auto RunFor = [&](int Ms) {
        QTimer::singleShot(Ms, &Loop, &QEventLoop::quit);
        Loop.exec();
    };

    Timer.SetInterval(0);  // on, but without an interval
    RunFor(300);
    EXPECT_EQ(Ticks, 0) << "an interval of 0 must not tick";

    Timer.SetInterval(40);
    RunFor(600);
    EXPECT_GE(Ticks, 2) << "on with 40 ms must tick";

    Timer.SetEnabled(false);
    const int AtOff = Ticks;
    RunFor(300);
    EXPECT_EQ(Ticks, AtOff) << "a timer switched off must not tick";

    Timer.SetInterval(50);  // a new interval while off does not switch it on
    RunFor(300);
    EXPECT_EQ(Ticks, AtOff);
}

// The marker blink changes its own interval in every tick: each new interval counts from
// the tick that set it. The two lengths lie far apart, so a late tick cannot pass for the
// other length.
TEST(Timer, IntervalChangedInsideATick) {
    constexpr int Short = 300, Long = 1000;
    TTimer Timer;
    Timer.SetEnabled(false);
    Timer.SetInterval(Short);
    QEventLoop Loop;
    QElapsedTimer Clock;
    std::vector<qint64> Ticks;
    Timer.OnTimer = [&](QObject*) {
        Ticks.push_back(Clock.elapsed());
        Timer.SetInterval(Timer.Interval() == Short ? Long : Short);
        if (Ticks.size() == 3) Loop.quit();
    };
    QTimer::singleShot(8000, &Loop, &QEventLoop::quit);
    Clock.start();
    Timer.SetEnabled(true);
    Loop.exec();
    ASSERT_EQ(Ticks.size(), 3u);
    EXPECT_GE(Ticks[0], Short - EarlyMs);
    EXPECT_GE(Ticks[1] - Ticks[0], Long - EarlyMs)
        << "the long interval set in the first tick counts from that tick";
    EXPECT_GE(Ticks[2] - Ticks[1], Short - EarlyMs);
    EXPECT_LT(Ticks[2] - Ticks[1], Long - EarlyMs) << "the short period after a long one";
}
