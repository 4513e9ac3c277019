// SPDX-License-Identifier: GPL-3.0-or-later
// The place a first start takes on Windows. Windows keeps its own zone names ("India
// Standard Time"); Qt gives the system's zone as the IANA id the Unicode consortium's table
// of Windows zones lists for it and the user's territory, old names among them
// ("Asia/Calcutta"), and Windows has no tzdata tables: the tables the program carries find
// the place.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QLocale>
#include <QSet>
#include <QTimeZone>

#include "ZoneTab.h"

namespace {

std::optional<ZoneTab::TCoordinates> CarriedPlace(const QByteArray& Id) {
    return ZoneTab::FindZoneInTables(ZoneTab::CarriedTables(), Id.toStdString());
}

}  // namespace

TEST(WindowsZonePlace, TheSystemsZoneAsWindowsNamesItFindsItsPlace) {
    struct TCase {
        const char* WindowsId;
        QLocale::Territory Territory;
        const char* Id;  // what Qt makes of it
        int LatitudeDegrees, LongitudeDegrees;
    };
    const TCase Cases[] = {
        {"W. Europe Standard Time", QLocale::Sweden, "Europe/Stockholm", 59, 18},
        {"India Standard Time", QLocale::India, "Asia/Calcutta", 22, 88},
        {"Argentina Standard Time", QLocale::Argentina, "America/Buenos_Aires", 34, 58},
        {"Nepal Standard Time", QLocale::Nepal, "Asia/Katmandu", 27, 85},
        {"Newfoundland Standard Time", QLocale::Canada, "America/St_Johns", 47, 52},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.WindowsId);
        const QByteArray Id = QTimeZone::windowsIdToDefaultIanaId(C.WindowsId, C.Territory);
        EXPECT_EQ(Id, C.Id);
        const std::optional<ZoneTab::TCoordinates> P = CarriedPlace(Id);
        ASSERT_TRUE(P);
        EXPECT_EQ(P->LatitudeSeconds / 3600, C.LatitudeDegrees);
        EXPECT_EQ(P->LongitudeSeconds / 3600, C.LongitudeDegrees);
    }
}

// Every id Qt can give for a Windows zone, in any territory, has its place in the carried
// tables, except those of the zones tzdata gives no place: the fixed offsets ("Etc/GMT+5")
// and the zones named by their rule alone, without an area ("UTC", "EST5EDT").
TEST(WindowsZonePlace, EveryIdOfEveryWindowsZoneHasAPlace) {
    QSet<QByteArray> WindowsIds;
    for (const QByteArray& Id : QTimeZone::availableTimeZoneIds())
        if (const QByteArray W = QTimeZone::ianaIdToWindowsId(Id); !W.isEmpty()) WindowsIds << W;
    EXPECT_GT(WindowsIds.size(), 100) << "the Windows zones Qt knows";
    int Placed = 0;
    for (const QByteArray& W : WindowsIds) {
        for (const QByteArray& Id : QTimeZone::windowsIdToIanaIds(W)) {
            if (Id.startsWith("Etc/") || !Id.contains('/')) continue;
            EXPECT_TRUE(CarriedPlace(Id)) << W.toStdString() << ": " << Id.toStdString();
            ++Placed;
        }
    }
    EXPECT_GT(Placed, 300);
}
