// SPDX-License-Identifier: GPL-3.0-or-later
// The true phase instants behind the month view's four phase days: the tooltips of the
// principal-phase labels and of the calendar's day cells. The labels keep the days of the
// mean lunar cycle; the tips give the day model's instants of the month (MonthInstants.h),
// to the minute, in the window's local time. They are made when one is asked for: a month's
// instants cost more than the rest of a month change.

#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QStringList>
#include <QTime>
#include <array>
#include <vector>

#include "DateUtils.h"
#include "MainForm.h"
#include "MonthInstants.h"
#include "TimeText.h"
#include "TipRequest.h"
#include "VXCal.h"

void TForm1::PhaseTipsOutOfDate() {
    PhaseTipsStale_ = true;
    if (PhaseTipFilter_) return;
    PhaseTipFilter_ = new TTipRequest(this, {newmoon, firstq, fullmoon, lastq, VXCalendar},
                                      [this] { EnsurePhaseTips(); });
}

void TForm1::EnsurePhaseTips() {
    if (PhaseTipsStale_) UpdatePhaseTips();
}

QString TForm1::HourMinuteFormat(const QString& TimeFormat) {
    return ::HourMinuteFormat(TimeFormat);
}

void TForm1::UpdatePhaseTips() {
    PhaseTipsStale_ = false;
    const int Year = SelYear_, Month = SelMonth_;
    if (Month < 1 || Month > 12) return;  // before the first phase display

    const std::vector<DayModel::TLocalInstant> Instants =
        MoonNowCaches_.Instants.LocalMonth(Year, Month, DayModel::TUtcOffset{TimeOffset_});

    const QLocale Locale;  // the system's unless the application sets another
    const QString DateFormat = Locale.dateFormat(QLocale::LongFormat);
    const QString TimeFormat = HourMinuteFormat(Locale.timeFormat(QLocale::ShortFormat));
    std::array<QStringList, 4> KindLines;
    std::array<QStringList, 32> DayLines;
    for (const DayModel::TLocalInstant& Instant : Instants) {
        // To the minute, on the day of the time shown.
        std::uint16_t Y = 0, M = 0, D = 0, H = 0, Min = 0, S = 0, MS = 0;
        if (!DateUtils::TryDecodeDate(Instant.LocalMinute, Y, M, D)) continue;
        DateUtils::DecodeTime(Instant.LocalMinute, H, Min, S, MS);
        const QString Line = QLatin1String(DayModel::PhaseKindName(Instant.Kind)) +
                             QStringLiteral(": ") + Locale.toString(QDate(Y, M, D), DateFormat) +
                             QStringLiteral(", ") + Locale.toString(QTime(H, Min), TimeFormat);
        KindLines[Instant.Kind].append(Line);
        DayLines[D].append(Line);
    }

    const QString Newline = QStringLiteral("\n");
    newmoon->setToolTip(KindLines[pkNewMoon].join(Newline));
    firstq->setToolTip(KindLines[pkFirstQuarter].join(Newline));
    fullmoon->setToolTip(KindLines[pkFullMoon].join(Newline));
    lastq->setToolTip(KindLines[pkLastQuarter].join(Newline));

    // The cells hold the calendar's month; they take the lines only while it is this one
    // (its month and year steps clear them otherwise).
    if (VXCalendar->Year() != Year || VXCalendar->Month() != Month) return;
    VXCalendar->ClearDayHints();
    for (int Day = 1; Day <= 31; ++Day)
        if (!DayLines[static_cast<std::size_t>(Day)].isEmpty())
            VXCalendar->SetDayHint(Day, DayLines[static_cast<std::size_t>(Day)].join(Newline));
}
