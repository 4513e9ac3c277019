#pragma once
// The astronomy of one selected day of the month calendar: the Moon's distance, illuminated
// fraction and trend, the Sun's distance, and the rise, transit and set times of both at
// the observer's place, shifted by a time offset. The library's methods (Meeus (1991),
// TimeFunc); no correction between Universal and Dynamical Time.
//
// The offset t is a number of days (hours / 24, see OffsetDays): the six times are the
// library's universal times plus t, the illuminated fraction is taken at 00:00 of the day
// plus t, the distances at the instant itself and the trend from whole days.

#include <array>
#include <cstddef>
#include <cstdint>

#include "DateUtils.h"

namespace DayAstro {

// Hours to days; exactly 0 for 0 hours.
long double OffsetDays(double TimeOffset);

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
    TDateTime Rise = 0, Set = 0, Transit = 0;
};

struct TSunData {
    long double Distance = 0;  // km, at the instant
    TDateTime Rise = 0, Set = 0, Transit = 0;
};

// Computed afresh. Latitude north positive, Longitude west positive, degrees.
TMoonData MoonData(TDateTime Date, long double Latitude, long double Longitude, long double t);
TSunData SunData(TDateTime Date, long double Latitude, long double Longitude, long double t);

// The same values, keeping what does not depend on the offset for the last instant and
// place asked for (the calendar recomputes one day several times with only another
// offset), and the hourly fractions with their minimum for the last few days asked for,
// whatever the place: they depend on the day alone, and a step to the next day needs only
// one new day of them. Every value is bit for bit what MoonData, SunData and DailyMinPhase
// give. The place is the calendar's single-precision one, widened for the library.
class TDayAstroCache {
public:
    TMoonData Moon(TDateTime Date, float Latitude, float Longitude, long double t);
    // Moon without the trend (left 0), which alone needs the minima of three days.
    TMoonData MoonWithoutTrend(TDateTime Date, float Latitude, float Longitude, long double t);
    // The Moon's trend on the day Date falls in (MoonTrendOf of the three daily minima).
    std::uint8_t Trend(TDateTime Date);
    TSunData Sun(TDateTime Date, float Latitude, float Longitude, long double t);
    // DailyMinPhase of Date.
    long double DailyMin(TDateTime Date);

    // How many days of hourly fractions are kept: the neighbours of a few recent days.
    static constexpr std::size_t KeptDays = 16;

private:
    // The hourly fractions of one day and their minimum; Day is the whole day's bits.
    struct TDayFractions {
        bool Valid = false;
        std::uint64_t DayBits = 0;
        long double Minimum = 0;
        std::array<long double, 24> Samples{};
    };
    // What depends on the instant and the place, without the offset.
    struct TPlaceDay {
        // The instant and place, compared bit for bit (NaN stays NaN); the initial key
        // matches no date-time the calendar can hold.
        std::uint64_t DateBits = ~std::uint64_t{0};
        std::uint32_t LatitudeBits = 0;
        std::uint32_t LongitudeBits = 0;
        bool MoonDone = false;
        TMoonData Moon;  // Distance and the times without the offset
        bool SunDone = false;
        TSunData Sun;  // the times without the offset
    };

    // Points the place part at an instant and place, forgetting what it held for another.
    void Select(TDateTime Date, float Latitude, float Longitude);
    // The fractions of the day Date falls in, computed when not kept.
    const TDayFractions& DayOf(TDateTime Date);
    long double IlluminationAt(TDateTime Instant);

    TPlaceDay FPlace;
    std::array<TDayFractions, KeptDays> FDays{};
    std::size_t FNextDay = 0;  // the entry the next new day replaces
    // The last instant whose fraction was asked for outside the kept hourly samples.
    bool FHasLastIllumination = false;
    TDateTime FLastIlluminationInstant = 0;
    long double FLastIllumination = 0;
};

}  // namespace DayAstro
