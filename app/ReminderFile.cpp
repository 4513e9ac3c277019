// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReminderFile.h"

#include <QDateTime>
#include <QSettings>
#include <cmath>

namespace ReminderFile {

namespace {

// Date-time 0: 30 December 1899, 0h.
QDateTime Epoch() { return QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC); }

// A missing key gives an empty string, which is left to ReminderOptionsOf to interpret.
std::string Value(const QSettings& File, const char* Key) {
    return File.value(QLatin1String(Key)).toString().toStdString();
}

// QSettings otherwise writes later, at the latest in its destructor, where a failure would go
// unseen. Syncing first makes the status tell of this write.
bool Written(QSettings& File) {
    File.sync();
    return File.status() == QSettings::NoError;
}

}  // namespace

QString UtcText(TDateTime Universal) {
    // A day has 86400000 ms: 1.5 is 129600000 ms after the epoch, "1899-12-31T12:00:00.000Z".
    // Rounding keeps a fraction stored just below a whole millisecond from losing it.
    return Epoch()
        .addMSecs(static_cast<qint64>(std::llround(Universal * 86400000.0)))
        .toString(Qt::ISODateWithMs);
}

std::optional<TDateTime> UtcValue(const QString& Text) {
    const QDateTime T = QDateTime::fromString(Text, Qt::ISODateWithMs);
    // Only a time with its zone ("Z" or an offset) names an instant.
    if (!T.isValid() || T.timeSpec() == Qt::LocalTime) return std::nullopt;
    // The difference is between instants, so an offset is allowed for: "1899-12-31T02:00:00+02:00"
    // gives 1.0.
    return static_cast<TDateTime>(Epoch().msecsTo(T)) / 86400000.0;
}

TState Load(const QString& Path) {
    TState State;
    const QSettings File(Path, QSettings::IniFormat);
    // A missing file is no error to QSettings and passes here; its keys then read as empty.
    if (File.status() != QSettings::NoError) return State;
    DayModel::TReminderText Text;
    Text.Phases = Value(File, "Reminders/Phases");
    Text.Lead = Value(File, "Reminders/Lead");
    Text.DayBeforeTime = Value(File, "Reminders/DayBeforeTime");
    Text.DaysBefore = Value(File, "Reminders/DaysBefore");
    State.Options = DayModel::ReminderOptionsOf(Text);
    State.LastSent = UtcValue(File.value(QStringLiteral("Sent/LastInstant")).toString());
    return State;
}

bool SaveOptions(const QString& Path, const DayModel::TReminderOptions& Options) {
    QSettings File(Path, QSettings::IniFormat);
    const DayModel::TReminderText Text = DayModel::ReminderTextOf(Options);
    // The key names must stay those that Load reads. Keys not set here, such as the last instant
    // sent, remain in the file.
    File.setValue(QStringLiteral("Reminders/Phases"), QString::fromStdString(Text.Phases));
    File.setValue(QStringLiteral("Reminders/Lead"), QString::fromStdString(Text.Lead));
    File.setValue(QStringLiteral("Reminders/DayBeforeTime"),
                  QString::fromStdString(Text.DayBeforeTime));
    File.setValue(QStringLiteral("Reminders/DaysBefore"), QString::fromStdString(Text.DaysBefore));
    return Written(File);
}

bool SaveLastSent(const QString& Path, TDateTime Instant) {
    QSettings File(Path, QSettings::IniFormat);
    // Stored to the millisecond, so the value Load returns can differ slightly from Instant; a
    // comparison with a computed phase has to allow for that.
    File.setValue(QStringLiteral("Sent/LastInstant"), UtcText(Instant));
    return Written(File);
}

}  // namespace ReminderFile
