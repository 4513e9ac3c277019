// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QStyle>

#include "ProgramStyle.h"

// Fusion on Windows, its lists' selections alike with and without the focus, unless the user asks
// for a style (-style in its four spellings, QT_STYLE_OVERRIDE); elsewhere the platform's choice
// stays. Each case starts from the built-in "Windows" style, which both platforms have.
TEST(ProgramStyle, FusionOnWindowsUnlessAStyleIsAskedFor) {
    const QString Before = QApplication::style()->name();
    const QPalette BeforePalette = QApplication::palette();
#ifdef _WIN32
    const char* Chosen = "fusion";
#else
    const char* Chosen = "windows";
#endif
    const struct {
        QStringList Arguments;
        const char* OverrideVariable;
        const char* Expected;
    } Cases[] = {
        {{QStringLiteral("selvane")}, nullptr, Chosen},
        {{QStringLiteral("selvane"), QStringLiteral("--settings-dir=xdg")}, nullptr, Chosen},
        {{QStringLiteral("selvane"), QStringLiteral("-style"), QStringLiteral("windows")},
         nullptr,
         "windows"},
        {{QStringLiteral("selvane"), QStringLiteral("-style=windows")}, nullptr, "windows"},
        {{QStringLiteral("selvane"), QStringLiteral("--style"), QStringLiteral("windows")},
         nullptr,
         "windows"},
        {{QStringLiteral("selvane"), QStringLiteral("--style=windows")}, nullptr, "windows"},
        {{QStringLiteral("selvane")}, "windows", "windows"},
    };
    for (const auto& Case : Cases) {
        ASSERT_NE(QApplication::setStyle(QStringLiteral("Windows")), nullptr);
        if (Case.OverrideVariable) qputenv("QT_STYLE_OVERRIDE", Case.OverrideVariable);
        UseProgramStyle(Case.Arguments);
        qunsetenv("QT_STYLE_OVERRIDE");
        EXPECT_EQ(QApplication::style()->name().toStdString(), Case.Expected)
            << Case.Arguments.join(u' ').toStdString();
        if (QApplication::style()->name() == QLatin1String("fusion")) {
            // The selection of a list without the focus keeps the highlight colour.
            const QPalette Palette = QApplication::palette();
            for (const QPalette::ColorRole Role : {QPalette::Highlight, QPalette::HighlightedText})
                EXPECT_EQ(Palette.color(QPalette::Inactive, Role),
                          Palette.color(QPalette::Active, Role));
        }
    }
    QApplication::setStyle(Before);
    QApplication::setPalette(BeforePalette);
}
