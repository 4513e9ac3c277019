// SPDX-License-Identifier: GPL-3.0-or-later
#include "DayFigures.h"

#include <cmath>

#include "MyMath.h"

namespace DayModel {

// Gathers one day's figures for a place and offset into a single record. Figures splits the date,
// draws the Moon data, events and phase instants through the caller's caches, and derives the fish
// marks from the month's phases. Rounded makes the Moon's values whole numbers.
std::optional<long long> Rounded(long double Value) {
    const long double R = MyMath::Round(Value);
    // NaN, infinities and sizes beyond 9.0e18 give no value; the limit lies below the long long
    // maximum, about 9.22e18, so the cast cannot overflow.
    if (!std::isfinite(R) || std::fabs(R) > 9.0e18L) return std::nullopt;
    return static_cast<long long>(R);
}

TFishMarks FishMarks(const LunarPhase::TMonthPhases& Phases, bool FishDays) {
    TFishMarks Marks{};
    // Days index the array directly, so entry 0 keeps its initial value.
    for (int Day = 1; Day <= Phases.Days && Day < static_cast<int>(Marks.size()); ++Day) {
        const LunarPhase::TFishDay Fish = Phases.Fish[static_cast<std::size_t>(Day)];
        // Undecided days also keep theirs, but only with the option on.
        if (!FishDays)
            Marks[static_cast<std::size_t>(Day)] = false;
        else if (Fish != LunarPhase::fdNoDecision)
            Marks[static_cast<std::size_t>(Day)] = Fish == LunarPhase::fdGood;
    }
    return Marks;
}

TDayFigures Figures(TDateTime Instant, const TPlace& Place, const TUtcOffset& Offset,
                    const TDayOptions& Options, TDayCaches& Caches) {
    TDayFigures F;
    F.Instant = Instant;
    F.Place = Place;
    F.Offset = Offset;
    std::uint16_t Y = 0, M = 0, D = 0;
    DateUtils::DecodeDate(Instant, Y, M, D);
    F.Year = Y;
    F.Month = M;
    F.Day = D;

    const DayAstro::TMoonData Moon = Caches.Astro.MoonWithoutTrend(Instant, Offset.Days());
    F.PercentLit = Rounded(Moon.Illumination * 100);
    F.DistanceKm = Rounded(Moon.Distance);
    F.Events = Caches.Events.LocalDayEvents(Instant, Place, Offset);
    F.Phases = LunarPhase::MonthPhases(F.Year, F.Month, F.Day);
    // Reads F.Phases, so it must follow MonthPhases.
    F.Marks = FishMarks(F.Phases, Options.FishDays);
    F.Instants = Caches.Instants.LocalMonth(F.Year, F.Month, Offset);
    return F;
}

}  // namespace DayModel
