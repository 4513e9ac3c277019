// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rise, transit and set times of the Moon and the Sun on a local day: the selected day
// of the calendar in the time of the window's offset, not the universal day the library's
// method works on.
//
// The method (Meeus (1991), ch. 15; TimeFunc::RiseTransitSet) gives one rise, one transit
// and one set for a universal day D, and each may come out on the day before or after D
// (on the one day of each lunation without a moonrise it gives the next day's). The local
// day L, with the offset t in days, covers the universal instants [L - t, L + 1 - t), which
// touch one universal day at t = 0 and two otherwise. For each touched day D the method's
// events of D are computed; an event counts for D only when D <= e < D + 1. Where the rise
// and the set come out exactly equal (the method's "no rise or set that day") neither
// counts, and neither does the Moon's transit; the Sun's transit still counts. The event of
// each kind shown for L is the earliest counted one whose local time e + t falls in
// [L, L + 1); where there is none the day has no such event ("-").

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "DateUtils.h"
#include "DayTypes.h"

namespace DayModel {

// The six times in the order of the window's column.
enum TEvent { evMoonRise, evMoonTransit, evMoonSet, evSunRise, evSunTransit, evSunSet };
inline constexpr int EventCount = 6;

// Local date-times of the local day's events; none where the day has no such event.
using TLocalEvents = std::array<std::optional<TDateTime>, EventCount>;

// The method's six events of universal days, kept for the last few days and places asked
// for, so that a step to the next local day computes one new universal day. Every value is
// bit for bit what the method gives for the same arguments.
class TEventCache {
public:
    // The local day of Instant (its whole day), at Place, with Offset. The method is handed
    // each universal day at Instant's time of day (the Moon's horizon depends on the
    // parallax at that instant).
    TLocalEvents LocalDayEvents(TDateTime Instant, const TPlace& Place, const TUtcOffset& Offset);

    // How many universal days are kept: those of a local day and its neighbours at two
    // places, with room to spare.
    static constexpr std::size_t KeptDays = 8;

    // The method's events of one universal day, as the library returns them (UT).
    struct TUniversalDay {
        std::array<TDateTime, EventCount> Events{};
    };
    // The events of the universal day of Date (Date's whole day, at Date's time of day).
    const TUniversalDay& UniversalDay(TDateTime Date, const TPlace& Place);

private:
    struct TKept {
        bool Valid = false;
        std::uint64_t DateBits = 0;
        std::uint32_t LatitudeBits = 0, LongitudeBits = 0;
        TUniversalDay Day;
    };
    std::array<TKept, KeptDays> FKept{};
    std::size_t FNext = 0;  // the entry the next new day replaces
};

// Whether event Kind of a universal day D counts for D (see above), from the day's six
// events as the method gives them.
bool Counts(const TEventCache::TUniversalDay& Day, TDateTime D, TEvent Kind);

}  // namespace DayModel
