#pragma once
// The program's command line. Without options the program shows its window as it always
// has, keeping its settings in the current directory. The options:
//   --settings-dir DIR   the settings file lives in DIR (made when missing), "xdg" naming
//                        the user's configuration folder (XDG_CONFIG_HOME/selvane)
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
    // The help or version text (for standard output), or the one-line error.
    QString Message;
    // The error is an unknown option, and a word after a single dash is among the
    // arguments: perhaps one of Qt's own (-platform, -style), which the application object
    // takes out of the arguments.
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

// Arguments as the program got them, the program's name first.
TOptions Parse(const QStringList& Arguments);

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

// The arguments after the program's name for a new instance of this one: the same, with a
// relative --settings-dir value replaced by the absolute Folder, since the program works in
// its settings folder once started.
QStringList RelaunchArguments(const QStringList& Arguments, const QString& Folder);

// The arguments the four-hour restart starts the program with; none until set.
void SetRestartArguments(const QStringList& Arguments);
QStringList RestartArguments();

}  // namespace CommandLine
