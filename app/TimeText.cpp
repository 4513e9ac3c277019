// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimeText.h"

#include <QLocale>
#include <QTime>
#include <cmath>
#include <cstdint>

QString WithoutTimeZone(const QString& Format) {
    // Each run of unquoted 't' (Qt 6.5 also knows tt, ttt, tttt) becomes one placeholder
    // from the private-use area, removed below with its separators.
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
    // Each placeholder, with a bracket right around it and the blanks and commas on either
    // side, becomes one blank: "H:mm:ss (t)" -> "H:mm:ss ".
    // The blanks are ASCII's own, a no-break space stays.
    const auto Separator = [](QChar C) {
        return C == u' ' || C == u',' || (C >= u'\t' && C <= u'\r');
    };
    QString Cut;
    qsizetype Copied = 0;  // Result before this is in Cut or replaced
    for (qsizetype At = 0; At < Result.size(); ++At) {
        if (Result[At] != Mark) continue;
        qsizetype Start = At;
        if (Start > Copied && (Result[Start - 1] == u'(' || Result[Start - 1] == u'[')) --Start;
        while (Start > Copied && Separator(Result[Start - 1])) --Start;
        qsizetype End = At + 1;
        if (End < Result.size() && (Result[End] == u')' || Result[End] == u']')) ++End;
        while (End < Result.size() && Separator(Result[End])) ++End;
        Cut += QStringView(Result).mid(Copied, Start - Copied);
        Cut += u' ';
        Copied = End;
        At = End - 1;
    }
    Cut += QStringView(Result).mid(Copied);
    return Cut.trimmed();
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
