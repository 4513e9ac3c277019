// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The true phase instants that a month shows in local time: the principal-phase labels'
// tooltips, the calendar's day hints and the report. The library finds the instants of a
// UT month (TimeFunc::MoonPhaseInstants, Meeus (1991) ch. 47); an offset moves an instant of
// the first or last hours of a UT month into the neighbouring local month, so the months
// before and after are searched too. The instants are shown to the minute, and the month an
// instant belongs to is that of its local time rounded to the minute, so the day named is
// the day of the time shown.

#include <map>
#include <vector>

#include "DateUtils.h"
#include "DayTypes.h"
#include "TimeFunc.h"

namespace DayModel {

// "New moon", "First quarter", "Full moon", "Last quarter".
const char* PhaseKindName(TPhaseKind Kind);

struct TLocalInstant {
    TPhaseKind Kind = pkNewMoon;
    TDateTime Universal = 0;    // UT
    TDateTime Local = 0;        // UT plus the offset
    TDateTime LocalMinute = 0;  // Local rounded to the minute, as the tooltips show it
};

// The UT months' instants for the few months around the last one asked for, so that a step
// to the next or the previous month searches one new month.
class TInstantCache {
public:
    // The instants of a local month, in order; none where the month or a neighbour lies
    // outside the library's years.
    std::vector<TLocalInstant> LocalMonth(int Year, int Month, const TUtcOffset& Offset);

    static constexpr std::size_t KeptMonths = 6;

private:
    // The instants of one UT month (the library raises for a year outside its range).
    const std::vector<TPhaseInstant>& UniversalMonth(int Year, int Month);
    std::map<int, std::vector<TPhaseInstant>> FMonths;  // key Year * 12 + Month - 1
};

}  // namespace DayModel
