// SPDX-License-Identifier: GPL-3.0-or-later
#include "DayAstro.h"

#include <bit>
#include <cmath>

#include "TimeFunc.h"

namespace DayAstro {
namespace {

// Hour i of day D, as the daily minimum samples it.
TDateTime HourOfDay(TDateTime D, int i) { return static_cast<TDateTime>(D + i / 24.0L); }

// 00:00 of the day Date falls in, plus the offset: where the illuminated fraction is taken.
TDateTime IlluminationInstant(TDateTime Date, long double t) {
    return static_cast<TDateTime>(std::floor(Date) + t);
}

long double SunDistanceKm(TDateTime Date) {
    return TimeFunc::SunDistanceAU(Date) * TimeFunc::KmPerAU;
}

}  // namespace

long double DailyMinPhase(TDateTime Date, std::array<long double, 24>* Samples) {
    const TDateTime D = std::floor(Date);
    long double m = TimeFunc::MoonIlluminatedFraction(D);
    if (Samples) (*Samples)[0] = m;
    for (int i = 1; i <= 23; ++i) {
        const long double v = TimeFunc::MoonIlluminatedFraction(HourOfDay(D, i));
        if (Samples) (*Samples)[static_cast<std::size_t>(i)] = v;
        if (m > v) m = v;
    }
    return m;
}

std::uint8_t MoonTrendOf(long double Yesterday, long double Today, long double Tomorrow) {
    if (Yesterday > Today) return Tomorrow > Today ? 0 : 3;
    return Tomorrow >= Today ? 1 : 2;
}

TMoonData MoonData(TDateTime Date, long double t) {
    TMoonData M;
    M.Distance = TimeFunc::MoonDistanceKm(Date);
    M.Trend = MoonTrendOf(DailyMinPhase(Date - 1), DailyMinPhase(Date), DailyMinPhase(Date + 1));
    M.Illumination = TimeFunc::MoonIlluminatedFraction(IlluminationInstant(Date, t));
    return M;
}

TSunData SunData(TDateTime Date) { return {SunDistanceKm(Date)}; }

void TDayAstroCache::Select(TDateTime Date) {
    const auto DateBits = std::bit_cast<std::uint64_t>(Date);
    if (DateBits == FInstant.DateBits) return;
    FInstant = TInstantDistances{};
    FInstant.DateBits = DateBits;
}

// DailyMinPhase floors its date first, so the whole day alone is the key; the oldest kept
// day makes room for a new one.
const TDayAstroCache::TDayFractions& TDayAstroCache::DayOf(TDateTime Date) {
    const TDateTime D = std::floor(Date);
    const auto DayBits = std::bit_cast<std::uint64_t>(D);
    for (const TDayFractions& Kept : FDays)
        if (Kept.Valid && Kept.DayBits == DayBits) return Kept;
    TDayFractions& New = FDays[FNextDay];
    FNextDay = (FNextDay + 1) % KeptDays;
    New.Minimum = DailyMinPhase(D, &New.Samples);
    New.DayBits = DayBits;
    New.Valid = true;
    return New;
}

long double TDayAstroCache::DailyMin(TDateTime Date) { return DayOf(Date).Minimum; }

std::uint8_t TDayAstroCache::Trend(TDateTime Date) {
    const long double y = DailyMin(Date - 1);
    const long double d = DailyMin(Date);
    const long double n = DailyMin(Date + 1);
    return MoonTrendOf(y, d, n);
}

// From the hourly samples of a kept day when Instant is one of its hours, else from the
// last instant asked for when it is that one.
long double TDayAstroCache::IlluminationAt(TDateTime Instant) {
    const TDateTime Day = std::floor(Instant);
    const auto DayBits = std::bit_cast<std::uint64_t>(Day);
    for (const TDayFractions& Kept : FDays) {
        if (!Kept.Valid || Kept.DayBits != DayBits) continue;
        for (int i = 0; i < 24; ++i)
            if (HourOfDay(Day, i) == Instant) return Kept.Samples[static_cast<std::size_t>(i)];
    }
    if (FHasLastIllumination && FLastIlluminationInstant == Instant) return FLastIllumination;
    const long double Result = TimeFunc::MoonIlluminatedFraction(Instant);
    FHasLastIllumination = true;
    FLastIlluminationInstant = Instant;
    FLastIllumination = Result;
    return Result;
}

TMoonData TDayAstroCache::MoonWithoutTrend(TDateTime Date, long double t) {
    Select(Date);
    if (!FInstant.MoonDone) {
        FInstant.Moon = TimeFunc::MoonDistanceKm(Date);
        FInstant.MoonDone = true;
    }
    TMoonData M;
    M.Distance = FInstant.Moon;
    M.Illumination = IlluminationAt(IlluminationInstant(Date, t));
    return M;
}

TMoonData TDayAstroCache::Moon(TDateTime Date, long double t) {
    // The day's own fractions first, so that an illumination at one of its hours comes from
    // them.
    const std::uint8_t DayTrend = Trend(Date);
    TMoonData M = MoonWithoutTrend(Date, t);
    M.Trend = DayTrend;
    return M;
}

TSunData TDayAstroCache::Sun(TDateTime Date) {
    Select(Date);
    if (!FInstant.SunDone) {
        FInstant.Sun = SunDistanceKm(Date);
        FInstant.SunDone = true;
    }
    return {FInstant.Sun};
}

}  // namespace DayAstro
