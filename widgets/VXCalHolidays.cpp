// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar's holiday codes and names: the rules are Holidays', on the season days of the
// displayed year; the names become QString here.
#include <algorithm>

#include "Holidays.h"
#include "VXCal.h"

TDateTime TVXCalendar::EasterSunday(int Year) { return Holidays::EasterSunday(Year); }

std::int32_t TVXCalendar::HolidayCodeFor(TGermanState State, TDateTime Date) const {
    if (!FCalendarOptions.Contains(coCalcHolidays)) return 0;
    return Holidays::HolidayCode(State, Date, FSeasonDays);
}

// Computed again only when the month, the state or the season days change; while the option
// is off every entry is 0.
void TVXCalendar::CalcDayCodes(int Year, int Month) {
    if (!FCalendarOptions.Contains(coCalcHolidays)) {
        std::fill(FHolidayCodes.begin() + 1, FHolidayCodes.end(), 0);
        FDayCodesKey.reset();
        return;
    }
    const TDayCodesKey Key{Year, Month, FGermanState, FSeasonDays};
    if (FDayCodesKey == Key) return;
    const auto Codes = Holidays::MonthHolidayCodes(FGermanState, Year, Month, FSeasonDays);
    std::copy(Codes.begin() + 1, Codes.end(), FHolidayCodes.begin() + 1);
    FDayCodesKey = Key;
}
