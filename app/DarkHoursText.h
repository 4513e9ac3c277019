// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A night's dark hours as the window's tooltip and the report write them: "Astronomical
// night 18:41–05:12; dark, Moon down, 22:10–05:12", the times local, rounded to the minute,
// in the system locale's short time format.

#include <QString>

#include "DarkHours.h"

QString DarkHoursText(const DayModel::TDarkHours& Dark);

// "18:41–05:12" of one span.
QString SpanText(const DayModel::TSpan& Span);
