#include "DayAstro.h"

#include <bit>
#include <cmath>

#include "TimeFunc.h"

namespace DayAstro {
namespace {

// Hour i of day D, as the daily minimum samples it.
TDateTime HourOfDay(TDateTime D, int i) { return static_cast<TDateTime>(D + i / 24.0L); }

TDateTime Shifted(TDateTime Universal, long double t) {
    return static_cast<TDateTime>(Universal + t);
}

// 00:00 of the day Date falls in, plus the offset: where the illuminated fraction is taken.
TDateTime IlluminationInstant(TDateTime Date, long double t) {
    return static_cast<TDateTime>(std::floor(Date) + t);
}

// The Moon's distance and events, without the offset.
TMoonData MoonOfDay(TDateTime Date, long double Latitude, long double Longitude) {
    TMoonData M;
    M.Distance = TimeFunc::MoonDistanceKm(Date);
    M.Rise = TimeFunc::CalcMoonRise(Date, Latitude, Longitude);
    M.Set = TimeFunc::CalcMoonSet(Date, Latitude, Longitude);
    M.Transit = TimeFunc::CalcMoonTransit(Date, Latitude, Longitude);
    return M;
}

TSunData SunOfDay(TDateTime Date, long double Latitude, long double Longitude) {
    TSunData S;
    S.Distance = TimeFunc::SunDistanceAU(Date) * TimeFunc::KmPerAU;
    S.Rise = TimeFunc::CalcSunRise(Date, Latitude, Longitude);
    S.Set = TimeFunc::CalcSunSet(Date, Latitude, Longitude);
    S.Transit = TimeFunc::CalcSunTransit(Date, Latitude, Longitude);
    return S;
}

TMoonData WithOffset(TMoonData M, long double t) {
    M.Rise = Shifted(M.Rise, t);
    M.Set = Shifted(M.Set, t);
    M.Transit = Shifted(M.Transit, t);
    return M;
}

TSunData WithOffset(TSunData S, long double t) {
    S.Rise = Shifted(S.Rise, t);
    S.Set = Shifted(S.Set, t);
    S.Transit = Shifted(S.Transit, t);
    return S;
}

}  // namespace

long double OffsetDays(double TimeOffset) { return static_cast<long double>(TimeOffset) / 24; }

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

TMoonData MoonData(TDateTime Date, long double Latitude, long double Longitude, long double t) {
    TMoonData M = WithOffset(MoonOfDay(Date, Latitude, Longitude), t);
    M.Trend = MoonTrendOf(DailyMinPhase(Date - 1), DailyMinPhase(Date), DailyMinPhase(Date + 1));
    M.Illumination = TimeFunc::MoonIlluminatedFraction(IlluminationInstant(Date, t));
    return M;
}

TSunData SunData(TDateTime Date, long double Latitude, long double Longitude, long double t) {
    return WithOffset(SunOfDay(Date, Latitude, Longitude), t);
}

void TDayAstroCache::Select(TDateTime Date, float Latitude, float Longitude) {
    const auto DateBits = std::bit_cast<std::uint64_t>(Date);
    const auto LatitudeBits = std::bit_cast<std::uint32_t>(Latitude);
    const auto LongitudeBits = std::bit_cast<std::uint32_t>(Longitude);
    if (DateBits == FPlace.DateBits && LatitudeBits == FPlace.LatitudeBits &&
        LongitudeBits == FPlace.LongitudeBits)
        return;
    FPlace = TPlaceDay{};
    FPlace.DateBits = DateBits;
    FPlace.LatitudeBits = LatitudeBits;
    FPlace.LongitudeBits = LongitudeBits;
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

TMoonData TDayAstroCache::MoonWithoutTrend(TDateTime Date, float Latitude, float Longitude,
                                           long double t) {
    Select(Date, Latitude, Longitude);
    if (!FPlace.MoonDone) {
        FPlace.Moon = MoonOfDay(Date, Latitude, Longitude);
        FPlace.MoonDone = true;
    }
    TMoonData M = WithOffset(FPlace.Moon, t);
    M.Illumination = IlluminationAt(IlluminationInstant(Date, t));
    return M;
}

TMoonData TDayAstroCache::Moon(TDateTime Date, float Latitude, float Longitude, long double t) {
    // The day's own fractions first, so that an illumination at one of its hours comes from
    // them.
    const std::uint8_t DayTrend = Trend(Date);
    TMoonData M = MoonWithoutTrend(Date, Latitude, Longitude, t);
    M.Trend = DayTrend;
    return M;
}

TSunData TDayAstroCache::Sun(TDateTime Date, float Latitude, float Longitude, long double t) {
    Select(Date, Latitude, Longitude);
    if (!FPlace.SunDone) {
        FPlace.Sun = SunOfDay(Date, Latitude, Longitude);
        FPlace.SunDone = true;
    }
    return WithOffset(FPlace.Sun, t);
}

}  // namespace DayAstro
