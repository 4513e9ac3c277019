// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartSettings.h"

#include <QDir>
#include <QFile>

#include "FirstStart.h"
#include "SystemZone.h"
#include "ZoneTab.h"

namespace StartSettings {

QString FilePath(const QString& Folder) {
    const QString Name = QString::fromLatin1(TSettings::FileName);
    return Folder.isEmpty() ? Name : QDir(Folder).filePath(Name);
}

TLoadResult Load(TSettings& Settings, const QString& Path) {
    const TLoadResult Result = Settings.Load(QFile::encodeName(Path).toStdString());
    if (Result == lrLoaded) {
        Settings.FillMissingLines();
    } else if (Result == lrNoFile) {
        const TSystemZone Zone = SystemZone();
        FirstStart::WriteLines(Settings, ZoneTab::FindZoneInFolder(ZoneInfoFolder(), Zone.Id),
                               Zone.OffsetSeconds, Zone.DaylightTime);
    }
    return Result;
}

bool Save(const TSettings& Settings, const QString& Path) {
    return Settings.Save(QFile::encodeName(Path).toStdString());
}

}  // namespace StartSettings
