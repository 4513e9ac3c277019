// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Moon is doing, as the tray icon's tip and the reminders say it, in the window's
// local time and the system locale's names and time format:
//
//     Selvane — waxing gibbous, 85 %
//     Full moon in 3 days: Thu 24 Dec, 01:28
//     Moon up, sets 04:32
//
// and "Full moon tonight at 21:40", "Full moon in 2 days: Thursday 24 December, 01:28".

#include <QString>

#include "DateUtils.h"
#include "MoonNow.h"

// The tray tip's three lines (two where the library's years end before the next phase).
QString TrayTipText(const DayModel::TMoonNow& Now);

// A reminder of the phase at Instant, sent at the local date-time LocalNow.
QString ReminderText(const DayModel::TLocalInstant& Instant, TDateTime LocalNow);
