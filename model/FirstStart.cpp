// SPDX-License-Identifier: GPL-3.0-or-later
#include "FirstStart.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Place.h"

namespace FirstStart {

namespace {

// Whole degrees and the nearest hundredth of an angle in arc seconds (36" a hundredth),
// at most MaxDegrees and 99 hundredths.
void DegreesAndHundredths(int Seconds, int MaxDegrees, int& Degrees, int& Hundredths) {
    Degrees = Seconds / 3600;
    Hundredths = (Seconds % 3600 + 18) / 36;
    if (Hundredths == 100) {
        ++Degrees;
        Hundredths = 0;
    }
    if (Degrees > MaxDegrees) {
        Degrees = MaxDegrees;
        Hundredths = Place::HundredthEntries - 1;
    }
}

}  // namespace

SettingsPlace::TListEntries NearestEntries(const ZoneTab::TCoordinates& Where) {
    SettingsPlace::TListEntries E;
    int Lat = 0, Long = 0;
    DegreesAndHundredths(Where.LatitudeSeconds, 89, Lat, E.LatHundredths);
    DegreesAndHundredths(Where.LongitudeSeconds, 180, Long, E.LongHundredths);
    // "89°N" ... "00°N" are 0 ... 89, "00°S" ... "89°S" 90 ... 179; "180°W" ... "00°W"
    // 0 ... 180, "00°E" ... "180°E" 181 ... 361.
    E.LatIndex = Where.North ? 89 - Lat : 90 + Lat;
    E.LongIndex = Where.East ? 181 + Long : 180 - Long;
    return E;
}

TZoneControls NearestZoneControls(int OffsetSeconds, bool DaylightTime) {
    TZoneControls C;
    C.SummerTime = DaylightTime;
    const double Rest = (OffsetSeconds - (DaylightTime ? 3600.0 : 0.0)) / 1800.0;
    // Half hours from -12 h (-24) to +12.5 h (+25): a zone and perhaps its half hour,
    // which is added also to negative zones (-3.5 h is zone -4 with the half hour).
    const int Halves = static_cast<int>(std::clamp(std::nearbyint(Rest), -24.0, 25.0));
    const int Zone = Halves >= 0 ? Halves / 2 : -((-Halves + 1) / 2);
    C.HalfHour = Halves - 2 * Zone == 1;
    C.ZoneRow = Zone + Place::UtcIndex;
    return C;
}

void WriteLines(TSettings& Settings, const std::optional<ZoneTab::TCoordinates>& Where,
                int OffsetSeconds, bool DaylightTime) {
    const SettingsPlace::TListEntries E = NearestEntries(Where.value_or(Greenwich));
    Settings.SetLine(slLatitudeEntry, std::to_string(E.LatIndex));
    Settings.SetLine(slLongitudeEntry, std::to_string(E.LongIndex));
    Settings.SetLine(slLatitudeHundredths, std::to_string(E.LatHundredths));
    Settings.SetLine(slLongitudeHundredths, std::to_string(E.LongHundredths));

    const TZoneControls Z = NearestZoneControls(OffsetSeconds, DaylightTime);
    const double Offset = Place::ZoneOffset(Z.ZoneRow, Z.SummerTime ? 1 : 0, Z.HalfHour);
    Settings.SetLine(slOffsetHours, std::to_string(static_cast<int>(std::trunc(Offset))));
    Settings.SetLine(slZoneRow, std::to_string(Z.ZoneRow));
    Settings.SetLine(slSummerTime, Z.SummerTime ? "1" : "0");
    Settings.SetLine(slHalfHour, Z.HalfHour ? "0.5" : "0");
}

}  // namespace FirstStart
