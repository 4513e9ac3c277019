// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartSettings.h"

#include <QDir>
#include <QFile>

#include "FirstStart.h"
#include "SystemZone.h"
#include "ZoneTab.h"

namespace StartSettings {

// Locates, loads and saves the settings file, handing each path to TSettings as a UTF-8 string.
// Load acts on the outcome of the read: a loaded file is completed, an absent one is made up in
// memory from the system's time zone, and another result is simply passed back.
QString FilePath(const QString& Folder) {
    const QString Name = QString::fromLatin1(TSettings::FileName);
    return Folder.isEmpty() ? Name : QDir(Folder).filePath(Name);
}

TLoadResult Load(TSettings& Settings, const QString& Path) {
    const TLoadResult Result = Settings.Load(Path.toUtf8().toStdString());
    if (Result == lrLoaded) {
        Settings.FillMissingLines();
    } else if (Result == lrNoFile) {
        const TSystemZone Zone = SystemZone();
        const std::optional<std::string> Folder = ZoneInfoFolder();
        // Folder tests whether a folder is named, not whether it is on disk; the carried tables
        // serve only when none is.
        FirstStart::WriteLines(Settings,
                               Folder
                                   ? ZoneTab::FindZoneInFolder(*Folder, Zone.Id)
                                   : ZoneTab::FindZoneInTables(ZoneTab::CarriedTables(), Zone.Id),
                               Zone.OffsetSeconds, Zone.DaylightTime);
    }
    return Result;
}

bool Save(const TSettings& Settings, const QString& Path) {
    return Settings.Save(Path.toUtf8().toStdString());
}

}  // namespace StartSettings
