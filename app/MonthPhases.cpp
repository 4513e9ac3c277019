#include "DateUtils.h"
#include "LunarPhase.h"

namespace LunarPhase {

namespace {

// Adds day d to a principal-phase label. A label lists at most two days; a day right
// after the listed one is the same phase seen twice and is left out. The quarters, whose
// test can hold on two days a few days apart, take a second day only a lunation later.
void ListDay(std::string& Label, int d, bool Quarter) {
    if (Label.size() >= 3)
        return;
    if (Label.empty()) {
        Label = std::to_string(d);
        return;
    }
    const int p = std::stoi(Label);
    if (Quarter ? d - p > 20 : d != p + 1)
        Label += ", " + std::to_string(d);
}

int AgeOfDay(int Year, int Month, int Day) {
    return AgeValue(TPhaseDate{static_cast<std::uint16_t>(Day), static_cast<std::uint16_t>(Month),
                               static_cast<std::uint16_t>(Year)});
}

}  // namespace

TMonthPhases MonthPhases(int Year, int Month, int Day) {
    TMonthPhases result{};
    result.Fish.fill(fdNoDecision);

    // The selected day against its true next day, also past the end of the month.
    result.PhaseIndex = PhaseSlot(AgeOfDay(Year, Month, Day), AgeOfDay(Year, Month, Day + 1));

    // The real length of the month, 29 days in a leap-year February, so that a phase or a
    // fish day on 29 February is shown.
    result.Days = DateUtils::DaysInMonth(Year, Month);

    int e = AgeOfDay(Year, Month, 1);
    for (int d = 1; d <= result.Days; ++d) {
        // The last day is compared with itself.
        const int f = d < result.Days ? AgeOfDay(Year, Month, d + 1) : e;
        result.Fish[static_cast<std::size_t>(d)] = FishDayRule(e, f);
        if (IsNewMoonDay(e, f))
            ListDay(result.NewMoon, d, false);
        if (IsFirstQuarterDay(e, f))
            ListDay(result.FirstQuarter, d, true);
        if (IsFullMoonDay(e, f))
            ListDay(result.FullMoon, d, false);
        if (IsLastQuarterDay(e, f))
            ListDay(result.LastQuarter, d, true);
        e = f;
    }
    return result;
}

}  // namespace LunarPhase
