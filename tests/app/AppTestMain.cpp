// SPDX-License-Identifier: GPL-3.0-or-later
// The window tests build the real TForm1 on the offscreen platform. The locale is pinned:
// the C locale, whose long time format without its zone is "HH:mm:ss". Qt reads the
// system's locale once, from LC_ALL on Linux and from the user's settings on Windows, so the
// program formats with the default locale, which is the system's unless set, as here. The
// zone comes with each test's clock (LocalClock::SetClock).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "../TestFonts.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Also when run by hand or listed by the test discovery: never a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANG", "C.UTF-8");
    QApplication App(argc, argv);
    TestFonts::RegisterFromEnvironment();
    QLocale::setDefault(QLocale::c());
    // The application as main() sets it up before it builds the window.
    QApplication::setApplicationName(QStringLiteral("Selvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Selvane 3.3"));
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
