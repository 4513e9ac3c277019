// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting another program, such as the program's own executable for its restart.

#include <QString>
#include <QStringList>
#include <functional>

// Starts FileName as a separate process that outlives this one. Parameters is split into
// arguments the way a command line is (blanks separate, double quotes group, no shell
// expansion); an empty Directory means the current directory. ShowCmd, a window show
// command of the Windows shell (5 = show), reaches only the hook: no platform's launch
// uses it, and the started program shows its window as it decides itself. Returns
// whether the program was started. Names of any length are passed whole.
bool LaunchFile(const QString& FileName, const QString& Parameters, const QString& Directory,
                int ShowCmd);

// The same with the arguments as a list, each passed to the program as it stands (blanks,
// quotes and all): no command line is split and no shell runs. A hook set below receives
// them as one Parameters text that splits back into them (QuotedParameters).
bool LaunchFile(const QString& FileName, const QStringList& Arguments, const QString& Directory,
                int ShowCmd);

// Arguments as a Parameters text that the command-line split of LaunchFile gives back: an
// argument with a blank or a double quote is enclosed in double quotes, each quote inside
// written three times. An empty argument cannot be written and is left out.
QString QuotedParameters(const QStringList& Arguments);

// Replaces the launch by Hook (tests record launches instead of starting processes); an
// empty function restores the real launch.
using TLaunchFileHook = std::function<bool(const QString& FileName, const QString& Parameters,
                                           const QString& Directory, int ShowCmd)>;
void SetLaunchFileHook(TLaunchFileHook Hook);
