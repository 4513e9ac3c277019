// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window is started with: where its settings live, what its four-hour restart
// passes on, and the three ways it reaches the desktop (message boxes, starting a program,
// the notification area's presence). The defaults are the real ones; tests give their own
// to record boxes and launches instead.

#include <QString>
#include <QStringList>
#include <functional>

#include "Dialogs.h"
#include "FmxUtils.h"
#include "TrayIcon.h"

// Starts Program with exactly Arguments in Directory (empty: the current one), as
// QProcess::startDetached takes them; whether it started.
using TLaunchHook = std::function<bool(const QString& Program, const QStringList& Arguments,
                                       const QString& Directory)>;

struct TFormStart {
    // The folder of svpref.ini; empty: the current directory.
    QString SettingsFolder;
    // The arguments after the program's name that the four-hour restart starts the program
    // with: the same options, the settings folder named absolutely.
    QStringList RestartArguments;
    std::function<void(const QString& Text)> ShowMessage = ::ShowMessage;
    TLaunchHook Launch = StartProgram;
    std::function<bool()> TrayAvailable = ::TrayAvailable;
};
