// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The place of a time zone as tzdata's tables give it: zone.tab (a row per country and
// zone) and zone1970.tab (a row per zone), rows of tab-separated columns — country codes,
// ISO 6709 coordinates, the zone's IANA id, comments — and "#" comment lines. Read only;
// a missing file, a malformed row or coordinates out of range are skipped, never an error.

#include <optional>
#include <string>
#include <string_view>

namespace ZoneTab {

// A place to the arc second, each coordinate as its hemisphere and its magnitude, so that
// "-0010" (10' south) keeps its side of the equator.
struct TCoordinates {
    bool North = true;
    int LatitudeSeconds = 0;  // 0 .. 90°
    bool East = true;
    int LongitudeSeconds = 0;  // 0 .. 180°
};

// ISO 6709 as the tables write it: ±DDMM±DDDMM or ±DDMMSS±DDDMMSS ("+5920+01803",
// "+404251-0740023"); minutes and seconds below 60, at most 90° and 180°. None for any
// other text.
std::optional<TCoordinates> ParseCoordinates(std::string_view Text);

// The coordinates of the first well-formed row of zone Id in a table's text.
std::optional<TCoordinates> FindZone(std::string_view TableText, std::string_view Id);

// The zone a link of tzdata's names, from the link lines of its compact source tzdata.zi
// ("L Asia/Kolkata Asia/Calcutta": the old name Asia/Calcutta is Asia/Kolkata); none when
// Id is no link. Windows, for one, still names zones by such old names.
std::optional<std::string_view> LinkTarget(std::string_view LinksText, std::string_view Id);

// The texts of the three tables: zone.tab, zone1970.tab and tzdata.zi (only its link lines
// are read).
struct TTables {
    std::string_view ZoneTab, Zone1970Tab, Links;
};

// Zone Id looked up in zone.tab (a row per country, so "Europe/Stockholm" finds Stockholm),
// then in zone1970.tab; an Id that is a link, and has no row of its own, by the zone it
// names.
std::optional<TCoordinates> FindZoneInTables(const TTables& Tables, std::string_view Id);

// The same in Folder's zone.tab, zone1970.tab and tzdata.zi, those of them that are there.
// A file larger than MaxFileSize is not read.
inline constexpr std::size_t MaxFileSize = 1024 * 1024;
std::optional<TCoordinates> FindZoneInFolder(const std::string& Folder, std::string_view Id);

// The three tables as the program carries them, from the tzdata it was built with
// (CarriedZoneTables.cpp, made at build time): for a system that has none, as Windows.
const TTables& CarriedTables();

}  // namespace ZoneTab
