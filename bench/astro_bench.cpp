// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the astronomy library, and of one day's data of the month calendar against the
// cost of the sines and cosines it cannot avoid (the "trig floor").

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

#include "OneDaysData.h"
#include "TimeFunc.h"

using namespace TimeFunc;

namespace {

const TDateTime Day = DateUtils::EncodeDate(2004, 6, 21);
const TDateTime SelectedDate = Day + 0.5;
constexpr long double Latitude = 59.33L;
constexpr long double Longitude = -18.07L;
constexpr double TimeOffset = 2;  // hours

void BM_SunPosition(benchmark::State& State) {
    TBodyPosition P;
    for (auto _ : State) {
        SunPosition(P, Day);
        benchmark::DoNotOptimize(P);
    }
}
BENCHMARK(BM_SunPosition);

void BM_MoonPosition(benchmark::State& State) {
    TBodyPosition P;
    for (auto _ : State) {
        MoonPosition(P, Day);
        benchmark::DoNotOptimize(P);
    }
}
BENCHMARK(BM_MoonPosition);

void BM_MoonTopocentric(benchmark::State& State) {
    TBodyPosition Geocentric;
    MoonPosition(Geocentric, Day);
    for (auto _ : State) {
        TBodyPosition P = Geocentric;
        MoonTopocentric(P, Day, Latitude, Longitude, 0);
        benchmark::DoNotOptimize(P);
    }
}
BENCHMARK(BM_MoonTopocentric);

void BM_MoonIlluminatedFraction(benchmark::State& State) {
    for (auto _ : State) benchmark::DoNotOptimize(MoonIlluminatedFraction(Day));
}
BENCHMARK(BM_MoonIlluminatedFraction);

void BM_CalcMoonRise(benchmark::State& State) {
    for (auto _ : State) benchmark::DoNotOptimize(CalcMoonRise(Day, Latitude, Longitude));
}
BENCHMARK(BM_CalcMoonRise);

void BM_SeasonStart(benchmark::State& State) {
    for (auto _ : State) benchmark::DoNotOptimize(SeasonStart(2004, 1));
}
BENCHMARK(BM_SeasonStart);

// Everything the window shows for one day, computed afresh.
void BM_OneDaysData(benchmark::State& State) {
    const DayModel::TPlace Place{static_cast<float>(Latitude), static_cast<float>(Longitude)};
    for (auto _ : State)
        OneDaysData::Compute(SelectedDate, Place, DayModel::TUtcOffset{TimeOffset},
                             [](auto Value) { benchmark::DoNotOptimize(Value); });
}
BENCHMARK(BM_OneDaysData)->Unit(benchmark::kMicrosecond);

// The true phase instants of one month (the month of Day), against one day's data above.
void BM_MoonPhaseInstants(benchmark::State& State) {
    for (auto _ : State) benchmark::DoNotOptimize(MoonPhaseInstants(2004, 6));
}
BENCHMARK(BM_MoonPhaseInstants)->Unit(benchmark::kMicrosecond);

// The same numbers of sinl and cosl calls as one day's figures, on angles spread over the range
// the degree routines hand them (0 to 2 pi after the reduction), and nothing else.
void BM_TrigFloor(benchmark::State& State) {
    std::mt19937 Random(2004);
    std::uniform_real_distribution<double> Spread(0, 2 * std::numbers::pi);
    std::vector<long double> Angles(OneDaysData::Sines + OneDaysData::Cosines);
    for (auto& a : Angles) a = Spread(Random);
    for (auto _ : State) {
        long double Sum = 0;
        for (int i = 0; i < OneDaysData::Sines; ++i) Sum += std::sin(Angles[i]);
        for (int i = 0; i < OneDaysData::Cosines; ++i)
            Sum += std::cos(Angles[OneDaysData::Sines + i]);
        benchmark::DoNotOptimize(Sum);
    }
}
BENCHMARK(BM_TrigFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
