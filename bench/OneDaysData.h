// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One fresh day's figures, everything the window and the report show for a day computed with
// empty caches by the day model (DayFigures.h): the Moon's distance and illuminated percent,
// the events of the universal days the local day touches, the phase days and fish marks, and
// the true phase instants of the month and its neighbours. The benchmark times it against the
// "trig floor" and the sine/cosine count test counts it, so both see the same work and the
// floor's numbers of calls stay right.

#include "DayFigures.h"

namespace OneDaysData {

// The sinl and cosl calls Compute takes at an offset that is not a whole day
// (tests/astro/TrigCallCountTest.cpp counts them).
constexpr int Sines = 20110;
constexpr int Cosines = 13115;

// The figures of the day x falls in, each value handed to Use.
template <typename TUse>
void Compute(TDateTime x, const DayModel::TPlace& Place, const DayModel::TUtcOffset& Offset,
             TUse&& Use) {
    DayModel::TDayCaches Caches;
    const DayModel::TDayFigures F = DayModel::Figures(x, Place, Offset, {true}, Caches);
    Use(F.PercentLit);
    Use(F.DistanceKm);
    for (const auto& Event : F.Events) Use(Event);
    Use(F.Phases.PhaseIndex);
    for (const auto& Instant : F.Instants) Use(Instant.Local);
}

}  // namespace OneDaysData
