// SPDX-License-Identifier: GPL-3.0-or-later
#include "DateUtils.h"
#include "LunarPhase.h"

namespace LunarPhase {

namespace {

// The days a principal-phase label lists: at most two. A day right after the listed one is
// the same phase seen twice and is left out. The quarters, whose test can hold on two days
// a few days apart, take a second day only a lunation later.
class TPhaseDays {
public:
    explicit TPhaseDays(bool Quarter) : Quarter(Quarter) {}

    void Add(int d) {
        if (Count == 0)
            First = d;
        else if (Count == 1 && (Quarter ? d - First > 20 : d != First + 1))
            Second = d;
        else
            return;
        ++Count;
    }

    std::string Text() const {
        if (Count == 0) return {};
        std::string t = std::to_string(First);
        if (Count == 2) t += ", " + std::to_string(Second);
        return t;
    }

private:
    bool Quarter;
    int Count = 0, First = 0, Second = 0;
};

int AgeOfDay(int Year, int Month, int Day) {
    return AgeValue(TPhaseDate{static_cast<std::uint16_t>(Day), static_cast<std::uint16_t>(Month),
                               static_cast<std::uint16_t>(Year)});
}

}  // namespace

TMonthPhases MonthPhases(int Year, int Month, int Day) {
    TMonthPhases result{};
    result.Fish.fill(fdNoDecision);
    // A month outside 1..12 has no days: no slot (PhaseIndex 0), no labels, no fish days.
    if (Month < 1 || Month > 12) return result;

    // The selected day against its true next day, also past the end of the month.
    result.PhaseIndex = PhaseSlot(AgeOfDay(Year, Month, Day), AgeOfDay(Year, Month, Day + 1));

    // The real length of the month, 29 days in a leap-year February, so that a phase or a
    // fish day on 29 February is shown.
    result.Days = DateUtils::DaysInMonth(Year, Month);

    TPhaseDays newMoon(false), firstQuarter(true), fullMoon(false), lastQuarter(true);
    int e = AgeOfDay(Year, Month, 1);
    for (int d = 1; d <= result.Days; ++d) {
        // The last day is compared with itself.
        const int f = d < result.Days ? AgeOfDay(Year, Month, d + 1) : e;
        result.Fish[static_cast<std::size_t>(d)] = FishDayRule(e, f);
        if (IsNewMoonDay(e, f)) newMoon.Add(d);
        if (IsFirstQuarterDay(e, f)) firstQuarter.Add(d);
        if (IsFullMoonDay(e, f)) fullMoon.Add(d);
        if (IsLastQuarterDay(e, f)) lastQuarter.Add(d);
        e = f;
    }
    result.NewMoon = newMoon.Text();
    result.FirstQuarter = firstQuarter.Text();
    result.FullMoon = fullMoon.Text();
    result.LastQuarter = lastQuarter.Text();
    return result;
}

}  // namespace LunarPhase
