// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramEntry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>
#include <memory>
#include <optional>

#include "CloseOnceDrawn.h"
#include "CommandLine.h"
#include "Console.h"
#include "FmxUtils.h"
#include "FormStart.h"
#include "IcsExport.h"
#include "MainForm.h"
#include "ProgramArguments.h"
#include "ProgramStyle.h"
#include "Report.h"
#include "SingleInstance.h"

namespace {

// Text for the terminal (or the file it is sent to) on standard output or error.
void Print(FILE* File, const QString& Text) {
    const std::unique_ptr<QIODevice> Device = Console::TextDevice(File);
    QTextStream(Device.get()) << Text;
}

int Usage(const QString& Message) {
    Console::AttachToParent();
    Print(stderr, QStringLiteral("selvane: ") + CommandLine::OneLine(Message) + u'\n');
    return 2;
}

// The report reads its settings folder and makes nothing: a missing folder means no
// settings file.
int RunReport(const CommandLine::TOptions& Options) {
    QString Folder;
    if (!Options.SettingsDir.isEmpty()) {
        Folder = CommandLine::SettingsFolder(Options.SettingsDir);
        const QFileInfo Info(Folder);
        if (Info.exists() && !Info.isDir())
            return Usage(QStringLiteral("--settings-dir: '%1' is not a folder.").arg(Folder));
    }
    const std::unique_ptr<QIODevice> OutDevice = Console::TextDevice(stdout);
    const std::unique_ptr<QIODevice> ErrDevice = Console::TextDevice(stderr);
    QTextStream Out(OutDevice.get()), Err(ErrDevice.get());
    return Report::Run(Options, Folder, Out, Err);
}

}  // namespace

int RunProgram(int argc, char* argv[]) {
    // The options are read before any application object exists, and the report, the help
    // and the version never make one: they need no display, whatever toolkit options come
    // with them.
    const QStringList Arguments = ProgramArguments(argc, argv);
    CommandLine::TOptions Options = CommandLine::Parse(Arguments);
    // What prints goes to the terminal the program was started from. The window stays
    // apart from it: a program attached to a console ends when that console is closed.
    if (Options.Action != CommandLine::caWindow) Console::AttachToParent();
    std::optional<QApplication> App;
    if (Options.Action == CommandLine::caError && Options.MaybeQtOption) {
        // Perhaps an option of the toolkit's that Parse does not know: the application
        // object takes those out of the arguments, and the rest are read again.
        App.emplace(argc, argv);
        Options = CommandLine::Parse(QCoreApplication::arguments());
    }
    switch (Options.Action) {
        case CommandLine::caError:
            return Usage(Options.Message);
        case CommandLine::caHelp:
        case CommandLine::caVersion:
            Print(stdout, Options.Message);
            return 0;
        case CommandLine::caReport:
            return RunReport(Options);
        case CommandLine::caIcs: {
            QFile Out;
            if (!Out.open(stdout, QIODevice::WriteOnly)) return Usage(QStringLiteral("no output"));
            const std::unique_ptr<QIODevice> ErrDevice = Console::TextDevice(stderr);
            QTextStream Err(ErrDevice.get());
            return IcsExport::Run(Options.Ics, Out, Err);
        }
        case CommandLine::caWindow:
            break;
    }

    // The window keeps its settings in the folder given, else in the current directory,
    // and hands the folder on to its restart by name.
    TFormStart Start;
    Start.SettingsFolder = QDir::currentPath();
    if (!Options.SettingsDir.isEmpty()) {
        Start.SettingsFolder = CommandLine::SettingsFolder(Options.SettingsDir);
        if (const QString Error = CommandLine::MakeSettingsFolder(Start.SettingsFolder);
            !Error.isEmpty())
            return Usage(Error);
    }
    Start.RestartArguments = CommandLine::RelaunchArguments(Arguments, Start.SettingsFolder);

    if (!App) App.emplace(argc, argv);
    UseProgramStyle(Arguments);
    QApplication::setApplicationName(QStringLiteral("Selvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Selvane 3.3"));
    QApplication::setApplicationVersion(QString::fromLatin1(CommandLine::Version));
    // The window's close ends the program (FormClose); a hidden window or a closed message
    // box does not.
    QApplication::setQuitOnLastWindowClosed(false);

    // One window per settings folder: a second start shows the first one's and ends.
    TSingleInstance Instance(Start.SettingsFolder);
    switch (Instance.Claim()) {
        case TSingleInstance::icHandedOver:
            return 0;
        case TSingleInstance::icNoAnswer:
            Print(stderr, QStringLiteral("selvane: Selvane runs for this settings folder already, "
                                         "but does not answer.\n"));
            return 1;
        case TSingleInstance::icUnavailable:
            Print(stderr,
                  QStringLiteral("selvane: ") +
                      CommandLine::OneLine(
                          QStringLiteral("no check for another instance (%1); starting anyway.")
                              .arg(Instance.ErrorText())) +
                      u'\n');
            break;
        case TSingleInstance::icClaimed:
            break;
    }
    // The restart gives the folder up before it starts its successor, which then takes it
    // while this instance ends; a start that fails takes it back.
    Start.Launch = [&Instance](const QString& Program, const QStringList& Arguments,
                               const QString& Directory) {
        Instance.Release();
        if (StartProgram(Program, Arguments, Directory)) return true;
        Instance.Listen();
        return false;
    };

    // Visible by its design: shown when its creation ends, also when it starts minimized
    // (the start-up tick hides it).
    TForm1 Form(Start);
    Instance.OnShowRequest = [&Form] { Form.Guarded(&TForm1::Open1Click); };
    Form.show();
    if (ClosesOnlyOnceDrawn()) CloseOnlyOnceDrawn(Form);
    return QApplication::exec();
}
