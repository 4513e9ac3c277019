// SPDX-License-Identifier: GPL-3.0-or-later
// UpdateCalendar with its astronomy and holidays on (the construction defaults): a fresh
// day, the same day again, and the calls one month change of the main window makes (the
// month write runs UpdateCalendar with offset 0, the window's change handler runs it with
// its offset inside OnChange, and once more after); the calendar computes the Moon's trend
// only when it is read, which these never do. Then the day's whole astronomy, trend included,
// through DayAstro's cache without the widget: a new day, and the next day.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "DayAstro.h"
#include "LocalDay.h"
#include "VXCal.h"

namespace {

void EnsureApplication() { BenchSupport::EnsureApplication("calendar_bench"); }

constexpr double WindowTimeOffset = 2;  // a zone one hour east with summer time

void PlaceObserver(TVXCalendar& Cal) {
    Cal.SetLatitude(59.33f);
    Cal.SetLongitude(-18.07f);
    Cal.SetSelectedDate(DateUtils::EncodeDate(2009, 2, 10) + 0.4375);
}

// A new day on every call: the whole astronomy of the day is computed.
void BM_UpdateCalendarNewInputs(benchmark::State& State) {
    EnsureApplication();
    TVXCalendar Cal;
    PlaceObserver(Cal);
    const TDateTime Days[2] = {DateUtils::EncodeDate(2009, 2, 11) + 0.4375,
                               DateUtils::EncodeDate(2009, 2, 12) + 0.4375};
    int i = 0;
    for (auto _ : State) {
        Cal.SetSelectedDate(Days[i]);  // stores the date and runs UpdateCalendar once
        i ^= 1;
        benchmark::DoNotOptimize(Cal.MoonIllumination());
    }
}
BENCHMARK(BM_UpdateCalendarNewInputs)->Unit(benchmark::kMicrosecond);

// The same day and place again, with the window's offset.
void BM_UpdateCalendarSameInputs(benchmark::State& State) {
    EnsureApplication();
    TVXCalendar Cal;
    PlaceObserver(Cal);
    for (auto _ : State) {
        Cal.UpdateCalendar(WindowTimeOffset);
        benchmark::DoNotOptimize(Cal.MoonIllumination());
    }
}
BENCHMARK(BM_UpdateCalendarSameInputs)->Unit(benchmark::kMicrosecond);

// One month change as the window makes it: Month write (UpdateCalendar with 0, then OnChange
// runs UpdateCalendar with the offset), then the window's change handler once more.
void BM_MonthChange(benchmark::State& State) {
    EnsureApplication();
    TVXCalendar Cal;
    PlaceObserver(Cal);
    Cal.OnChange = [&Cal](QObject*) { Cal.UpdateCalendar(WindowTimeOffset); };
    int Month = 3;
    for (auto _ : State) {
        Cal.SetMonth(Month);
        Cal.UpdateCalendar(WindowTimeOffset);
        Month = Month == 3 ? 4 : 3;
        benchmark::DoNotOptimize(Cal.MoonIllumination());
    }
}
BENCHMARK(BM_MonthChange)->Unit(benchmark::kMicrosecond);

// The day's astronomy through the caches, asked for with the offsets of one month change of
// the window (0 from the month write, then the window's offset twice), a day DaysPerStep
// days on from the one before on every iteration.
void DayAstroSteps(benchmark::State& State, double DaysPerStep) {
    DayAstro::TDayAstroCache Cache;
    DayModel::TEventCache Events;
    TDateTime Day = DateUtils::EncodeDate(2009, 2, 11) + 0.4375;
    for (auto _ : State) {
        for (double Offset : {0.0, WindowTimeOffset, WindowTimeOffset}) {
            const DayModel::TUtcOffset t{Offset};
            benchmark::DoNotOptimize(Cache.Moon(Day, t.Days()));
            benchmark::DoNotOptimize(Cache.Sun(Day));
            benchmark::DoNotOptimize(Events.LocalDayEvents(Day, {59.33f, -18.07f}, t));
        }
        Day += DaysPerStep;
    }
}

// A new day for the cache on every iteration: ten days on, so that none of its three days of
// hourly fractions is kept.
void BM_DayAstroNewDay(benchmark::State& State) { DayAstroSteps(State, 10); }
BENCHMARK(BM_DayAstroNewDay)->Unit(benchmark::kMicrosecond);

// The next day on every iteration: two of its three days of hourly fractions are kept from
// the day before.
void BM_DayAstroNextDay(benchmark::State& State) { DayAstroSteps(State, 1); }
BENCHMARK(BM_DayAstroNextDay)->Unit(benchmark::kMicrosecond);

}  // namespace
