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

QStringList& StoredRestartArguments() {
    static QStringList Arguments;
    return Arguments;
}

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
    Options.Message = Message;
    return Options;
}

}  // namespace

TOptions Parse(const QStringList& Arguments) {
    QCommandLineParser Parser;
    Parser.setApplicationDescription(
        QStringLiteral("Selvane, a Moon utility: the Moon's phase, the month's phase days, the "
                       "illuminated percent and distance, and the times of moon and sun rise, "
                       "transit and set. Without options it shows its window."));
    const QCommandLineOption Help = Parser.addHelpOption();
    const QCommandLineOption VersionOption = Parser.addVersionOption();
    const QCommandLineOption SettingsDir(
        SettingsDirName,
        QStringLiteral("Keep the settings file svpref.ini in <dir>, made when missing, instead "
                       "of the current directory. \"xdg\" names the user's configuration "
                       "folder, $XDG_CONFIG_HOME/selvane (~/.config/selvane); write ./xdg for "
                       "a folder of that name."),
        QStringLiteral("dir"));
    const QCommandLineOption ReportOption(
        QStringLiteral("report"),
        QStringLiteral("Print the day's figures as the window shows them, then end; opens no "
                       "window and writes no file."));
    const QCommandLineOption JsonOption(QStringLiteral("json"),
                                        QStringLiteral("With --report: print JSON."));
    const QCommandLineOption DateOption(
        QStringLiteral("date"), QStringLiteral("With --report: the day (1600-2999), not today."),
        QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption LatOption(
        QStringLiteral("lat"),
        QStringLiteral("With --report and --lon: the latitude, north positive, not the "
                       "settings file's."),
        QStringLiteral("degrees"));
    const QCommandLineOption LonOption(
        QStringLiteral("lon"),
        QStringLiteral("With --report and --lat: the longitude, east positive, not the "
                       "settings file's."),
        QStringLiteral("degrees"));
    const QCommandLineOption OffsetOption(
        QStringLiteral("offset"),
        QStringLiteral("With --report: the local time's offset from UTC in hours east "
                       "(-14 to 14, whole minutes), not the settings file's."),
        QStringLiteral("hours"));
    Parser.addOptions(
        {SettingsDir, ReportOption, JsonOption, DateOption, LatOption, LonOption, OffsetOption});

    if (!Parser.parse(Arguments)) {
        TOptions Options = Failed(Parser.errorText());
        Options.MaybeQtOption =
            !Parser.unknownOptionNames().isEmpty() &&
            std::any_of(Arguments.begin() + 1, Arguments.end(), [](const QString& A) {
                return A.size() > 2 && A.startsWith(u'-') && A.at(1).isLetter();
            });
        return Options;
    }

    TOptions Options;
    if (Parser.isSet(Help)) {
        Options.Action = caHelp;
        // The usage line names the command, not the path it was started by.
        static const QRegularExpression Usage(QStringLiteral("^Usage: \\S+"));
        Options.Message = Parser.helpText().replace(Usage, QStringLiteral("Usage: selvane"));
        return Options;
    }
    if (Parser.isSet(VersionOption)) {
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
    if (!Parser.positionalArguments().isEmpty())
        return Failed(QStringLiteral("Unexpected argument '%1'.")
                          .arg(Parser.positionalArguments().constFirst()));

    if (Parser.isSet(SettingsDir)) {
        Options.SettingsDir = Parser.value(SettingsDir);
        if (Options.SettingsDir.isEmpty())
            return Failed(QStringLiteral("--settings-dir: an empty folder name."));
    }

    const bool Report = Parser.isSet(ReportOption);
    for (const QCommandLineOption* ReportOnly :
         {&JsonOption, &DateOption, &LatOption, &LonOption, &OffsetOption})
        if (!Report && Parser.isSet(*ReportOnly))
            return Failed(QStringLiteral("--%1 needs --report.").arg(ReportOnly->names().first()));
    if (!Report) return Options;

    Options.Action = caReport;
    Options.Json = Parser.isSet(JsonOption);
    if (Parser.isSet(DateOption)) {
        const QString Text = Parser.value(DateOption);
        static const QRegularExpression Form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
        const QDate Date = QDate::fromString(Text, QStringLiteral("yyyy-MM-dd"));
        if (!Form.match(Text).hasMatch() || !Date.isValid())
            return Failed(
                QStringLiteral("--date: '%1' is no date of the form YYYY-MM-DD.").arg(Text));
        if (Date.year() < 1600 || Date.year() > 2999)
            return Failed(
                QStringLiteral("--date: '%1' lies outside the years 1600 to 2999.").arg(Text));
        Options.Date = Date;
    }

    struct TNumber {
        const QCommandLineOption* Option;
        std::optional<double>* Into;
        double Limit;
        const char* Range;
    };
    const TNumber Numbers[] = {
        {&LatOption, &Options.Latitude, 90, "-90 to 90 degrees"},
        {&LonOption, &Options.Longitude, 180, "-180 to 180 degrees"},
        {&OffsetOption, &Options.Offset, 14, "-14 to 14 hours"},
    };
    for (const TNumber& N : Numbers) {
        if (!Parser.isSet(*N.Option)) continue;
        const QString Name = N.Option->names().first();
        const QString Text = Parser.value(*N.Option);
        const std::optional<double> Value = Number(Text);
        if (!Value) return Failed(QStringLiteral("--%1: '%2' is not a number.").arg(Name, Text));
        if (std::fabs(*Value) > N.Limit)
            return Failed(QStringLiteral("--%1: %2 lies outside %3.")
                              .arg(Name, Text, QLatin1String(N.Range)));
        *N.Into = *Value;
    }
    if (Options.Latitude.has_value() != Options.Longitude.has_value())
        return Failed(QStringLiteral("--lat and --lon go together."));
    // Local times are written with their offset in hours and minutes.
    if (Options.Offset && std::fabs(*Options.Offset * 60 - std::round(*Options.Offset * 60)) > 1e-9)
        return Failed(QStringLiteral("--offset: %1 is not a whole number of minutes.")
                          .arg(Parser.value(OffsetOption)));
    return Options;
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
    for (qsizetype I = 1; I < Arguments.size(); ++I) {
        const QString& A = Arguments[I];
        if (A == Long && I + 1 < Arguments.size()) {
            Result << LongIs + Value(Arguments[++I]);
        } else if (A.startsWith(LongIs)) {
            Result << LongIs + Value(A.mid(LongIs.size()));
        } else {
            Result << A;
        }
    }
    return Result;
}

void SetRestartArguments(const QStringList& Arguments) { StoredRestartArguments() = Arguments; }

QStringList RestartArguments() { return StoredRestartArguments(); }

}  // namespace CommandLine
