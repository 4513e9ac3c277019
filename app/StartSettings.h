// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file where the window and the report find it, and its load at start-up,
// the same for both: the file read whole, or on a first start (no file) the place and zone
// of the system's time zone; and the window's save. Qt Core only.

#include <QString>

#include "Settings.h"

namespace StartSettings {

// svpref.ini in Folder; in the current directory when Folder is empty.
QString FilePath(const QString& Folder);

// Loads the file at Path into Settings. Loaded: the lines missing at its end get their
// design defaults, so that later writes to them are kept. No file: the lines of place and
// zone come from the system's time zone (FirstStart.h), the others stay the design's.
// Unreadable: the design defaults stay; the caller tells the user.
TLoadResult Load(TSettings& Settings, const QString& Path);

// Writes Settings to the file at Path (TSettings::Save); false when it could not.
bool Save(const TSettings& Settings, const QString& Path);

}  // namespace StartSettings
