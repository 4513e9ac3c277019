// SPDX-License-Identifier: GPL-3.0-or-later
// The window tests build the real TForm1 on the offscreen platform. Zone and locale are
// pinned before the application object exists, because Qt reads the locale's time format
// from the environment once: UTC, and the C locale whose long time format without its
// zone is "HH:mm:ss".
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <ctime>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Also when run by hand or listed by the test discovery: never a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("LANG", "C.UTF-8", 1);
    setenv("TZ", "UTC", 1);
    tzset();
    QApplication App(argc, argv);
    // The application as main() sets it up before it builds the window.
    QApplication::setApplicationName(QStringLiteral("Selvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Selvane 3.3"));
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
