// Speed of the astronomy library, and of one day's data of the month calendar against the
// cost of the sines and cosines it cannot avoid (the "trig floor").

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

#include "TimeFunc.h"

using namespace TimeFunc;

namespace {

const TDateTime Day = DateUtils::EncodeDate(2004, 6, 21);
const TDateTime SelectedDate = Day + 0.5;
constexpr long double Latitude = 59.33L;
constexpr long double Longitude = -18.07L;
constexpr double TimeOffset = 2;  // hours

// The sines and cosines one day's data takes; tests/astro/TrigCallCountTest.cpp counts them.
constexpr int DaySines = 17736;
constexpr int DayCosines = 12489;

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

// The lowest illuminated fraction over the 24 whole hours of a date's day, as the calendar
// takes it.
long double DailyMinPhase(TDateTime x) {
    const TDateTime D = std::floor(x);
    long double m = MoonIlluminatedFraction(D);
    for (int i = 1; i <= 23; ++i) {
        const long double v = MoonIlluminatedFraction(D + i / 24.0);
        if (m > v) m = v;
    }
    return m;
}

// Everything the calendar computes for one selected day with its astronomy on.
void BM_OneDaysData(benchmark::State& State) {
    const double t = TimeOffset / 24;
    for (auto _ : State) {
        benchmark::DoNotOptimize(MoonDistanceKm(SelectedDate));
        benchmark::DoNotOptimize(DailyMinPhase(SelectedDate - 1));
        benchmark::DoNotOptimize(DailyMinPhase(SelectedDate));
        benchmark::DoNotOptimize(DailyMinPhase(SelectedDate + 1));
        benchmark::DoNotOptimize(CalcMoonRise(SelectedDate, Latitude, Longitude) + t);
        benchmark::DoNotOptimize(CalcMoonSet(SelectedDate, Latitude, Longitude) + t);
        benchmark::DoNotOptimize(CalcMoonTransit(SelectedDate, Latitude, Longitude) + t);
        benchmark::DoNotOptimize(MoonIlluminatedFraction(std::floor(SelectedDate) + t));
        benchmark::DoNotOptimize(SunDistanceAU(SelectedDate) * 149597869);
        benchmark::DoNotOptimize(CalcSunRise(SelectedDate, Latitude, Longitude) + t);
        benchmark::DoNotOptimize(CalcSunSet(SelectedDate, Latitude, Longitude) + t);
        benchmark::DoNotOptimize(CalcSunTransit(SelectedDate, Latitude, Longitude) + t);
    }
}
BENCHMARK(BM_OneDaysData)->Unit(benchmark::kMicrosecond);

// The same numbers of sinl and cosl calls as one day's data, on angles spread over the range
// the degree routines hand them (0 to 2 pi after the reduction), and nothing else.
void BM_TrigFloor(benchmark::State& State) {
    std::mt19937 Random(2004);
    std::uniform_real_distribution<double> Spread(0, 2 * std::numbers::pi);
    std::vector<long double> Angles(DaySines + DayCosines);
    for (auto& a : Angles) a = Spread(Random);
    for (auto _ : State) {
        long double Sum = 0;
        for (int i = 0; i < DaySines; ++i) Sum += std::sin(Angles[i]);
        for (int i = 0; i < DayCosines; ++i) Sum += std::cos(Angles[DaySines + i]);
        benchmark::DoNotOptimize(Sum);
    }
}
BENCHMARK(BM_TrigFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
