// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mean lunar cycle on whole days: a day number for a Gregorian date, a phase value
// that grows linearly from 0 at new moon to 1 at full moon and back with the mean
// synodic month of 29.53058 days, and its classification into the window's phase
// slots, the four principal phases and the good fish days. No time of day, place or
// time zone; valid for the calendar's years 1600 to 2999 (any year from 1 works).

#include <array>
#include <cstdint>
#include <string>

namespace LunarPhase {

// The window's PhaseDate. Day may exceed the length of its month: the day number is
// linear in the day, so day 32 of January is 1 February.
struct TPhaseDate {
    std::uint16_t Day, Month, Year;
};

enum TFishDay { fdGood, fdNotGood, fdNoDecision };

// Julian day number of a Gregorian date, in 32-bit arithmetic: 1 January 2000 is 2451545.
std::int32_t DayNumber(int Year, int Month, int Day);

// 0 at new moon, 1 at full moon of the mean cycle. The lunation count is held to 40
// significant bits before its fraction is taken; that rounding is part of the result.
long double MoonAge(const TPhaseDate&);

// MoonAge x 10000 rounded to the nearest integer, a half to the even neighbour: 0..10000,
// about 677 a day. Every threshold below is in this unit.
int AgeValue(const TPhaseDate&);

// Slot 1..31 of the phase pictures for a day of value a whose next day has value b;
// waxing when a < b, waning otherwise.
int PhaseSlot(int a, int b);  // a: the day's value, b: the next day's

// Principal-phase days, for a day of value e whose next day has value f. A day compared
// with itself (e = f) meets the direction condition of all four.
bool IsNewMoonDay(int e, int f);
bool IsFirstQuarterDay(int e, int f);
bool IsFullMoonDay(int e, int f);
bool IsLastQuarterDay(int e, int f);

// Good fish day or not for a day of value e whose next day has value f; a value of 10000
// (an exact mean full moon) decides nothing.
TFishDay FishDayRule(int e, int f);

// What the phase display shows for a selected date.
struct TMonthPhases {
    int PhaseIndex = 0;  // slot of the selected day, compared with its true next day
    int Days = 0;        // days handled: the length of the month
    std::string NewMoon, FirstQuarter, FullMoon, LastQuarter;  // label texts
    std::array<TFishDay, 32> Fish = NoDecisions();             // Fish[d] for d = 1..Days

    static constexpr std::array<TFishDay, 32> NoDecisions() {
        std::array<TFishDay, 32> All{};
        All.fill(fdNoDecision);
        return All;
    }
};

// The month pass of the phase display for a valid date (month 1..12). Each day of the
// month is compared with the next one, the last day with itself; a label lists at most
// two days and never the day right after the one it lists.
TMonthPhases MonthPhases(int Year, int Month, int Day);

}  // namespace LunarPhase
