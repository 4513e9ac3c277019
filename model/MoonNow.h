// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Moon is doing at a moment, for the window's place and offset: the phase name
// (the usual eight, decided from the true phase instants: a principal name on the whole
// local day that holds its instant, the waxing or waning name of the stretch in between
// otherwise), the lit percent, the next principal phase and how many local days away it
// is, and whether the Moon is up with its next rise or set (the events the window shows for
// yesterday, today and tomorrow). The tray icon's tip renders these.

#include <optional>
#include <vector>

#include "DateUtils.h"
#include "DayFigures.h"
#include "DayTypes.h"
#include "MonthInstants.h"
#include "TimeFunc.h"

namespace DayModel {

enum TPhaseName {
    pnNewMoon,
    pnWaxingCrescent,
    pnFirstQuarter,
    pnWaxingGibbous,
    pnFullMoon,
    pnWaningGibbous,
    pnLastQuarter,
    pnWaningCrescent
};

// "new moon", "waxing crescent", ... in lower case, as a sentence's middle writes them.
const char* PhaseNameText(TPhaseName Name);

// The true instants of the UT months from the one of Universal less Before to the one plus
// After, in order; none where a month lies outside the library's years.
std::vector<TPhaseInstant> InstantsAround(TDateTime Universal, int Before, int After);

// The phase name at the local date-time Local.
TPhaseName PhaseNameAt(TDateTime Local, const TUtcOffset& Offset);

// The local instant of a true phase (the local time rounded to the minute, as shown).
TLocalInstant LocalInstant(const TPhaseInstant& Instant, const TUtcOffset& Offset);

struct TNextPhase {
    TLocalInstant Instant;
    int DaysAway = 0;  // local days from the moment's to the instant's: 0 today, 1 tomorrow
};
// The first principal phase after the local date-time Local.
std::optional<TNextPhase> NextPrincipalPhase(TDateTime Local, const TUtcOffset& Offset);

struct TMoonUp {
    bool Up = false;
    // The next rise (when down) or set (when up), local; none where the three days have
    // none after the moment.
    std::optional<TDateTime> Next;
};
TMoonUp MoonUpAt(TDateTime Local, const TPlace& Place, const TUtcOffset& Offset,
                 TEventCache& Cache);

struct TMoonNow {
    TPhaseName Name = pnNewMoon;
    std::optional<long long> PercentLit;
    std::optional<TNextPhase> Next;
    TMoonUp Moon;
    // The local date-time at which one of the above changes next: the Moon's next rise or
    // set, the next principal instant, or the next local midnight, whichever comes first.
    TDateTime ChangesAt = 0;
};
TMoonNow MoonNow(TDateTime Local, const TPlace& Place, const TUtcOffset& Offset,
                 TDayCaches& Caches);

}  // namespace DayModel
