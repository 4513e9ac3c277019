// SPDX-License-Identifier: GPL-3.0-or-later
#include "DarkHoursText.h"

#include <QStringList>

#include "TimeText.h"

namespace {

// Writes a night's spans as one line of text: DarkHoursText picks the wording, and each list goes
// through SpansText, which joins the SpanText of its spans with commas.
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
    // Tested after Night, so this wording still names the night's own hours before saying that
    // none are dark.
    if (Dark.Dark.empty()) return Night + QStringLiteral("; no dark hours, the Moon is up");
    return Night + QStringLiteral("; dark, Moon down, ") + SpansText(Dark.Dark);
}
