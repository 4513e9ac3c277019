// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramEntry.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <optional>

#include "CommandLine.h"
#include "Console.h"
#include "MainForm.h"
#include "ProgramStyle.h"
#include "Report.h"

namespace {

QStringList ArgumentsOf(int argc, char* argv[]) {
    QStringList Arguments;
    for (int I = 0; I < argc; ++I) Arguments << QString::fromLocal8Bit(argv[I]);
    return Arguments;
}

int Usage(const QString& Message) {
    Console::AttachToParent();
    QTextStream(stderr) << "selvane: " << Message << '\n';
    return 2;
}

}  // namespace

int RunProgram(int argc, char* argv[]) {
    // The options are read before any application object exists: a report, the help and the
    // version need no display.
    const QStringList Arguments = ArgumentsOf(argc, argv);
    CommandLine::TOptions Options = CommandLine::Parse(Arguments);
    // What prints goes to the terminal the program was started from. The window stays
    // apart from it: a program attached to a console ends when that console is closed.
    if (Options.Action != CommandLine::caWindow) Console::AttachToParent();
    std::optional<QApplication> App;
    if (Options.Action == CommandLine::caError && Options.MaybeQtOption) {
        // Perhaps Qt's own options (-platform, -style, ...): the application object takes
        // them out of the arguments, and the rest are read again.
        App.emplace(argc, argv);
        Options = CommandLine::Parse(QCoreApplication::arguments());
    }
    switch (Options.Action) {
        case CommandLine::caError:
            return Usage(Options.Message);
        case CommandLine::caHelp:
        case CommandLine::caVersion:
            QTextStream(stdout) << Options.Message;
            return 0;
        case CommandLine::caReport: {
            QString Folder;
            if (!Options.SettingsDir.isEmpty()) {
                Folder = CommandLine::SettingsFolder(Options.SettingsDir);
                // Read only: a missing folder means no settings file, and nothing is made.
                const QFileInfo Info(Folder);
                if (Info.exists() && !Info.isDir())
                    return Usage(
                        QStringLiteral("--settings-dir: '%1' is not a folder.").arg(Folder));
            }
            QTextStream Out(stdout), Err(stderr);
            return Report::Run(Options, Folder, Out, Err);
        }
        case CommandLine::caWindow:
            break;
    }

    if (!Options.SettingsDir.isEmpty()) {
        // The settings file is read and written in the current directory: the program
        // works in its settings folder.
        const QString Folder = CommandLine::SettingsFolder(Options.SettingsDir);
        if (const QString Error = CommandLine::MakeSettingsFolder(Folder); !Error.isEmpty())
            return Usage(Error);
        if (!QDir::setCurrent(Folder))
            return Usage(QStringLiteral("--settings-dir: cannot work in '%1'.").arg(Folder));
        CommandLine::SetRestartArguments(CommandLine::RelaunchArguments(Arguments, Folder));
    } else {
        CommandLine::SetRestartArguments(Arguments.mid(1));
    }

    if (!App) App.emplace(argc, argv);
    UseProgramStyle(Arguments);
    QApplication::setApplicationName(QStringLiteral("Selvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Selvane 3.3"));
    QApplication::setApplicationVersion(QString::fromLatin1(CommandLine::Version));
    // The window's close ends the program (FormClose); a hidden window or a closed message
    // box does not.
    QApplication::setQuitOnLastWindowClosed(false);
    // Visible by its design: shown when its creation ends, also when it starts minimized
    // (the start-up tick hides it).
    TForm1 Form;
    Form.show();
    return QApplication::exec();
}
