// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings lines of a first start, when there is no settings file: the place of the
// system's time zone and its present offset, as the nearest entries the coordinate lists,
// the zone list and its two boxes can show, written as their handlers would write them.

#include <optional>

#include "Settings.h"
#include "SettingsPlace.h"
#include "ZoneTab.h"

namespace FirstStart {

// Greenwich, 51.48° N 0.00° E: the place of a zone without a row in the tables (UTC,
// "Etc/..."), or of a system without them.
inline constexpr ZoneTab::TCoordinates Greenwich = {true, 51 * 3600 + 28 * 60 + 48, true, 0};

// The list entries nearest to a place: the whole degrees of its hemisphere and the nearest
// hundredth (a half rounded up), at most 89.99° of latitude and 180.99° of longitude.
SettingsPlace::TListEntries NearestEntries(const ZoneTab::TCoordinates& Where);

// The zone list's row and the two boxes that give the offset nearest to OffsetSeconds
// (local time minus UTC): summer time exactly when the system keeps daylight-saving time
// now, then the zone and the half hour nearest to what remains (a quarter hour to the
// even half hour), within the list's -12 .. +12 hours.
struct TZoneControls {
    int ZoneRow = 12;
    bool SummerTime = false;
    bool HalfHour = false;
};
TZoneControls NearestZoneControls(int OffsetSeconds, bool DaylightTime);

// Writes the lines of place and zone (0, 1, 7, 8 and 2, 3, 4, 6) for Where (Greenwich
// when none) and the zone's offset; the other lines keep what they hold.
void WriteLines(TSettings& Settings, const std::optional<ZoneTab::TCoordinates>& Where,
                int OffsetSeconds, bool DaylightTime);

}  // namespace FirstStart
