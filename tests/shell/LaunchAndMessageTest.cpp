// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <vector>

#include "Dialogs.h"
#include "FmxUtils.h"

namespace {

// The launched program runs on its own; its files appear a moment later.
bool AppearsWithin(const QString& Path, int Ms) {
    QElapsedTimer Clock;
    Clock.start();
    // The file is looked for before the clock is checked, so a file already there succeeds even
    // with a limit of 0. Only existence counts, not content.
    while (!QFileInfo::exists(Path)) {
        if (Clock.elapsed() > Ms) return false;
        QThread::msleep(20);
    }
    return true;
}

// Each argument becomes a file of that name, so the files found in a directory show how the
// parameters were split and where the program ran.
const QString Touch = QStringLiteral("/usr/bin/touch");

}  // namespace

TEST(LaunchFile, StartsTheProgramWithItsArgumentsInItsDirectory) {
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    // touch creates its arguments, relative to the directory it was started in.
    ASSERT_TRUE(LaunchFile(Touch, QStringLiteral("\"moon phase.txt\" second"), Dir.path(), 5));
    // The text must split into two arguments, with the quotes removed. Splitting at each blank
    // would leave no file called "moon phase.txt".
    EXPECT_TRUE(AppearsWithin(Dir.filePath(QStringLiteral("moon phase.txt")), 10000))
        << "a quoted argument with a blank stays one argument";
    EXPECT_TRUE(AppearsWithin(Dir.filePath(QStringLiteral("second")), 10000));
}

TEST(LaunchFile, NamesLongerThan79CharactersArePassedWhole) {
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString LongName = Dir.filePath(QString(120, QLatin1Char('s')));
    // The link gives touch a second path whose last part alone has 120 characters, so a shortened
    // program name would find nothing to start.
    ASSERT_TRUE(QFile::link(Touch, LongName));
    const QString LongArgument = QString(100, QLatin1Char('a'));
    ASSERT_TRUE(LaunchFile(LongName, LongArgument, Dir.path(), 5));
    // An argument cut short would still create a file, but under another name, and this wait would
    // fail.
    EXPECT_TRUE(AppearsWithin(Dir.filePath(LongArgument), 10000));
}

TEST(LaunchFile, AnEmptyDirectoryIsTheCurrentOne) {
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Dir.path()));
    const bool Started = LaunchFile(Touch, QStringLiteral("here"), QString(), 5);
    // The current directory belongs to the whole process, so it is put back before the result is
    // asserted: a failing ASSERT leaves the test at once and would skip the restore.
    QDir::setCurrent(Before);
    ASSERT_TRUE(Started);
    EXPECT_TRUE(AppearsWithin(Dir.filePath(QStringLiteral("here")), 10000));
}

TEST(LaunchFile, ReportsAProgramThatCannotStart) {
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    EXPECT_FALSE(
        LaunchFile(Dir.filePath(QStringLiteral("no-such-program")), QString(), QString(), 5));
    EXPECT_FALSE(LaunchFile(QString(), QString(), QString(), 5));
    // A parameter text is not a command line for a shell: nothing runs the second part.
    ASSERT_TRUE(LaunchFile(Touch, QStringLiteral("first; touch injected"), Dir.path(), 5));
    // The text splits at its blanks into "first;", "touch" and "injected", and touch creates a
    // file for each.
    EXPECT_TRUE(AppearsWithin(Dir.filePath(QStringLiteral("first;")), 10000));
    EXPECT_TRUE(AppearsWithin(Dir.filePath(QStringLiteral("injected")), 10000))
        << "touch itself gets the words as file names";
    // A shell would have ended the first command at the semicolon and created "first" without it.
    EXPECT_FALSE(QFileInfo::exists(Dir.filePath(QStringLiteral("first"))));
}

TEST(LaunchFile, HookRecordsInsteadOfStarting) {
    struct TCall {
        QString File, Parameters, Directory;
        int Show;
    };
    std::vector<TCall> Calls;
    // The hook's return value becomes the result of LaunchFile: the first call finds one entry and
    // reports true, the second finds two and reports false.
    SetLaunchFileHook([&](const QString& F, const QString& P, const QString& D, int S) {
        Calls.push_back({F, P, D, S});
        return Calls.size() == 1;
    });
    EXPECT_TRUE(LaunchFile(QStringLiteral("/opt/selvane/selvane"), QString(), QString(), 5));
    EXPECT_FALSE(LaunchFile(Touch, QStringLiteral("x"), QStringLiteral("/tmp"), 1));
    // The hook refers to the local Calls, so it is removed before the first ASSERT that could
    // leave the test early.
    SetLaunchFileHook({});
    ASSERT_EQ(Calls.size(), 2u);
    EXPECT_EQ(Calls[0].File, QStringLiteral("/opt/selvane/selvane"));
    EXPECT_TRUE(Calls[0].Parameters.isEmpty());
    EXPECT_TRUE(Calls[0].Directory.isEmpty());
    EXPECT_EQ(Calls[0].Show, 5);
    EXPECT_EQ(Calls[1].Parameters, QStringLiteral("x"));
    EXPECT_EQ(Calls[1].Directory, QStringLiteral("/tmp"));
    EXPECT_EQ(Calls[1].Show, 1);

    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    ASSERT_TRUE(LaunchFile(Touch, QStringLiteral("restored"), Dir.path(), 5));
    EXPECT_TRUE(AppearsWithin(Dir.filePath(QStringLiteral("restored")), 10000))
        << "an empty hook restores the real launch";
}

TEST(LaunchFile, AnArgumentListReachesTheProgramAsItStands) {
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    // A blank, a quote and a command substitution would each be changed by careless joining or by
    // a shell. As list entries they must arrive unchanged, each as one file name.
    const QStringList Arguments = {QStringLiteral("moon phase.txt"), QStringLiteral("a\"b"),
                                   QStringLiteral("$(touch injected)")};
    ASSERT_TRUE(LaunchFile(Touch, Arguments, Dir.path(), 5));
    for (const QString& Name : Arguments)
        EXPECT_TRUE(AppearsWithin(Dir.filePath(Name), 10000)) << Name.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Dir.filePath(QStringLiteral("injected"))));
    EXPECT_FALSE(LaunchFile(QString(), Arguments, QString(), 5));
}

TEST(LaunchFile, QuotedParametersSplitBackIntoTheArguments) {
    // The cases cover what splitCommand treats specially: it separates at white space, tabs
    // included, and reads three quotes in a row as one literal quote. The empty list must come
    // back as no arguments, not as one empty argument.
    const QStringList Cases[] = {
        {},
        {QStringLiteral("--settings-dir=xdg")},
        {QStringLiteral("--settings-dir=/home/u/my settings"), QStringLiteral("-x")},
        {QStringLiteral("\""), QStringLiteral("\"\""), QStringLiteral("a\"b c\"")},
        {QStringLiteral("\" leading"), QStringLiteral("trailing \""), QStringLiteral("tab\there")},
    };
    for (const QStringList& Arguments : Cases) {
        const QString Text = QuotedParameters(Arguments);
        EXPECT_EQ(QProcess::splitCommand(Text), Arguments) << Text.toStdString();
    }
    // The round trip would accept needless quotes as well; this check fixes the text itself, with
    // quotes around "a b" and none around "c".
    EXPECT_EQ(QuotedParameters({QStringLiteral("a b"), QStringLiteral("c")}),
              QStringLiteral("\"a b\" c"));
}

TEST(LaunchFile, TheHookSeesAnArgumentListAsItsText) {
    QString Seen;
    SetLaunchFileHook([&](const QString&, const QString& P, const QString&, int) {
        Seen = P;
        return true;
    });
    const QStringList Arguments = {QStringLiteral("--settings-dir=/a b"), QStringLiteral("-v")};
    EXPECT_TRUE(LaunchFile(QStringLiteral("/opt/selvane/selvane"), Arguments, QString(), 5));
    SetLaunchFileHook({});
    // Splitting the recorded text again compares the arguments themselves, whatever form of
    // quoting was used.
    EXPECT_EQ(QProcess::splitCommand(Seen), Arguments);
}

TEST(ShowMessage, HookRecordsTheText) {
    std::vector<QString> Shown;
    SetShowMessageHook([&](const QString& Text) { Shown.push_back(Text); });
    const std::vector<QString> Texts{QStringLiteral("Settings saved"),
                                     QStringLiteral("An error occurred during saving settings")};
    for (const QString& Text : Texts) ShowMessage(Text);
    // The hook writes into the local Shown and must not outlive it.
    SetShowMessageHook({});
    EXPECT_EQ(Shown, Texts);
}

TEST(ShowMessage, ShowsAModalBoxUntilClosed) {
    QString SeenText;
    bool SeenModal = false;
    bool FailsafeFired = false;
    QTimer Closer;
    // ShowMessage blocks until its box is closed, so the box has to be closed from a timer, which
    // fires within the event loop the box runs.
    QObject::connect(&Closer, &QTimer::timeout, [&] {
        for (QWidget* W : QApplication::topLevelWidgets()) {
            auto* Box = qobject_cast<QMessageBox*>(W);
            // Ticks that come before the box is visible find nothing and leave the work to a later
            // one, 20 ms on.
            if (!Box || !Box->isVisible()) continue;
            // Text and modality are read before accept, since the box need not exist once the call
            // has returned.
            SeenText = Box->text();
            SeenModal = Box->isModal();
            Box->accept();
            Closer.stop();
        }
    });
    Closer.start(20);
    // Should the box not be found, whatever modal window the call left open is closed, so
    // the test fails instead of waiting for a click that never comes. Tied to Closer, the
    // failsafe goes with the test.
    QTimer::singleShot(10000, &Closer, [&] {
        FailsafeFired = true;
        // Modal windows can be stacked, so the active one is closed again and again until none is
        // left.
        while (QWidget* Modal = QApplication::activeModalWidget()) {
            if (auto* Dialog = qobject_cast<QDialog*>(Modal))
                Dialog->reject();
            else
                Modal->close();
            // A window that refuses to close would be found active forever; leaving the loop here
            // prevents that.
            if (QApplication::activeModalWidget() == Modal) break;
        }
    });
    // The call returns only after the box is closed, so the values checked below have been set by
    // then.
    ShowMessage(QStringLiteral("Day error, please choose day manually"));
    EXPECT_FALSE(FailsafeFired) << "the box was not found and closed within 10 s";
    EXPECT_EQ(SeenText, QStringLiteral("Day error, please choose day manually"));
    EXPECT_TRUE(SeenModal);
}
