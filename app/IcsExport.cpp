// SPDX-License-Identifier: GPL-3.0-or-later
#include "IcsExport.h"

#include <QDateTime>
#include <QSaveFile>
#include <exception>

#include "DateUtils.h"
#include "LocalClock.h"
#include "PhaseCalendar.h"

namespace IcsExport {

int Run(const CommandLine::TIcsOptions& Options, QIODevice& StandardOutput, QTextStream& Err) {
    DayModel::TCalendarRequest Request;
    if (Options.FromYear && Options.FromMonth) {
        Request.FromYear = *Options.FromYear;
        Request.FromMonth = *Options.FromMonth;
    } else {
        std::uint16_t Y = 0, M = 0, D = 0;
        DateUtils::DecodeDate(LocalClock::Now(), Y, M, D);
        Request.FromYear = Y;
        Request.FromMonth = M;
    }
    Request.Months = Options.Months;
    Request.FishDays = Options.FishDays;
    // The stamp of the file: when it was made, in UTC.
    const QDateTime Utc = QDateTime::currentDateTimeUtc();
    const QDate Day = Utc.date();
    Request.Stamp = DateUtils::EncodeDate(Day.year(), Day.month(), Day.day()) +
                    Utc.time().msecsSinceStartOfDay() / 86400000.0;

    std::string Text;
    try {
        Text = DayModel::PhaseCalendar(Request);
    } catch (const std::exception& Error) {
        Err << "selvane: " << Error.what() << '\n';
        return 1;
    }
    const QByteArray Bytes = QByteArray::fromStdString(Text);
    if (Options.Output.isEmpty()) {
        if (StandardOutput.write(Bytes) != Bytes.size()) {
            Err << "selvane: cannot write the calendar to standard output\n";
            return 1;
        }
        return 0;
    }
    // Written to a temporary file beside it and renamed: an existing file stays as it was
    // when the new one cannot be written whole.
    QSaveFile File(Options.Output);
    if (!File.open(QIODevice::WriteOnly) || File.write(Bytes) != Bytes.size() || !File.commit()) {
        Err << "selvane: cannot write " << Options.Output << ": " << File.errorString() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace IcsExport
