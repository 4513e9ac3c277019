// SPDX-License-Identifier: GPL-3.0-or-later
#include "MoonNowText.h"

#include <QDate>
#include <QLocale>
#include <QStringList>
#include <cmath>

#include "TimeText.h"

namespace {

// Words a computed state of the Moon, or one phase instant, as text for the user. Both public
// functions choose the wording by how many calendar days away the phase is, and share DaysAwayText
// and DayText for the later days. Nothing is kept between calls and no clock is read: the day
// count or the present time comes in with the arguments.
QDate DateOf(TDateTime Local) {
    std::uint16_t Y = 0, M = 0, D = 0;
    if (!DateUtils::TryDecodeDate(Local, Y, M, D)) return {};
    return QDate(Y, M, D);
}

QString DayText(TDateTime Local, const QString& Format) {
    return QLocale().toString(DateOf(Local), Format);  // the system's unless one is set
}

// "in 3 days", "tomorrow".
QString DaysAwayText(int Days) {
    // Meant for 1 or more: both callers word the same day themselves first, as 0 would read "in 0
    // days".
    return Days == 1 ? QStringLiteral("tomorrow") : QStringLiteral("in %1 days").arg(Days);
}

}  // namespace

QString TrayTipText(const DayModel::TMoonNow& Now) {
    QStringList Lines;
    QString First =
        QStringLiteral("Selvane \u2014 ") + QString::fromLatin1(DayModel::PhaseNameText(Now.Name));
    if (Now.PercentLit) First += QStringLiteral(", %1 %").arg(*Now.PercentLit);
    Lines << First;
    if (Now.Next) {
        const DayModel::TLocalInstant& I = Now.Next->Instant;
        const QString Kind = QString::fromLatin1(DayModel::PhaseKindName(I.Kind));
        if (Now.Next->DaysAway <= 0)
            Lines << QStringLiteral("%1 today at %2").arg(Kind, MinuteText(I.LocalMinute));
        else
            Lines << QStringLiteral("%1 %2: %3, %4")
                         .arg(Kind, DaysAwayText(Now.Next->DaysAway),
                              DayText(I.LocalMinute, QStringLiteral("ddd d MMM")),
                              MinuteText(I.LocalMinute));
    }
    const QString Moon = Now.Moon.Up ? QStringLiteral("Moon up") : QStringLiteral("Moon down");
    if (Now.Moon.Next)
        Lines << QStringLiteral("%1, %2 %3")
                     .arg(Moon, Now.Moon.Up ? QStringLiteral("sets") : QStringLiteral("rises"),
                          MinuteText(*Now.Moon.Next));
    else
        Lines << Moon;
    return Lines.join(u'\n');
}

QString ReminderText(const DayModel::TLocalInstant& Instant, TDateTime LocalNow) {
    const QString Kind = QString::fromLatin1(DayModel::PhaseKindName(Instant.Kind));
    const TDateTime At = Instant.LocalMinute;
    // Counts midnights crossed, not spans of 24 hours: from 100.9 to 101.1 gives 101 - 100 = 1,
    // "tomorrow", though under five hours lie between.
    const int Days = static_cast<int>(std::floor(At) - std::floor(LocalNow));
    // 1/1440 of a day is one minute. An instant already past gives a negative difference and also
    // reads "now", so this test comes before the wording by days.
    if (At - LocalNow < 1.0 / 1440) return QStringLiteral("%1 now, %2").arg(Kind, MinuteText(At));
    if (Days <= 0) {
        // From six in the evening "tonight".
        const bool Evening = At - std::floor(At) >= 0.75;
        return QStringLiteral("%1 %2 at %3")
            .arg(Kind, Evening ? QStringLiteral("tonight") : QStringLiteral("today"),
                 MinuteText(At));
    }
    return QStringLiteral("%1 %2: %3, %4")
        .arg(Kind, DaysAwayText(Days), DayText(At, QStringLiteral("dddd d MMMM")), MinuteText(At));
}
