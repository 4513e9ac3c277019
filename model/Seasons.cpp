// SPDX-License-Identifier: GPL-3.0-or-later
#include "Seasons.h"

#include <cmath>

#include "TimeFunc.h"
#include "VXUtils.h"

namespace Seasons {

// The day an instant falls in is its floor: before 1900 date-times are negative and
// truncation would give the next day.
TSeasonDays SeasonDaysOf(int Year) {
    // The event numbers passed below follow the same order as the results of SeasonOf, winter
    // being 0.
    const auto DayOf = [Year](std::uint8_t Event) {
        return static_cast<std::int32_t>(std::floor(TimeFunc::SeasonStart(Year, Event)));
    };
    TSeasonDays Days;
    Days.Winter = DayOf(0);
    Days.Spring = DayOf(1);
    Days.Summer = DayOf(2);
    Days.Autumn = DayOf(3);
    return Days;
}

std::uint8_t SeasonOf(TDateTime Date, const TSeasonDays& Days) {
    const double D = std::floor(Date);
    std::uint8_t Result = 4;
    // Winter spans the turn of the year, so it is two stretches joined by "or": from the December
    // solstice on, and before the March equinox. The other seasons are one stretch each.
    if (Days.Winter <= D || Days.Spring > D) Result = 0;
    if (Days.Spring <= D && D < Days.Summer) Result = 1;
    if (Days.Summer <= D && D < Days.Autumn) Result = 2;
    if (Days.Autumn <= D && D < Days.Winter) Result = 3;
    return Result;
}

std::uint8_t ZodiacSignOf(TDateTime Date) {
    struct TSignStart {
        int FirstDay;
        std::uint8_t Sign;
    };
    // The starts must stay in descending order, since the first one not above the day wins: day
    // 100 passes over 112 and stops at 80, sign 2.
    static constexpr TSignStart Starts[] = {
        {355, 11}, {327, 10}, {297, 9}, {267, 8}, {236, 7}, {204, 6},
        {173, 5},  {142, 4},  {112, 3}, {80, 2},  {50, 1},  {21, 0},
    };
    const int n = VXUtils::DayOfYear(Date);
    for (const TSignStart& S : Starts)
        if (n >= S.FirstDay) return S.Sign;
    // Days 1 to 20 precede the last start and continue the sign that began on day 355.
    return 11;
}

}  // namespace Seasons
