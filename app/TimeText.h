// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Times of day as the window writes them: in the user's long time format, without the
// time-zone field that every locale's long format carries (the times shown are local to
// the chosen place, not to the computer).

#include <QString>

#include "DateUtils.h"

// Format with every run of the zone letter 't' outside quotes removed, together with the
// blanks, commas and one pair of brackets around it: "HH:mm:ss t" gives "HH:mm:ss",
// "H:mm:ss (t)" gives "H:mm:ss"; quoted literals stay as they are.
QString WithoutTimeZone(const QString& Format);

// The time of day of Value (its fraction) in the default locale's long time format (the
// system's unless the application sets another) without its zone field; "-" for a value
// that is not a finite number.
QString TimeText(TDateTime Value);

// A time format of hours and minutes from a locale's time format: its seconds (with the
// separator before them) and its zone field dropped. "HH:mm:ss" gives "HH:mm".
QString HourMinuteFormat(const QString& TimeFormat);

// The time of day of Value rounded to the minute, in the system locale's short time format
// without seconds or zone: the dark hours, the tray tip and the reminders.
QString MinuteText(TDateTime Value);
