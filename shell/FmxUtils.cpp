// SPDX-License-Identifier: GPL-3.0-or-later
#include "FmxUtils.h"

#include <QProcess>

bool LaunchFile(const QString& FileName, const QString& Parameters, const QString& Directory,
                int /*ShowCmd*/) {
    // The program itself is started, never a shell: no text of the call is interpreted.
    return StartProgram(FileName, QProcess::splitCommand(Parameters), Directory);
}

bool LaunchFile(const QString& FileName, const QStringList& Arguments, const QString& Directory,
                int /*ShowCmd*/) {
    return StartProgram(FileName, Arguments, Directory);
}

bool StartProgram(const QString& Program, const QStringList& Arguments, const QString& Directory) {
    if (Program.isEmpty()) return false;
    return QProcess::startDetached(Program, Arguments, Directory);
}
