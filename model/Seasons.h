// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The time of year of a day: the whole days of a year's four turning points (Meeus (1991),
// Equinoxes and Solstices, through TimeFunc::SeasonStart), the season they give a day, and
// the sun sign by the day of the year.

#include <cstdint>

#include "DateUtils.h"

namespace Seasons {

// The day each turning point of one year falls in (its date-time's floor), in the
// computer's local time.
struct TSeasonDays {
    std::int32_t Winter = 0;  // December solstice
    std::int32_t Spring = 0;  // March equinox
    std::int32_t Summer = 0;  // June solstice
    std::int32_t Autumn = 0;  // September equinox
    bool operator==(const TSeasonDays&) const = default;
};

// Years -1000..3000; throws E_OutOfAlgorithRange outside. A turning point before
// 15 October 1582 has the day of date-time 0 in local time (30 December 1899 for a zone
// at or east of Greenwich).
TSeasonDays SeasonDaysOf(int Year);

// 0 winter, 1 spring, 2 summer, 3 autumn, by the turning points given (those of the
// displayed year, also for a date of another year): the day of a turning point opens its
// season. 4 for a NaN, which fails every test; days out of order still give 0..3.
std::uint8_t SeasonOf(TDateTime Date, const TSeasonDays& Days);

// 0 Aquarius .. 11 Capricorn by the day of the year alone (leap years use the same day
// numbers); a date-time without a day of the year (DayOfYear 0) gives 11.
std::uint8_t ZodiacSignOf(TDateTime Date);

}  // namespace Seasons
