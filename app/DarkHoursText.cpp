#include "DarkHoursText.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTime>
#include <cmath>

#include "TimeText.h"

namespace {

QString MinuteText(TDateTime Local) {
    const long long Minutes = std::llround((Local - std::floor(Local)) * 1440.0) % 1440;
    // The locale's short time format to the minute: some locales' short format has seconds.
    static const QRegularExpression Seconds(QStringLiteral("[:.]ss?"));
    const QLocale Locale = QLocale::system();
    const QString Format = Locale.timeFormat(QLocale::ShortFormat).remove(Seconds);
    return Locale.toString(QTime(static_cast<int>(Minutes / 60), static_cast<int>(Minutes % 60)),
                           WithoutTimeZone(Format));
}

QString SpansText(const std::vector<DayModel::TSpan>& Spans) {
    QStringList Parts;
    for (const DayModel::TSpan& S : Spans) Parts << SpanText(S);
    return Parts.join(QStringLiteral(", "));
}

}  // namespace

QString SpanText(const DayModel::TSpan& Span) {
    return MinuteText(Span.Start) + QStringLiteral("\u2013") + MinuteText(Span.End);
}

QString DarkHoursText(const DayModel::TDarkHours& Dark) {
    if (Dark.Night.empty())
        return QStringLiteral(
            "No astronomical night: the Sun stays within 18\u00b0 of the horizon");
    const QString Night = QStringLiteral("Astronomical night ") + SpansText(Dark.Night);
    if (Dark.Dark.empty()) return Night + QStringLiteral("; no dark hours, the Moon is up");
    return Night + QStringLiteral("; dark, Moon down, ") + SpansText(Dark.Dark);
}
