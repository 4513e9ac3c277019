#pragma once
// Starting another program, such as the program's own executable for its restart.

#include <QString>
#include <functional>

// Starts FileName as a separate process that outlives this one. Parameters is split into
// arguments the way a command line is (blanks separate, double quotes group, no shell
// expansion); an empty Directory means the current directory. ShowCmd, a window show
// command of the Windows shell (5 = show), reaches only the hook: no platform's launch
// uses it, and the started program shows its window as it decides itself. Returns
// whether the program was started. Names of any length are passed whole.
bool LaunchFile(const QString& FileName, const QString& Parameters, const QString& Directory,
                int ShowCmd);

// Replaces the launch by Hook (tests record launches instead of starting processes); an
// empty function restores the real launch.
using TLaunchFileHook = std::function<bool(const QString& FileName, const QString& Parameters,
                                           const QString& Directory, int ShowCmd)>;
void SetLaunchFileHook(TLaunchFileHook Hook);
