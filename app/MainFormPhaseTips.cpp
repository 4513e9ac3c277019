// The true phase instants behind the month view's four phase days: the tooltips of the
// principal-phase labels and of the calendar's day cells. The labels keep the days of the
// mean lunar cycle; the tips give the instants of the library (Meeus ch. 47 on its own Sun
// and Moon), to the minute, in the window's local time.

#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QStringList>
#include <QTime>
#include <array>
#include <cmath>
#include <exception>
#include <iterator>

#include "DateUtils.h"
#include "MainForm.h"
#include "TimeFunc.h"
#include "TimeText.h"
#include "VXCal.h"

namespace {

QString KindName(TPhaseKind Kind) {
    switch (Kind) {
        case pkNewMoon:
            return QStringLiteral("New moon");
        case pkFirstQuarter:
            return QStringLiteral("First quarter");
        case pkFullMoon:
            return QStringLiteral("Full moon");
        case pkLastQuarter:
            return QStringLiteral("Last quarter");
    }
    return {};
}

// One month before or after (Delta -1 or +1).
void StepMonth(int& Year, int& Month, int Delta) {
    Month += Delta;
    if (Month < 1) {
        Month = 12;
        --Year;
    } else if (Month > 12) {
        Month = 1;
        ++Year;
    }
}

}  // namespace

QString TForm1::HourMinuteFormat(const QString& TimeFormat) {
    const QString Format = WithoutTimeZone(TimeFormat);
    QString Result;
    bool Quoted = false;
    for (const QChar C : Format) {
        if (C == u'\'') Quoted = !Quoted;
        if (!Quoted && (C == u's' || C == u'z')) {
            // The separator that led to the seconds goes with them: "HH:mm:ss" -> "HH:mm".
            while (!Result.isEmpty() && !Result.back().isLetter() && Result.back() != u'\'')
                Result.chop(1);
            continue;
        }
        Result += C;
    }
    return Result.trimmed();
}

const std::vector<TPhaseInstant>& TForm1::MonthInstants(int Year, int Month) {
    // A step to the next or the previous month needs one new month of the three; the few
    // months kept are those nearest the one asked for.
    constexpr std::size_t KeptMonths = 6;
    const int Key = Year * 12 + (Month - 1);
    if (const auto Kept = MonthInstants_.find(Key); Kept != MonthInstants_.end())
        return Kept->second;
    while (MonthInstants_.size() >= KeptMonths) {
        const auto First = MonthInstants_.begin();
        const auto Last = std::prev(MonthInstants_.end());
        MonthInstants_.erase(Key - First->first > Last->first - Key ? First : Last);
    }
    return MonthInstants_.emplace(Key, TimeFunc::MoonPhaseInstants(Year, Month)).first->second;
}

void TForm1::UpdatePhaseTips() {
    const int Year = SelYear_, Month = SelMonth_;
    if (Month < 1 || Month > 12) return;  // before the first phase display

    // The instants of the neighbouring months too: a local time can move an instant of
    // the last or first hours of a UT month into the shown month, or out of it.
    if (Year != TipYear_ || Month != TipMonth_) {
        TipInstants_.clear();
        TipYear_ = Year;
        TipMonth_ = Month;
        try {
            int Y = Year, M = Month;
            StepMonth(Y, M, -1);
            for (int k = 0; k < 3; ++k, StepMonth(Y, M, +1)) {
                const std::vector<TPhaseInstant>& Found = MonthInstants(Y, M);
                TipInstants_.insert(TipInstants_.end(), Found.begin(), Found.end());
            }
        } catch (const std::exception&) {
            TipInstants_.clear();  // a year outside the library's range: no tips
        }
    }

    const QLocale Locale;  // the system's unless the application sets another
    const QString DateFormat = Locale.dateFormat(QLocale::LongFormat);
    const QString TimeFormat = HourMinuteFormat(Locale.timeFormat(QLocale::ShortFormat));
    std::array<QStringList, 4> KindLines;
    std::array<QStringList, 32> DayLines;
    for (const TPhaseInstant& Instant : TipInstants_) {
        // Rounded to the minute first, so that the day named is the day of the time shown.
        const TDateTime Local =
            std::round((Instant.Instant + TimeOffset_ / 24.0) * 1440.0) / 1440.0;
        std::uint16_t Y = 0, M = 0, D = 0, H = 0, Min = 0, S = 0, MS = 0;
        if (!DateUtils::TryDecodeDate(Local, Y, M, D) || Y != Year || M != Month) continue;
        DateUtils::DecodeTime(Local, H, Min, S, MS);
        const QString Line = KindName(Instant.Kind) + QStringLiteral(": ") +
                             Locale.toString(QDate(Y, M, D), DateFormat) + QStringLiteral(", ") +
                             Locale.toString(QTime(H, Min), TimeFormat);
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
