// Day astro data of the selected day: Moon and Sun distances, the Moon's illuminated
// fraction and trend, the six rise, transit and set times, the season and the sun sign.
//
// UpdateCalendar runs several times for one user action with the same day and place and only
// another time offset, so the offset-free results are kept per SelectedDate, Latitude and
// Longitude and the offset is applied on top; the values stored are the same bits a fresh
// computation gives.
#include <bit>
#include <cmath>

#include "TimeFunc.h"
#include "VXCal.h"
#include "VXUtils.h"

namespace {

// The offset in days; exactly 0 for an offset of 0 hours.
long double OffsetDays(double TimeOffset) { return static_cast<long double>(TimeOffset) / 24; }

// Hour i of day D, as the daily minimum samples it.
TDateTime HourOfDay(TDateTime D, int i) { return static_cast<TDateTime>(D + i / 24.0L); }

TDateTime Shifted(TDateTime Universal, long double t) {
    return static_cast<TDateTime>(Universal + t);
}

}  // namespace

std::uint8_t TVXCalendar::MoonTrendOf(long double Yesterday, long double Today,
                                      long double Tomorrow) {
    if (Yesterday > Today) return Tomorrow > Today ? 0 : 3;
    return Tomorrow >= Today ? 1 : 2;
}

// The lowest illuminated fraction over the 24 whole hours of the day the date falls in.
long double TVXCalendar::DailyMinPhase(TDateTime Date, std::array<long double, 24>* Samples) const {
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

// Points the cache at a day and place, forgetting what it held for another.
TVXCalendar::TAstroCache& TVXCalendar::AstroCacheFor(TDateTime Date) {
    TAstroCache& C = FAstroCache;
    const auto DateBits = std::bit_cast<std::uint64_t>(Date);
    const auto LatitudeBits = std::bit_cast<std::uint32_t>(FLatitude);
    const auto LongitudeBits = std::bit_cast<std::uint32_t>(FLongitude);
    if (C.DateBits != DateBits || C.LatitudeBits != LatitudeBits ||
        C.LongitudeBits != LongitudeBits) {
        C = TAstroCache{};
        C.DateBits = DateBits;
        C.LatitudeBits = LatitudeBits;
        C.LongitudeBits = LongitudeBits;
    }
    return C;
}

// The illuminated fraction at an instant, taken from the hourly samples of Day (the day they
// were taken for) or from the last instant asked for when it is one of those.
long double TVXCalendar::IlluminationAt(TAstroCache& C, TDateTime Day, TDateTime Instant) {
    if (std::floor(Instant) == Day)
        for (int i = 0; i < 24; ++i)
            if (HourOfDay(Day, i) == Instant) return C.DaySamples[static_cast<std::size_t>(i)];
    if (C.HasLastIllumination && C.LastIlluminationInstant == Instant) return C.LastIllumination;
    const long double Result = TimeFunc::MoonIlluminatedFraction(Instant);
    C.HasLastIllumination = true;
    C.LastIlluminationInstant = Instant;
    C.LastIllumination = Result;
    return Result;
}

void TVXCalendar::CalcMoonData(double TimeOffset, TDateTime Date) {
    const long double t = OffsetDays(TimeOffset);
    TAstroCache& C = AstroCacheFor(Date);
    if (!C.MoonDone) {
        const long double Lat = FLatitude;
        const long double Long = FLongitude;
        C.MoonDistance = TimeFunc::MoonDistanceKm(Date);
        const long double y = DailyMinPhase(Date - 1);
        const long double d = DailyMinPhase(Date, &C.DaySamples);
        const long double n = DailyMinPhase(Date + 1);
        C.MoonTrend = MoonTrendOf(y, d, n);
        C.MoonRise = TimeFunc::CalcMoonRise(Date, Lat, Long);
        C.MoonSet = TimeFunc::CalcMoonSet(Date, Lat, Long);
        C.MoonTransit = TimeFunc::CalcMoonTransit(Date, Lat, Long);
        C.MoonDone = true;
    }
    FMoonDistance = C.MoonDistance;
    FMoonTrend = C.MoonTrend;
    FMoonRise = Shifted(C.MoonRise, t);
    FMoonSet = Shifted(C.MoonSet, t);
    FMoonTransit = Shifted(C.MoonTransit, t);
    // Taken at 00:00 of the day the instant falls in, plus the offset.
    const TDateTime Day = std::floor(Date);
    FMoonIllumination = IlluminationAt(C, Day, static_cast<TDateTime>(Day + t));
}

void TVXCalendar::CalcSunData(double TimeOffset, TDateTime Date) {
    const long double t = OffsetDays(TimeOffset);
    TAstroCache& C = AstroCacheFor(Date);
    if (!C.SunDone) {
        const long double Lat = FLatitude;
        const long double Long = FLongitude;
        C.SunDistance = TimeFunc::SunDistanceAU(Date) * TimeFunc::KmPerAU;
        C.SunRise = TimeFunc::CalcSunRise(Date, Lat, Long);
        C.SunSet = TimeFunc::CalcSunSet(Date, Lat, Long);
        C.SunTransit = TimeFunc::CalcSunTransit(Date, Lat, Long);
        C.SunDone = true;
    }
    FSunDistance = C.SunDistance;
    FSunRise = Shifted(C.SunRise, t);
    FSunSet = Shifted(C.SunSet, t);
    FSunTransit = Shifted(C.SunTransit, t);
}

// 0 winter, 1 spring, 2 summer, 3 autumn by the season days of the displayed year; 4 only when
// those days are out of order. The day of a turning point opens its season.
std::uint8_t TVXCalendar::SeasonOf(TDateTime Date) const {
    const double D = std::floor(Date);
    std::uint8_t Result = 4;
    if (FWinterStart <= D || FSpringStart > D) Result = 0;
    if (FSpringStart <= D && D < FSummerStart) Result = 1;
    if (FSummerStart <= D && D < FAutumnStart) Result = 2;
    if (FAutumnStart <= D && D < FWinterStart) Result = 3;
    return Result;
}

// The sun sign by the day of the year alone (0 Aquarius .. 11 Capricorn); leap years use the
// same day numbers.
std::uint8_t TVXCalendar::ZodiacSignOf(TDateTime Date) {
    struct TSignStart {
        int FirstDay;
        std::uint8_t Sign;
    };
    static constexpr TSignStart Starts[] = {
        {355, 11}, {327, 10}, {297, 9}, {267, 8}, {236, 7}, {204, 6},
        {173, 5},  {142, 4},  {112, 3}, {80, 2},  {50, 1},  {21, 0},
    };
    const int n = VXUtils::DayOfYear(Date);
    for (const TSignStart& S : Starts)
        if (n >= S.FirstDay) return S.Sign;
    return 11;
}
