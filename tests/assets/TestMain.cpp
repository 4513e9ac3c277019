// SPDX-License-Identifier: GPL-3.0-or-later
// QIcon and QPixmap need a QGuiApplication. The tests run on the offscreen platform, also
// when the test list is discovered at build time without the test environment.
#include <gtest/gtest.h>

#include <QGuiApplication>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
