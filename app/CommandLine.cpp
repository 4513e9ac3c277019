// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

namespace CommandLine {

namespace {

const QString SettingsDirName = QStringLiteral("settings-dir");

// The folder "xdg" names, as SettingsFolder finds it on this platform.
#ifdef _WIN32
const QString XdgFolderHelp = QStringLiteral(
    "\"xdg\" names the user's application-data folder, %APPDATA%\\Selvane; "
    "write .\\xdg for a folder of that name.");
#else
const QString XdgFolderHelp = QStringLiteral(
    "\"xdg\" names the user's configuration folder, $XDG_CONFIG_HOME/selvane "
    "(~/.config/selvane); write ./xdg for a folder of that name.");
#endif

// A decimal number as users write it ("59.33", "-5.5", "+1"); nothing else.
std::optional<double> Number(const QString& Text) {
    static const QRegularExpression Decimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!Decimal.match(Text).hasMatch()) return std::nullopt;
    bool Ok = false;
    const double Value = Text.toDouble(&Ok);
    if (!Ok || !std::isfinite(Value)) return std::nullopt;
    return Value;
}

TOptions Failed(const QString& Message) {
    TOptions Options;
    Options.Action = caError;
    Options.Message = OneLine(Message);
    return Options;
}

// Qt's own options as QCoreApplication, QGuiApplication, QApplication and the xcb platform
// take them out of the arguments (Qt 6.4): those followed by a value, and flags. Each is
// also taken with two dashes, and the three marked so also as -name=value.
struct TToolkitOption {
    const char* Name;
    bool TakesValue;
    bool JoinedValue;
};
constexpr TToolkitOption ToolkitOptions[] = {
    {"platform", true, false},        {"platformpluginpath", true, false},
    {"platformtheme", true, false},   {"plugin", true, false},
    {"qmljsdebugger", true, true},    {"style", true, true},
    {"stylesheet", true, true},       {"session", true, false},
    {"qwindowgeometry", true, false}, {"geometry", true, false},
    {"qwindowtitle", true, false},    {"title", true, false},
    {"qwindowicon", true, false},     {"icon", true, false},
    {"display", true, false},         {"name", true, false},
    {"visual", true, false},          {"reverse", false, false},
    {"widgetcount", false, false},    {"testability", false, false},
    {"nograb", false, false},         {"dograb", false, false},
    {"qdevel", false, false},         {"qdebug", false, false},
};

// How many arguments from Arguments[I] on are one toolkit option with its value: 0 for
// none, 1 for a flag or a joined value, 2 for an option and the value after it (also when
// it is the last argument and its value is missing, as the toolkit takes it).
int ToolkitOptionLength(const QStringList& Arguments, qsizetype I) {
    QStringView Word = Arguments[I];
    if (!Word.startsWith(u'-')) return 0;
    Word = Word.mid(Word.startsWith(u"--") ? 2 : 1);
    for (const TToolkitOption& Option : ToolkitOptions) {
        const QLatin1String Name(Option.Name);
        if (Word == Name) return Option.TakesValue && I + 1 < Arguments.size() ? 2 : 1;
        if (Option.JoinedValue && Word.startsWith(Name) && Word.mid(Name.size()).startsWith(u'='))
            return 1;
    }
    return 0;
}

// The program's own options, defined once for every step of the parse.
struct TDefinedOptions {
    QCommandLineParser Parser;
    QCommandLineOption Help = Parser.addHelpOption();
    QCommandLineOption Version = Parser.addVersionOption();
    QCommandLineOption SettingsDir{
        SettingsDirName,
        QStringLiteral("Keep the settings file svpref.ini in <dir>, made when missing, instead "
                       "of the current directory. ") +
            XdgFolderHelp,
        QStringLiteral("dir")};
    QCommandLineOption Report{
        QStringLiteral("report"),
        QStringLiteral("Print the day's figures as the window shows them, then end; opens no "
                       "window and writes no file.")};
    QCommandLineOption Json{QStringLiteral("json"), QStringLiteral("With --report: print JSON.")};
    QCommandLineOption Date{QStringLiteral("date"),
                            QStringLiteral("With --report: the day (1600-2999), not today."),
                            QStringLiteral("YYYY-MM-DD")};
    QCommandLineOption Lat{QStringLiteral("lat"),
                           QStringLiteral("With --report and --lon: the latitude, north "
                                          "positive, not the settings file's."),
                           QStringLiteral("degrees")};
    QCommandLineOption Lon{QStringLiteral("lon"),
                           QStringLiteral("With --report and --lat: the longitude, east "
                                          "positive, not the settings file's."),
                           QStringLiteral("degrees")};
    QCommandLineOption Offset{
        QStringLiteral("offset"),
        QStringLiteral("With --report: the local time's offset from UTC in hours east "
                       "(-14 to 14, whole minutes), not the settings file's."),
        QStringLiteral("hours")};

    TDefinedOptions() {
        Parser.setApplicationDescription(
            QStringLiteral("Selvane, a Moon utility: the Moon's phase, the month's phase days, the "
                           "illuminated percent and distance, and the times of moon and sun rise, "
                           "transit and set. Without options it shows its window."));
        Parser.addOptions({SettingsDir, Report, Json, Date, Lat, Lon, Offset});
        AddIcsOptions(Parser);
    }
};

// The failed parse's error. A word after a single dash that is left may be an option of
// the toolkit this program does not know (a platform plugin's own): a window start lets the
// application object take it, a report never starts the toolkit.
TOptions UnknownArguments(const TDefinedOptions& Defined, const QStringList& Arguments) {
    TOptions Options = Failed(Defined.Parser.errorText());
    const bool Report = Arguments.contains(QStringLiteral("--report"));
    Options.MaybeQtOption =
        !Report && !Defined.Parser.unknownOptionNames().isEmpty() &&
        std::any_of(Arguments.begin() + 1, Arguments.end(), [](const QString& A) {
            return A.size() > 2 && A.startsWith(u'-') && A.at(1).isLetter();
        });
    return Options;
}

TOptions HelpText(const TDefinedOptions& Defined) {
    TOptions Options;
    Options.Action = caHelp;
    // The usage line names the command, not the path it was started by.
    static const QRegularExpression Usage(QStringLiteral("^Usage: \\S+"));
    Options.Message = Defined.Parser.helpText().replace(Usage, QStringLiteral("Usage: selvane"));
    return Options;
}

TOptions VersionText() {
    TOptions Options;
    Options.Action = caVersion;
    // The name and version, then the licence in the GNU form.
    Options.Message = QStringLiteral(
                          "selvane %1\n"
                          "Copyright (C) the Selvane developers\n"
                          "License GPL-3.0-or-later: GNU GPL version 3 or later "
                          "<https://www.gnu.org/licenses/gpl-3.0.html>\n"
                          "This is free software: you are free to change and redistribute it.\n"
                          "There is NO WARRANTY, to the extent permitted by law.\n")
                          .arg(QLatin1String(Version));
    return Options;
}

// What the window and the report share: no stray word, the settings folder, and the
// report's own options only with --report. Empty, or the error.
QString ReadCommonOptions(const TDefinedOptions& Defined, TOptions& Options) {
    const QCommandLineParser& Parser = Defined.Parser;
    if (!Parser.positionalArguments().isEmpty())
        return QStringLiteral("Unexpected argument '%1'.")
            .arg(Parser.positionalArguments().constFirst());
    if (Parser.isSet(Defined.SettingsDir)) {
        Options.SettingsDir = Parser.value(Defined.SettingsDir);
        if (Options.SettingsDir.isEmpty())
            return QStringLiteral("--settings-dir: an empty folder name.");
    }
    // --ics and its options stand apart from the window's and the report's.
    if (ReadIcsOptions(Parser, Options)) return {};
    const bool Report = Parser.isSet(Defined.Report);
    for (const QCommandLineOption* ReportOnly :
         {&Defined.Json, &Defined.Date, &Defined.Lat, &Defined.Lon, &Defined.Offset})
        if (!Report && Parser.isSet(*ReportOnly))
            return QStringLiteral("--%1 needs --report.").arg(ReportOnly->names().first());
    if (Report) {
        Options.Action = caReport;
        Options.Json = Parser.isSet(Defined.Json);
    }
    return {};
}

QString ReadDate(const TDefinedOptions& Defined, TOptions& Options) {
    if (!Defined.Parser.isSet(Defined.Date)) return {};
    const QString Text = Defined.Parser.value(Defined.Date);
    static const QRegularExpression Form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    const QDate Date = QDate::fromString(Text, QStringLiteral("yyyy-MM-dd"));
    if (!Form.match(Text).hasMatch() || !Date.isValid())
        return QStringLiteral("--date: '%1' is no date of the form YYYY-MM-DD.").arg(Text);
    if (Date.year() < 1600 || Date.year() > 2999)
        return QStringLiteral("--date: '%1' lies outside the years 1600 to 2999.").arg(Text);
    Options.Date = Date;
    return {};
}

// --lat, --lon and --offset: numbers within their ranges.
QString ReadNumbers(const TDefinedOptions& Defined, TOptions& Options) {
    struct TNumber {
        const QCommandLineOption* Option;
        std::optional<double>* Into;
        double Limit;
        const char* Range;
    };
    const TNumber Numbers[] = {
        {&Defined.Lat, &Options.Latitude, 90, "-90 to 90 degrees"},
        {&Defined.Lon, &Options.Longitude, 180, "-180 to 180 degrees"},
        {&Defined.Offset, &Options.Offset, 14, "-14 to 14 hours"},
    };
    for (const TNumber& N : Numbers) {
        if (!Defined.Parser.isSet(*N.Option)) continue;
        const QString Name = N.Option->names().first();
        const QString Text = Defined.Parser.value(*N.Option);
        const std::optional<double> Value = Number(Text);
        if (!Value) return QStringLiteral("--%1: '%2' is not a number.").arg(Name, Text);
        if (std::fabs(*Value) > N.Limit)
            return QStringLiteral("--%1: %2 lies outside %3.")
                .arg(Name, Text, QLatin1String(N.Range));
        *N.Into = *Value;
    }
    return {};
}

// The place comes whole, and local times are written with their offset in hours and
// minutes.
QString CheckPlaceAndOffset(const TDefinedOptions& Defined, const TOptions& Options) {
    if (Options.Latitude.has_value() != Options.Longitude.has_value())
        return QStringLiteral("--lat and --lon go together.");
    if (Options.Offset && std::fabs(*Options.Offset * 60 - std::round(*Options.Offset * 60)) > 1e-9)
        return QStringLiteral("--offset: %1 is not a whole number of minutes.")
            .arg(Defined.Parser.value(Defined.Offset));
    return {};
}

}  // namespace

QStringList WithoutToolkitOptions(const QStringList& Arguments) {
    QStringList Rest;
    for (qsizetype I = 0; I < Arguments.size();) {
        const int Length = I == 0 ? 0 : ToolkitOptionLength(Arguments, I);
        if (Length == 0) Rest << Arguments[I++];
        I += Length;
    }
    return Rest;
}

QString OneLine(const QString& Text) {
    QString Line;
    Line.reserve(Text.size());
    for (const QChar C : Text) {
        const char16_t U = C.unicode();
        if (U == u'\n') {
            Line += QStringLiteral("\\n");
        } else if (U == u'\r') {
            Line += QStringLiteral("\\r");
        } else if (U == u'\t') {
            Line += QStringLiteral("\\t");
        } else if (const QChar::Category Kind = C.category();
                   Kind == QChar::Other_Control || Kind == QChar::Other_Format ||
                   Kind == QChar::Separator_Line || Kind == QChar::Separator_Paragraph) {
            // The other controls (an escape starts a terminal's command), the invisible
            // format characters (a direction override reorders what follows) and the two
            // separators that break a line as well.
            Line += QStringLiteral("\\u%1").arg(static_cast<unsigned>(U), 4, 16, QLatin1Char('0'));
        } else {
            Line += C;
        }
    }
    return Line;
}

TOptions Parse(const QStringList& Arguments) {
    TDefinedOptions Defined;
    if (!Defined.Parser.parse(WithoutToolkitOptions(Arguments)))
        return UnknownArguments(Defined, Arguments);
    if (Defined.Parser.isSet(Defined.Help)) return HelpText(Defined);
    if (Defined.Parser.isSet(Defined.Version)) return VersionText();

    TOptions Options;
    QString Error = ReadCommonOptions(Defined, Options);
    if (Error.isEmpty() && Options.Action == caReport) Error = ReadDate(Defined, Options);
    if (Error.isEmpty() && Options.Action == caReport) Error = ReadNumbers(Defined, Options);
    if (Error.isEmpty() && Options.Action == caReport)
        Error = CheckPlaceAndOffset(Defined, Options);
    return Error.isEmpty() ? Options : Failed(Error);
}

QString SettingsFolder(const QString& Value) {
    if (Value == QLatin1String(XdgValue)) {
#ifdef _WIN32
        // The user's roaming application-data folder (%APPDATA%) with the program's folder in
        // it. QStandardPaths appends the organisation's and the application's names where
        // they are set; taken off again, the folder is the same before the application
        // object exists and after.
        QString Base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        for (const QString& Name :
             {QCoreApplication::applicationName(), QCoreApplication::organizationName()})
            if (!Name.isEmpty() && Base.endsWith(QLatin1Char('/') + Name))
                Base.chop(Name.size() + 1);
        return QDir::cleanPath(Base + QStringLiteral("/Selvane"));
#else
        // The folder QStandardPaths::AppConfigLocation names for a program called selvane;
        // the application's own name keeps its capital for the window system.
        return QDir::cleanPath(
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/selvane"));
#endif
    }
    return QDir::cleanPath(QFileInfo(Value).absoluteFilePath());
}

QString MakeSettingsFolder(const QString& Folder) {
    const QFileInfo Info(Folder);
    if (Info.exists() && !Info.isDir())
        return QStringLiteral("--settings-dir: '%1' is not a folder.").arg(Folder);
    if (!Info.exists() && !QDir().mkpath(Folder))
        return QStringLiteral("--settings-dir: cannot make the folder '%1'.").arg(Folder);
    if (!QFileInfo(Folder).isDir())
        return QStringLiteral("--settings-dir: '%1' is not a folder.").arg(Folder);
    return {};
}

QStringList RelaunchArguments(const QStringList& Arguments, const QString& Folder) {
    QStringList Result;
    const QString Long = QStringLiteral("--") + SettingsDirName;
    const QString LongIs = Long + QLatin1Char('=');
    const auto Value = [&Folder](const QString& Given) {
        return Given == QLatin1String(XdgValue) ? Given : Folder;
    };
    bool Named = false;
    for (qsizetype I = 1; I < Arguments.size(); ++I) {
        const QString& A = Arguments[I];
        if (A == Long && I + 1 < Arguments.size()) {
            Result << LongIs + Value(Arguments[++I]);
            Named = true;
        } else if (A.startsWith(LongIs)) {
            Result << LongIs + Value(A.mid(LongIs.size()));
            Named = true;
        } else {
            Result << A;
        }
    }
    // The current directory's file, named as a folder: the new instance needs no current
    // directory of its own.
    if (!Named) Result << LongIs + Folder;
    return Result;
}

}  // namespace CommandLine
