// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the window and the command-line report show for one day, place and offset:
// the illuminated percent and the distance as the labels round them, the six events of the
// local day (LocalDay.h), the month's principal-phase days, the selected day's phase slot
// and the fish marks of the mean lunar cycle (LunarPhase.h), and the month's true phase
// instants in local time (MonthInstants.h). The window and the report render these figures;
// neither keeps a rule of its own.

#include <array>
#include <optional>
#include <vector>

#include "DateUtils.h"
#include "DayAstro.h"
#include "DayTypes.h"
#include "LocalDay.h"
#include "LunarPhase.h"
#include "MonthInstants.h"

namespace DayModel {

struct TDayOptions {
    bool FishDays = false;  // mark the good fish days (the window's "Show Good Fish Days")
};

// A value rounded to the nearest integer, a half to the even neighbour, as the percent and
// distance labels write it; none where no integer holds it (the label then reads "-").
std::optional<long long> Rounded(long double Value);

// The mark each day of the month gets from the fish-day rule: true or false, or none where
// the rule decides nothing and the day keeps the mark it has. With fish days off every day
// is unmarked.
using TFishMarks = std::array<std::optional<bool>, 32>;  // [d] for d = 1..Days
TFishMarks FishMarks(const LunarPhase::TMonthPhases& Phases, bool FishDays);

struct TDayFigures {
    // The day as the calendar holds it: the date with the time of day it was picked at.
    TDateTime Instant = 0;
    int Year = 0, Month = 0, Day = 0;
    TPlace Place;
    TUtcOffset Offset;
    std::optional<long long> PercentLit;  // illuminated percent
    std::optional<long long> DistanceKm;  // Earth-Moon distance at the instant
    TLocalEvents Events;                  // local date-times, none for "-"
    LunarPhase::TMonthPhases Phases;      // phase days, slot, fish-day rule
    TFishMarks Marks;
    std::vector<TLocalInstant> Instants;  // the month's true phases in local time
};

// The caches the figures of neighbouring days share; one per window or report.
struct TDayCaches {
    DayAstro::TDayAstroCache Astro;
    TEventCache Events;
    TInstantCache Instants;
};

// The figures of the day Instant falls in. Raises what the library raises for a date
// outside its range.
TDayFigures Figures(TDateTime Instant, const TPlace& Place, const TUtcOffset& Offset,
                    const TDayOptions& Options, TDayCaches& Caches);

}  // namespace DayModel
