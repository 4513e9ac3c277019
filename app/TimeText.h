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

// The time of day of Value (its fraction) in the system locale's long time format without
// its zone field; "-" for a value that is not a finite number.
QString TimeText(TDateTime Value);
