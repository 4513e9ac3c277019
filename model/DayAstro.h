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
// offset). Every value is bit for bit what MoonData and SunData give. The place is the
// calendar's single-precision one, widened for the library.
class TDayAstroCache {
public:
    TMoonData Moon(TDateTime Date, float Latitude, float Longitude, long double t);
    TSunData Sun(TDateTime Date, float Latitude, float Longitude, long double t);

private:
    // Points the cache at an instant and place, forgetting what it held for another.
    void Select(TDateTime Date, float Latitude, float Longitude);
    long double IlluminationAt(TDateTime Day, TDateTime Instant);

    // The instant and place, compared bit for bit (NaN stays NaN); the initial key matches
    // no date-time the calendar can hold.
    std::uint64_t FDateBits = ~std::uint64_t{0};
    std::uint32_t FLatitudeBits = 0;
    std::uint32_t FLongitudeBits = 0;

    bool FMoonDone = false;
    TMoonData FMoon;                            // Illumination unused; the times without the offset
    std::array<long double, 24> FDaySamples{};  // the hourly fractions of the day
    bool FSunDone = false;
    TSunData FSun;  // the times without the offset
    // The last instant whose fraction was asked for outside the hourly samples.
    bool FHasLastIllumination = false;
    TDateTime FLastIlluminationInstant = 0;
    long double FLastIllumination = 0;
};

}  // namespace DayAstro
