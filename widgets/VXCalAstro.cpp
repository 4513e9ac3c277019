// SPDX-License-Identifier: GPL-3.0-or-later
// Day astro data of the selected day. The distances and the fraction come from DayAstro's
// cache, the six times from the local day's events (DayModel::TEventCache): both keep what
// the user's next step will ask for again (another offset for the same day, the
// neighbouring day), bit for bit what a fresh computation gives.
#include <limits>

#include "DayAstro.h"
#include "LocalDay.h"
#include "VXCal.h"

namespace {

// A local day without the event: not a number, which the window writes as "-".
TDateTime EventOrNone(const std::optional<TDateTime>& Event) {
    return Event ? *Event : std::numeric_limits<TDateTime>::quiet_NaN();
}

}  // namespace

std::uint8_t TVXCalendar::MoonTrendOf(long double Yesterday, long double Today,
                                      long double Tomorrow) {
    return DayAstro::MoonTrendOf(Yesterday, Today, Tomorrow);
}

// The library's routines raise nothing, so computing the trend when it is read gives the
// same value, and the same behaviour, as computing it here.
void TVXCalendar::CalcMoonData(double TimeOffset, TDateTime Date) {
    const DayModel::TUtcOffset Offset{TimeOffset};
    const DayAstro::TMoonData M = FDayAstro.MoonWithoutTrend(Date, Offset.Days());
    FMoonDistance = M.Distance;
    FMoonTrendPending = true;
    FMoonTrendDate = Date;
    const DayModel::TLocalEvents Events =
        FEvents.LocalDayEvents(Date, {FLatitude, FLongitude}, Offset);
    FMoonRise = EventOrNone(Events[DayModel::evMoonRise]);
    FMoonSet = EventOrNone(Events[DayModel::evMoonSet]);
    FMoonTransit = EventOrNone(Events[DayModel::evMoonTransit]);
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
    FSunDistance = FDayAstro.Sun(Date).Distance;
    // The local day's events, kept from the Moon's step of the same UpdateCalendar.
    const DayModel::TLocalEvents Events =
        FEvents.LocalDayEvents(Date, {FLatitude, FLongitude}, DayModel::TUtcOffset{TimeOffset});
    FSunRise = EventOrNone(Events[DayModel::evSunRise]);
    FSunSet = EventOrNone(Events[DayModel::evSunSet]);
    FSunTransit = EventOrNone(Events[DayModel::evSunTransit]);
}
