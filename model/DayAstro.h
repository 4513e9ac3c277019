// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Moon's and the Sun's figures of one selected day of the month calendar, other than
// the rise, transit and set times (LocalDay.h): the Moon's distance, illuminated fraction
// and trend, and the Sun's distance. The library's methods (Meeus (1991), TimeFunc); no
// correction between Universal and Dynamical Time.
//
// The distances are those of the instant itself, the illuminated fraction that of 00:00 of
// the day plus the offset t (a number of days, TUtcOffset::Days), and the trend comes from
// whole days.

#include <array>
#include <cstddef>
#include <cstdint>

#include "DateUtils.h"

namespace DayAstro {

// The lowest illuminated fraction over the 24 whole hours 00:00..23:00 of the day Date falls
// in; Samples, when given, receives the 24 hourly fractions.
long double DailyMinPhase(TDateTime Date, std::array<long double, 24>* Samples = nullptr);

// From the daily minima of the day before, the day and the day after: 0 low point (around
// new moon), 1 rising, 2 high point (around full moon), 3 falling. Equal neighbours count
// as rising.
std::uint8_t MoonTrendOf(long double Yesterday, long double Today, long double Tomorrow);

struct TMoonData {
    long double Distance = 0;      // km, at the instant
    long double Illumination = 0;  // 0..1, at 00:00 of the day plus t
    std::uint8_t Trend = 0;        // MoonTrendOf
};

struct TSunData {
    long double Distance = 0;  // km, at the instant
};

// Computed afresh.
TMoonData MoonData(TDateTime Date, long double t);
TSunData SunData(TDateTime Date);

// The same values, keeping the distances of the last instant asked for (the calendar
// recomputes one day several times with only another offset), and the hourly fractions with
// their minimum for the last few days asked for: they depend on the day alone, and a step to
// the next day needs only one new day of them. Every value is bit for bit what MoonData,
// SunData and DailyMinPhase give.
class TDayAstroCache {
public:
    TMoonData Moon(TDateTime Date, long double t);
    // Moon without the trend (left 0), which alone needs the minima of three days.
    TMoonData MoonWithoutTrend(TDateTime Date, long double t);
    // The Moon's trend on the day Date falls in (MoonTrendOf of the three daily minima).
    std::uint8_t Trend(TDateTime Date);
    TSunData Sun(TDateTime Date);
    // DailyMinPhase of Date.
    long double DailyMin(TDateTime Date);

    // How many days of hourly fractions are kept: the neighbours of a few recent days.
    static constexpr std::size_t KeptDays = 16;

private:
    // The hourly fractions of one day and their minimum; DayBits is the whole day's bits.
    struct TDayFractions {
        bool Valid = false;
        std::uint64_t DayBits = 0;
        long double Minimum = 0;
        std::array<long double, 24> Samples{};
    };
    // The distances of one instant, compared bit for bit; the initial key matches no
    // date-time the calendar can hold.
    struct TInstantDistances {
        std::uint64_t DateBits = ~std::uint64_t{0};
        bool MoonDone = false, SunDone = false;
        long double Moon = 0, Sun = 0;
    };

    // Points the distances at an instant, forgetting what they held for another.
    void Select(TDateTime Date);
    // The fractions of the day Date falls in, computed when not kept.
    const TDayFractions& DayOf(TDateTime Date);
    long double IlluminationAt(TDateTime Instant);

    TInstantDistances FInstant;
    std::array<TDayFractions, KeptDays> FDays{};
    std::size_t FNextDay = 0;  // the entry the next new day replaces
    // The last instant whose fraction was asked for outside the kept hourly samples.
    bool FHasLastIllumination = false;
    TDateTime FLastIlluminationInstant = 0;
    long double FLastIllumination = 0;
};

}  // namespace DayAstro
