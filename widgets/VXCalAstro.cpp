// Day astro data of the selected day, from DayAstro's cache: the offset-free results are kept
// per SelectedDate, Latitude and Longitude, since UpdateCalendar runs several times for one
// user action with only another time offset, and the hourly fractions of recent days, since
// the user mostly steps to a neighbouring day.
#include "DayAstro.h"
#include "VXCal.h"

std::uint8_t TVXCalendar::MoonTrendOf(long double Yesterday, long double Today,
                                      long double Tomorrow) {
    return DayAstro::MoonTrendOf(Yesterday, Today, Tomorrow);
}

// The library's routines raise nothing, so computing the trend when it is read gives the
// same value, and the same behaviour, as computing it here.
void TVXCalendar::CalcMoonData(double TimeOffset, TDateTime Date) {
    const DayAstro::TMoonData M =
        FDayAstro.MoonWithoutTrend(Date, FLatitude, FLongitude, DayAstro::OffsetDays(TimeOffset));
    FMoonDistance = M.Distance;
    FMoonTrendPending = true;
    FMoonTrendDate = Date;
    FMoonRise = M.Rise;
    FMoonSet = M.Set;
    FMoonTransit = M.Transit;
    FMoonIllumination = M.Illumination;
}

std::uint8_t TVXCalendar::MoonTrend() const {
    if (FMoonTrendPending) {
        FMoonTrend = FDayAstro.Trend(FMoonTrendDate);
        FMoonTrendPending = false;
    }
    return FMoonTrend;
}

void TVXCalendar::CalcSunData(double TimeOffset, TDateTime Date) {
    const DayAstro::TSunData S =
        FDayAstro.Sun(Date, FLatitude, FLongitude, DayAstro::OffsetDays(TimeOffset));
    FSunDistance = S.Distance;
    FSunRise = S.Rise;
    FSunSet = S.Set;
    FSunTransit = S.Transit;
}
