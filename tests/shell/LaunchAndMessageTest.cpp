// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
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
    while (!QFileInfo::exists(Path)) {
        if (Clock.elapsed() > Ms) return false;
        QThread::msleep(20);
    }
    return true;
}

// The test's own touch (launch_probe.cpp), beside the test program: a native program on
// every platform.
#ifdef _WIN32
const QString ProgramSuffix = QStringLiteral(".exe");
#else
const QString ProgramSuffix;
#endif
QString Probe() { return QCoreApplication::applicationDirPath() + "/launch_probe" + ProgramSuffix; }

// The file the probe makes for an argument.
QString ProbeFileName(QString Argument) { return Argument.replace(u'"', QStringLiteral("%22")); }

}  // namespace

TEST(LaunchFile, StartsTheProgramWithItsArgumentsInItsDirectory) {
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    // touch creates its arguments, relative to the directory it was started in.
    ASSERT_TRUE(LaunchFile(Probe(), QStringLiteral("\"moon phase.txt\" second"), Dir.path(), 5));
    EXPECT_TRUE(AppearsWithin(Dir.filePath(QStringLiteral("moon phase.txt")), 10000))
        << "a quoted argument with a blank stays one argument";
    EXPECT_TRUE(AppearsWithin(Dir.filePath(QStringLiteral("second")), 10000));
}

TEST(LaunchFile, NamesLongerThan79CharactersArePassedWhole) {
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString LongName = Dir.filePath(QString(120, QLatin1Char('s')) + ProgramSuffix);
    ASSERT_TRUE(QFile::copy(Probe(), LongName));
    const QString LongArgument = QString(100, QLatin1Char('a'));
    ASSERT_TRUE(LaunchFile(LongName, LongArgument, Dir.path(), 5));
    EXPECT_TRUE(AppearsWithin(Dir.filePath(LongArgument), 10000));
}

TEST(LaunchFile, AnEmptyDirectoryIsTheCurrentOne) {
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Dir.path()));
    const bool Started = LaunchFile(Probe(), QStringLiteral("here"), QString(), 5);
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
    ASSERT_TRUE(LaunchFile(Probe(), QStringLiteral("first; touch injected"), Dir.path(), 5));
    EXPECT_TRUE(AppearsWithin(Dir.filePath(QStringLiteral("first;")), 10000));
    EXPECT_TRUE(AppearsWithin(Dir.filePath(QStringLiteral("injected")), 10000))
        << "touch itself gets the words as file names";
    EXPECT_FALSE(QFileInfo::exists(Dir.filePath(QStringLiteral("first"))));
}

TEST(LaunchFile, AnArgumentListReachesTheProgramAsItStands) {
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QStringList Arguments = {QStringLiteral("moon phase.txt"), QStringLiteral("a\"b"),
                                   QStringLiteral("$(touch injected)")};
    ASSERT_TRUE(LaunchFile(Probe(), Arguments, Dir.path(), 5));
    for (const QString& Name : Arguments)
        EXPECT_TRUE(AppearsWithin(Dir.filePath(ProbeFileName(Name)), 10000)) << Name.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Dir.filePath(QStringLiteral("injected"))));
    EXPECT_FALSE(LaunchFile(QString(), Arguments, QString(), 5));
}

TEST(ShowMessage, ShowsAModalBoxUntilClosed) {
    QString SeenText;
    bool SeenModal = false;
    bool FailsafeFired = false;
    QTimer Closer;
    QObject::connect(&Closer, &QTimer::timeout, [&] {
        for (QWidget* W : QApplication::topLevelWidgets()) {
            auto* Box = qobject_cast<QMessageBox*>(W);
            if (!Box || !Box->isVisible()) continue;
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
        while (QWidget* Modal = QApplication::activeModalWidget()) {
            if (auto* Dialog = qobject_cast<QDialog*>(Modal))
                Dialog->reject();
            else
                Modal->close();
            if (QApplication::activeModalWidget() == Modal) break;
        }
    });
    ShowMessage(QStringLiteral("Day error, please choose day manually"));
    EXPECT_FALSE(FailsafeFired) << "the box was not found and closed within 10 s";
    EXPECT_EQ(SeenText, QStringLiteral("Day error, please choose day manually"));
    EXPECT_TRUE(SeenModal);
}
