// Day astro data of the selected day, from DayAstro's cache: the offset-free results are kept
// per SelectedDate, Latitude and Longitude, since UpdateCalendar runs several times for one
// user action with only another time offset.
#include "DayAstro.h"
#include "VXCal.h"

std::uint8_t TVXCalendar::MoonTrendOf(long double Yesterday, long double Today,
                                      long double Tomorrow) {
    return DayAstro::MoonTrendOf(Yesterday, Today, Tomorrow);
}

void TVXCalendar::CalcMoonData(double TimeOffset, TDateTime Date) {
    const DayAstro::TMoonData M =
        FDayAstro.Moon(Date, FLatitude, FLongitude, DayAstro::OffsetDays(TimeOffset));
    FMoonDistance = M.Distance;
    FMoonTrend = M.Trend;
    FMoonRise = M.Rise;
    FMoonSet = M.Set;
    FMoonTransit = M.Transit;
    FMoonIllumination = M.Illumination;
}

void TVXCalendar::CalcSunData(double TimeOffset, TDateTime Date) {
    const DayAstro::TSunData S =
        FDayAstro.Sun(Date, FLatitude, FLongitude, DayAstro::OffsetDays(TimeOffset));
    FSunDistance = S.Distance;
    FSunRise = S.Rise;
    FSunSet = S.Set;
    FSunTransit = S.Transit;
}
