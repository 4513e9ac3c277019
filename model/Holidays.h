// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// German public holidays by federal state, and the observances and calendar days of the
// month calendar: a signed code for a date, and the German name of each code.

#include <array>
#include <cstdint>
#include <string>

#include "DateUtils.h"
#include "Seasons.h"

// The region of the regional public holidays; gsNone has only those of every state.
enum TGermanState : std::uint8_t {
    gsBaden_Wuerttemberg,
    gsBayern,
    gsBerlin,
    gsBrandenburg,
    gsBremen,
    gsHamburg,
    gsHessen,
    gsMecklenburg_Vorpommern,
    gsNiedersachsen,
    gsNordrhein_Westfalen,
    gsRheinland_Pfalz,
    gsSaarland,
    gsSachsen,
    gsSachsen_Anhalt,
    gsSchleswig_Holstein,
    gsThueringen,
    gsNone,
};

namespace Holidays {

// Easter Sunday of a Gregorian year (years from 1583; throws DateUtils::EConvertError for
// a year outside 1..9999).
TDateTime EasterSunday(int Year);

// 0 none, 1..17 a public holiday of State, -1..-26 an observance or calendar day; -21..-24
// are the days of the turning points given (those of the displayed year). The rules are
// tested in a fixed order and the last match wins. A date-time that does not decode gives
// 0; a year before 1900 gives at most a season start.
std::int32_t HolidayCode(TGermanState State, TDateTime Date, const Seasons::TSeasonDays& Days);

// The name of a code as UTF-8 text; empty for 0 and for any number that is no code.
std::string HolidayName(std::int32_t Code);

// HolidayCode of every day of a month: entry d for day d, entry 0 and the entries past the
// month's last day 0. A month outside 1..12 (or a year outside 1..9999) has no days.
std::array<std::int32_t, 32> MonthHolidayCodes(TGermanState State, int Year, int Month,
                                               const Seasons::TSeasonDays& Days);

}  // namespace Holidays
