// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line. Without options the program shows its window as it always
// has, keeping its settings in the current directory. The options:
//   --settings-dir DIR   the settings file lives in DIR (made when missing), "xdg" naming
//                        the user's configuration folder (XDG_CONFIG_HOME/selvane)
//   --report             the day's figures as text (with --json as JSON), no window
//   --date, --lat, --lon, --offset, --json   the report's day, place and offset
//   --help, --version
// Qt Core only: parsed and checked without a window.

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace CommandLine {

inline constexpr const char* Version = "3.3";
// The value of --settings-dir that names the user's configuration folder.
inline constexpr const char* XdgValue = "xdg";

enum TAction { caWindow, caReport, caHelp, caVersion, caError };

struct TOptions {
    TAction Action = caWindow;
    // The help text or the version with the licence (for standard output), or the one-line
    // error.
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
};

// Arguments as the program got them, the program's name first.
TOptions Parse(const QStringList& Arguments);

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
