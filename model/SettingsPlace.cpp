// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsPlace.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Place.h"

namespace SettingsPlace {

// Turns stored settings lines into list entries, coordinates and a time offset. Row and entry
// indexes read here are clamped before Place sees them; an offset is computed first and tested
// afterwards, falling back to the bare zone. Count must be at least 1, or the bounds given to
// std::clamp cross.
int NearestEntry(int Index, int Count) { return std::clamp(Index, 0, Count - 1); }

TListEntries EntriesOf(const TSettings& Settings) {
    return {NearestEntry(Settings.IntLine(slLatitudeEntry), Place::LatitudeEntries),
            NearestEntry(Settings.IntLine(slLongitudeEntry), Place::LongitudeEntries),
            NearestEntry(Settings.IntLine(slLatitudeHundredths), Place::HundredthEntries),
            NearestEntry(Settings.IntLine(slLongitudeHundredths), Place::HundredthEntries)};
}

int ZoneRowOf(const TSettings& Settings) {
    return NearestEntry(Settings.IntLine(slZoneRow), Place::ZoneEntries);
}

float LatitudeOf(const TListEntries& Entries) {
    return Place::LatitudeOf(Entries.LatIndex, Entries.LatHundredths);
}

float LongitudeOf(const TListEntries& Entries) {
    return Place::LongitudeOf(Entries.LongIndex, Entries.LongHundredths);
}

// Doubling makes a half hour whole: 5.5 gives 11 and passes, 5.75 gives 11.5 and fails. NaN fails
// the range test.
bool IsControlOffset(double Hours) {
    const double Halves = Hours * 2;
    return Hours >= -12 && Hours <= 13.5 && Halves == std::trunc(Halves);
}

double ZoneOffset(int ZoneRow, const TSettings& Settings) {
    const double Offset =
        Place::ZoneOffset(ZoneRow, Settings.IntLine(slSummerTime), Settings.HalfHourAdded());
    return IsControlOffset(Offset) ? Offset : Place::ZoneOffset(ZoneRow, 0, false);
}

double ProvisionalOffset(const TSettings& Settings) {
    // Each term is widened before the addition, because two large int values would overflow an int
    // sum.
    const std::int64_t Sum = std::int64_t{Settings.IntLine(slOffsetHours)} +
                             std::int64_t{Settings.IntLine(slSummerTime)};
    const double Offset = static_cast<double>(Sum);
    return IsControlOffset(Offset) ? Offset : Place::ZoneOffset(ZoneRowOf(Settings), 0, false);
}

double StartOffset(const TSettings& Settings) {
    // The recomputation starts from the zone row, so the stored slOffsetHours has no effect once
    // either box is checked.
    if (Settings.SummerTime() || Settings.HalfHourBox())
        return ZoneOffset(ZoneRowOf(Settings), Settings);
    return ProvisionalOffset(Settings);
}

}  // namespace SettingsPlace
