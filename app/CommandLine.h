// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line. Without options the program shows its window as it always
// has, keeping its settings in the current directory. The options:
//   --settings-dir DIR   the settings file lives in DIR (made when missing), "xdg" naming
//                        the user's configuration folder (XDG_CONFIG_HOME/selvane; on
//                        Windows the application-data folder, %APPDATA%\Selvane)
//   --report             the day's figures as text (with --json as JSON), no window
//   --date, --lat, --lon, --offset, --json   the report's day, place and offset
//   --ics                the true phase instants as an iCalendar file, no window
//   --from, --months, --output, --fish   the file's first month, months, file and fish days
//   --help, --version
// Qt Core only: parsed and checked without a window.

#include <QCommandLineParser>
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace CommandLine {

inline constexpr const char* Version = "3.3";
// The value of --settings-dir that names the user's configuration folder.
inline constexpr const char* XdgValue = "xdg";

enum TAction { caWindow, caReport, caIcs, caHelp, caVersion, caError };

// What --ics writes: the months from FromYear-FromMonth (none: this month) on, to Output
// (empty: standard output), with the good fish days or without.
struct TIcsOptions {
    std::optional<int> FromYear, FromMonth;
    int Months = 12;
    QString Output;
    bool FishDays = false;
};

struct TOptions {
    TAction Action = caWindow;
    // The help text or the version with the licence (for standard output), or the one-line
    // error.
    QString Message;
    // The error is an unknown option, a word after a single dash is among the arguments
    // and no report is asked for: perhaps an option of the toolkit's that Parse does not
    // know, which the application object of a window takes out of the arguments.
    bool MaybeQtOption = false;
    // --settings-dir as given; empty without it.
    QString SettingsDir;
    bool Json = false;
    std::optional<QDate> Date;
    // As users write them: latitude north positive, longitude east positive, degrees; the
    // offset in hours east of UTC.
    std::optional<double> Latitude, Longitude, Offset;
    TIcsOptions Ics;
};

// Arguments as the program got them, the program's name first. Qt's own options
// (-platform, -style, ... as WithoutToolkitOptions knows them) are passed over: the window's
// application object takes them, and the report, the help and the version ignore them.
TOptions Parse(const QStringList& Arguments);

// Arguments without the options, and their values, that Qt's application objects and its
// X11 platform take out of a command line (Qt 6.4), the program's name kept.
QStringList WithoutToolkitOptions(const QStringList& Arguments);

// Text on one line, for an error that echoes what a user gave: a line break, a tab and the
// other control characters written as escapes (\n, \t, \u001b).
QString OneLine(const QString& Text);
// The options of --ics (CommandLineIcs.cpp): added to the parser, and read once it has
// parsed, into Options (Action caIcs) or as the one-line error. Read returns false where
// --ics is not set and none of its options is either.
void AddIcsOptions(QCommandLineParser& Parser);
bool ReadIcsOptions(const QCommandLineParser& Parser, TOptions& Options);

// The folder a --settings-dir value names: "xdg" the user's configuration folder (on Linux
// $XDG_CONFIG_HOME/selvane, by default ~/.config/selvane), any other value that path made
// absolute against the current directory.
QString SettingsFolder(const QString& Value);

// Makes Folder with its parents when missing. Empty on success, else the one-line error
// (it cannot be made, or it is something other than a folder).
QString MakeSettingsFolder(const QString& Folder);

// The arguments after the program's name for a new instance of this one, whose settings
// live in the absolute Folder: the same, with a --settings-dir value replaced by Folder
// ("xdg" kept, which the new instance reads alike), and --settings-dir=Folder added where
// none was given, so that the new instance finds its settings whatever its current
// directory.
QStringList RelaunchArguments(const QStringList& Arguments, const QString& Folder);

}  // namespace CommandLine
