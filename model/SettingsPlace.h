// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The place and the time offset that the settings lines give, as the window's start-up and
// its coordinate and zone handlers take them from the lines: the one rule that the window
// and the command-line report both follow, so that the two cannot disagree.

#include "Settings.h"

namespace SettingsPlace {

// Entries of the four coordinate lists (Place.h counts them).
struct TListEntries {
    int LatIndex = 0, LongIndex = 0, LatHundredths = 0, LongHundredths = 0;
};

// The entry of a list of Count entries nearest to Index: the first for an index before
// the list, the last for one past it.
int NearestEntry(int Index, int Count);

// The entries lines 0, 1, 7 and 8 name, each an index that names no entry taking the
// nearest one, as the window's lists select it.
TListEntries EntriesOf(const TSettings& Settings);

// The zone-list row line 3 names, the nearest one for an index that names none.
int ZoneRowOf(const TSettings& Settings);

// The place the calendar gets for those entries, degrees north and west positive.
float LatitudeOf(const TListEntries& Entries);
float LongitudeOf(const TListEntries& Entries);

// True for an offset the zone list and its two boxes can give: a whole or half hour from
// -12 (the first zone) to +13.5 (the last with summer time and the half hour).
bool IsControlOffset(double Hours);

// The zone recomputation run on every change of the zone list or its boxes: the zone of
// ZoneRow, plus the summer line read as an integer, plus half an hour unless the half-hour
// line is "0". A sum outside what the controls can give (a summer line of "59") is
// replaced by the zone of ZoneRow alone.
double ZoneOffset(int ZoneRow, const TSettings& Settings);

// The start-up's provisional offset, lines 2 and 4 added as integers (without overflow);
// outside what the controls can give, the zone of the row line 3 names.
double ProvisionalOffset(const TSettings& Settings);

// The offset the start-up leaves: the provisional one, replaced by the recomputation from
// the zone row when the summer box or the half-hour box becomes checked (line 4 "1" or
// line 6 "0.5").
double StartOffset(const TSettings& Settings);

}  // namespace SettingsPlace
