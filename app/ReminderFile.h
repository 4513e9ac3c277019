// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reminder options and the instant of the last reminder sent, in the INI file
// selvane.conf beside svpref.ini (the program works in its settings folder). A missing or
// unreadable file, or a value that cannot be read, gives the defaults (no reminders);
// never a box. Qt Core only.

#include <QString>
#include <optional>

#include "DateUtils.h"
#include "Reminders.h"

namespace ReminderFile {

inline constexpr const char* FileName = "selvane.conf";

struct TState {
    DayModel::TReminderOptions Options;
    std::optional<TDateTime> LastSent;  // UT instant of the phase last reminded of
};

TState Load(const QString& Path);
// Each writes its part and keeps the other; false where the file cannot be written.
bool SaveOptions(const QString& Path, const DayModel::TReminderOptions& Options);
bool SaveLastSent(const QString& Path, TDateTime Instant);

// A UT date-time as ISO text ("2026-12-24T01:28:13.250Z") and back (none for other text).
QString UtcText(TDateTime Universal);
std::optional<TDateTime> UtcValue(const QString& Text);

}  // namespace ReminderFile
