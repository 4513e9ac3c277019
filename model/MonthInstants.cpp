// SPDX-License-Identifier: GPL-3.0-or-later
#include "MonthInstants.h"

#include <cmath>
#include <exception>
#include <iterator>

namespace DayModel {
namespace {

// The month Delta (-1 or +1) months away.
void StepMonth(int& Year, int& Month, int Delta) {
    Month += Delta;
    if (Month < 1) {
        Month = 12;
        --Year;
    } else if (Month > 12) {
        Month = 1;
        ++Year;
    }
}

}  // namespace

const char* PhaseKindName(TPhaseKind Kind) {
    switch (Kind) {
        case pkNewMoon:
            return "New moon";
        case pkFirstQuarter:
            return "First quarter";
        case pkFullMoon:
            return "Full moon";
        case pkLastQuarter:
            return "Last quarter";
    }
    return "";
}

const std::vector<TPhaseInstant>& TInstantCache::UniversalMonth(int Year, int Month) {
    // Numbers the months without a gap at the turn of the year: December 1999 is 23999 and January
    // 2000 is 24000, so key differences are distances in months.
    const int Key = Year * 12 + (Month - 1);
    if (const auto Kept = FMonths.find(Key); Kept != FMonths.end()) return Kept->second;
    // The months farthest from the one asked for make room.
    while (FMonths.size() >= KeptMonths) {
        const auto First = FMonths.begin();
        const auto Last = std::prev(FMonths.end());
        // Key itself is not in the map here. With 10 to 15 kept, asking for 16 compares 6 > -1 and
        // drops 10; asking for 9 compares -1 > 6 and drops 15.
        FMonths.erase(Key - First->first > Last->first - Key ? First : Last);
    }
    // The search runs before anything is inserted, so an exception leaves no empty entry behind
    // for this month.
    return FMonths.emplace(Key, TimeFunc::MoonPhaseInstants(Year, Month)).first->second;
}

std::vector<TLocalInstant> TInstantCache::LocalMonth(int Year, int Month,
                                                     const TUtcOffset& Offset) {
    std::vector<TLocalInstant> Result;
    if (Month < 1 || Month > 12) return Result;
    try {
        int Y = Year, M = Month;
        // Starts one month back, so the three passes cover the previous, the requested and the
        // next UT month.
        StepMonth(Y, M, -1);
        for (int K = 0; K < 3; ++K, StepMonth(Y, M, +1)) {
            for (const TPhaseInstant& Instant : UniversalMonth(Y, M)) {
                TLocalInstant Local;
                Local.Kind = Instant.Kind;
                Local.Universal = Instant.Instant;
                Local.Local = Instant.Instant + Offset.Hours / 24.0;
                Local.LocalMinute = std::round(Local.Local * 1440.0) / 1440.0;
                std::uint16_t LY = 0, LM = 0, LD = 0;
                // The rounded time decides: 31 January 23:59:40 local becomes 1 February 00:00 and
                // is listed under February.
                if (DateUtils::TryDecodeDate(Local.LocalMinute, LY, LM, LD) && LY == Year &&
                    LM == Month)
                    Result.push_back(Local);
            }
        }
    } catch (const std::exception&) {
        // Instants already gathered from an earlier month are dropped as well, so a partial list
        // is not returned.
        return {};  // a year outside the library's range
    }
    return Result;
}

}  // namespace DayModel
