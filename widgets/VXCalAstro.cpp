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

// The library's routines raise nothing, so computing the astronomy and the trend when
// they are read gives the same values, and the same behaviour, as computing them in
// UpdateCalendar.
const TVXCalendar::TDayAstroValues& TVXCalendar::Astro(bool Events) const {
    if (FAstroPending) {
        const TAstroRequest Request = *FAstroPending;
        FAstroPending.reset();
        CalcMoonData(Request);
        CalcSunData(Request);
    }
    if (Events && FEventsPending) {
        const TAstroRequest Request = *FEventsPending;
        FEventsPending.reset();
        CalcEvents(Request);
    }
    return FAstro;
}

void TVXCalendar::CalcMoonData(const TAstroRequest& Request) const {
    const DayAstro::TMoonData M =
        FDayAstro.MoonWithoutTrend(Request.Date, DayModel::TUtcOffset{Request.TimeOffset}.Days());
    FAstro.MoonDistance = M.Distance;
    FAstro.MoonIllumination = M.Illumination;
}

std::uint8_t TVXCalendar::MoonTrend() const {
    if (FMoonTrendPending) {
        FMoonTrend = FDayAstro.Trend(FMoonTrendDate);
        FMoonTrendPending = false;
    }
    return FMoonTrend;
}

void TVXCalendar::CalcSunData(const TAstroRequest& Request) const {
    FAstro.SunDistance = FDayAstro.Sun(Request.Date).Distance;
}

// The six times of the local day at the request's place.
void TVXCalendar::CalcEvents(const TAstroRequest& Request) const {
    const DayModel::TLocalEvents Events =
        FEvents.LocalDayEvents(Request.Date, {Request.Latitude, Request.Longitude},
                               DayModel::TUtcOffset{Request.TimeOffset});
    FAstro.MoonRise = EventOrNone(Events[DayModel::evMoonRise]);
    FAstro.MoonSet = EventOrNone(Events[DayModel::evMoonSet]);
    FAstro.MoonTransit = EventOrNone(Events[DayModel::evMoonTransit]);
    FAstro.SunRise = EventOrNone(Events[DayModel::evSunRise]);
    FAstro.SunSet = EventOrNone(Events[DayModel::evSunSet]);
    FAstro.SunTransit = EventOrNone(Events[DayModel::evSunTransit]);
}
