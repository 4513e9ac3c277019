// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimeText.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTime>
#include <cmath>
#include <cstdint>

QString WithoutTimeZone(const QString& Format) {
    // Each run of unquoted 't' (Qt 6.5 also knows tt, ttt, tttt) becomes one placeholder
    // from the private-use area, which the pattern below removes with its separators.
    const QChar Mark(0xE000);
    QString Result;
    bool Quoted = false;
    for (const QChar C : Format) {
        if (C == u'\'') Quoted = !Quoted;  // '' (an escaped quote) toggles twice
        if (!Quoted && C == u't') {
            if (!Result.endsWith(Mark)) Result += Mark;
            continue;
        }
        Result += C;
    }
    static const QRegularExpression Zone(QStringLiteral("[\\s,]*[(\\[]?\\x{E000}[)\\]]?[\\s,]*"));
    return Result.replace(Zone, QStringLiteral(" ")).trimmed();
}

QString TimeText(TDateTime Value) {
    if (!std::isfinite(Value)) return QStringLiteral("-");
    std::uint16_t Hour = 0, Min = 0, Sec = 0, MSec = 0;
    DateUtils::DecodeTime(Value, Hour, Min, Sec, MSec);
    const QLocale Locale;  // the system's unless the application sets another
    return Locale.toString(QTime(Hour, Min, Sec, MSec),
                           WithoutTimeZone(Locale.timeFormat(QLocale::LongFormat)));
}

QString MinuteText(TDateTime Value) {
    if (!std::isfinite(Value)) return QStringLiteral("-");
    const long long Minutes = std::llround((Value - std::floor(Value)) * 1440.0) % 1440;
    const QLocale Locale;  // the system's unless the application sets another
    return Locale.toString(QTime(static_cast<int>(Minutes / 60), static_cast<int>(Minutes % 60)),
                           HourMinuteFormat(Locale.timeFormat(QLocale::ShortFormat)));
}

QString HourMinuteFormat(const QString& TimeFormat) {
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
