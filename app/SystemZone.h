// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's time zone as a first start takes it: its IANA id, and its offset from UTC
// and daylight-saving state at the present instant (LocalClock::Now, so that a fixed clock
// fixes them too). Qt Core only.

#include <QByteArray>
#include <functional>
#include <optional>
#include <string>

struct TSystemZone {
    std::string Id;         // "Europe/Stockholm"; may be "UTC" or empty
    int OffsetSeconds = 0;  // local time minus UTC now
    bool DaylightTime = false;
};

TSystemZone SystemZone();

// Tests give the zone id here instead of the system's (an empty function restores it);
// the offset and daylight-saving state are then that zone's.
void SetSystemZoneIdHook(std::function<QByteArray()> Hook);

// The folder of tzdata's tables: $TZDIR when set, otherwise /usr/share/zoneinfo; on
// Windows, which has no such folder, none without $TZDIR (the carried tables serve).
std::optional<std::string> ZoneInfoFolder();
