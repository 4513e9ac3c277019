// SPDX-License-Identifier: GPL-3.0-or-later
// The options of selvane --ics, apart from the report's: --from YYYY-MM, --months N,
// --output FILE and --fish.
#include <QRegularExpression>

#include "CommandLine.h"
#include "PhaseCalendar.h"

namespace CommandLine {

namespace {

// Defines the --ics options on the shared parser and turns what was given into a TIcsOptions.
// AddIcsOptions has to run before the parse and ReadIcsOptions after it, and both use these names,
// so that the two cannot drift apart. Reading stops at the first error, which Fail stores in
// Options; otherwise the checked values are collected apart and copied over at the end.
const QString IcsName = QStringLiteral("ics");
const QString FromName = QStringLiteral("from");
const QString MonthsName = QStringLiteral("months");
const QString OutputName = QStringLiteral("output");
const QString FishName = QStringLiteral("fish");

// The first and the last year --from may name: the last month of 1200 from 2999 lies
// within the library's phase years (up to 9999).
constexpr int FirstYear = 1600, LastYear = 2999;

// Returns true, meaning the options are dealt with, so a caller can return its result directly.
// Options is reset first: a settings folder read earlier does not survive an error.
bool Fail(TOptions& Options, const QString& Message) {
    Options = {};
    Options.Action = caError;
    Options.Message = OneLine(Message);
    return true;
}

}  // namespace

void AddIcsOptions(QCommandLineParser& Parser) {
    Parser.addOptions({
        {IcsName, QStringLiteral("Write the true phase instants as an iCalendar file (RFC 5545, "
                                 "times in UTC) for a calendar program, then end; opens no "
                                 "window.")},
        {FromName, QStringLiteral("With --ics: the first month (1600-2999), not this month."),
         QStringLiteral("YYYY-MM")},
        {MonthsName,
         QStringLiteral("With --ics: how many months, 1 to %1 (12 without it).")
             .arg(DayModel::MaxCalendarMonths),
         QStringLiteral("N")},
        {OutputName, QStringLiteral("With --ics: write the file here, not to standard output."),
         QStringLiteral("file")},
        {FishName, QStringLiteral("With --ics: add the good fish days as all-day events.")},
    });
}

bool ReadIcsOptions(const QCommandLineParser& Parser, TOptions& Options) {
    const bool Ics = Parser.isSet(IcsName);
    // Without --ics, one of its options alone is an error: --fish by itself gives "--fish needs
    // --ics."
    for (const QString& Name : {FromName, MonthsName, OutputName, FishName})
        if (!Ics && Parser.isSet(Name))
            return Fail(Options, QStringLiteral("--%1 needs --ics.").arg(Name));
    if (!Ics) return false;
    // Looked up by name, as the option objects belong to CommandLine.cpp; the names must match
    // those defined there.
    for (const char* Other : {"report", "json", "date", "lat", "lon", "offset"})
        if (Parser.isSet(QLatin1String(Other)))
            return Fail(
                Options,
                QStringLiteral("--ics and --%1 do not go together.").arg(QLatin1String(Other)));

    TIcsOptions Result;
    if (Parser.isSet(FromName)) {
        const QString Text = Parser.value(FromName);
        static const QRegularExpression Form(QStringLiteral("^(\\d{4})-(\\d{2})$"));
        const QRegularExpressionMatch Match = Form.match(Text);
        // Without a match the captures are empty and both numbers 0, so reading them before the
        // check does no harm. "2024-13" fits the pattern and fails on the month.
        const int Year = Match.captured(1).toInt(), Month = Match.captured(2).toInt();
        if (!Match.hasMatch() || Month < 1 || Month > 12)
            return Fail(Options,
                        QStringLiteral("--from: '%1' is no month of the form YYYY-MM.").arg(Text));
        if (Year < FirstYear || Year > LastYear)
            return Fail(Options, QStringLiteral("--from: '%1' lies outside the years %2 to %3.")
                                     .arg(Text)
                                     .arg(FirstYear)
                                     .arg(LastYear));
        // Year and month are set together or not at all.
        Result.FromYear = Year;
        Result.FromMonth = Month;
    }
    if (Parser.isSet(MonthsName)) {
        const QString Text = Parser.value(MonthsName);
        // The pattern refuses forms toInt would accept, such as "+12"; text toInt cannot read
        // gives 0, below the range.
        static const QRegularExpression Digits(QStringLiteral("^\\d{1,5}$"));
        const int Months = Text.toInt();
        if (!Digits.match(Text).hasMatch() || Months < 1 || Months > DayModel::MaxCalendarMonths)
            return Fail(Options, QStringLiteral("--months: '%1' is not a number from 1 to %2.")
                                     .arg(Text)
                                     .arg(DayModel::MaxCalendarMonths));
        Result.Months = Months;
    }
    if (Parser.isSet(OutputName)) {
        Result.Output = Parser.value(OutputName);
        if (Result.Output.isEmpty())
            return Fail(Options, QStringLiteral("--output: an empty file name."));
    }
    Result.FishDays = Parser.isSet(FishName);
    // Reached only when each check has passed; the settings folder already in Options is kept.
    Options.Action = caIcs;
    Options.Ics = Result;
    return true;
}

}  // namespace CommandLine
