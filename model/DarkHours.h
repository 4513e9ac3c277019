// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dark hours of a night, for sky watchers: from the selected local day's noon to the
// next day's noon, the spans of astronomical night (the Sun more than 18 degrees below the
// horizon) and, within them, those with the Moon below the horizon too. The Sun's crossings
// of -18 degrees come from the library's rise and set method with that altitude (Meeus
// (1991) ch. 14), the Moon's rises and sets are the events the window shows for the days
// concerned. Near the summer solstice at high latitudes the Sun stays within 18 degrees of
// the horizon all night: the night then has no astronomical night at all.

#include <vector>

#include "DateUtils.h"
#include "DayTypes.h"
#include "LocalDay.h"

namespace DayModel {

// The Sun's altitude at the start and the end of astronomical night, degrees.
inline constexpr long double AstronomicalNightAltitude = -18;

struct TSpan {
    TDateTime Start = 0, End = 0;  // local date-times, Start < End
};

struct TDarkHours {
    TDateTime From = 0, To = 0;  // the night looked at: local noon to the next local noon
    std::vector<TSpan> Night;    // the Sun below -18 degrees; empty: no astronomical night
    std::vector<TSpan> Dark;     // within those, the Moon below the horizon too
};

// The night that follows the local day of Instant (its whole day; the Moon's events are
// taken at Instant's time of day, as the window's).
TDarkHours DarkHours(TDateTime Instant, const TPlace& Place, const TUtcOffset& Offset,
                     TEventCache& Cache);

}  // namespace DayModel
