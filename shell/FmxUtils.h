// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting another program, such as the program's own executable for its restart.

#include <QString>
#include <QStringList>

// Starts FileName as a separate process that outlives this one. Parameters is split into
// arguments the way a command line is (blanks separate, double quotes group, no shell
// expansion); an empty Directory means the current directory. ShowCmd, a window show
// command of the Windows shell (5 = show), is not used by any platform's launch: the
// started program shows its window as it decides itself. Returns whether the program was
// started. Names of any length are passed whole.
bool LaunchFile(const QString& FileName, const QString& Parameters, const QString& Directory,
                int ShowCmd);

// The same with the arguments as a list, each passed to the program as it stands (blanks,
// quotes and all): no command line is split and no shell runs.
bool LaunchFile(const QString& FileName, const QStringList& Arguments, const QString& Directory,
                int ShowCmd);

// The start both come down to: Program with exactly these Arguments in Directory (empty: the
// current one), detached, as QProcess::startDetached takes them. False for an empty
// Program or one that cannot be started.
bool StartProgram(const QString& Program, const QStringList& Arguments, const QString& Directory);
