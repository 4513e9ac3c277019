// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The day's figures on the command line (selvane --report): for one day, place and time
// offset, what the window shows once started with them — the illuminated percent, the
// distance, the six rise, transit and set times or "-", the month's four phase days — and
// the true phase instants of its tooltips, as aligned text or JSON. The figures are the day
// model's (DayFigures.h), which the window renders too, so they are the window's to the
// digit. No widgets; reads at most the settings file (and, without one, the system's time
// zone tables for the first-start place) and writes none.

#include <QString>
#include <QTextStream>

#include "CommandLine.h"
#include "DateUtils.h"
#include "DayFigures.h"
#include "Settings.h"

namespace Report {

// The place as the calendar holds it: latitude north positive, longitude west positive.
using TPlace = DayModel::TPlace;

// The place the window derives from the coordinate lines (SettingsPlace.h): an index that
// names no entry of its list takes the nearest entry.
TPlace PlaceOfSettings(const TSettings& Settings);

// The TimeOffset the window's start-up leaves (SettingsPlace::StartOffset).
double OffsetOfSettings(const TSettings& Settings);

// Loads svpref.ini from Folder (the current directory when empty) as the window does
// (StartSettings.h): missing lines filled, or on a first start the system zone's place
// and offset; the design defaults when it cannot be read.
TLoadResult LoadSettings(TSettings& Settings, const QString& Folder);

QString PlainText(const DayModel::TDayFigures& Day);
QString Json(const DayModel::TDayFigures& Day);

// The report the options ask for, the settings file read from SettingsFolder (the current
// directory when empty) for what they do not give. Returns the exit status.
int Run(const CommandLine::TOptions& Options, const QString& SettingsFolder, QTextStream& Out,
        QTextStream& Err);

}  // namespace Report
