// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar tests need a QApplication (widgets, fonts, the style) on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Also when run by hand or listed by the test discovery: never a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QFont Font("DejaVu Sans");
    Font.setPixelSize(12);
    QApplication::setFont(Font);
    return RUN_ALL_TESTS();
}
