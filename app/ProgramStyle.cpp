// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramStyle.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>

void UseProgramStyle(const QStringList& Arguments) {
#ifdef _WIN32
    // Qt reads -style NAME, -style=NAME and the same with two dashes.
    const bool Asked = qEnvironmentVariableIsSet("QT_STYLE_OVERRIDE") ||
                       std::any_of(Arguments.begin(), Arguments.end(), [](const QString& A) {
                           return A == QLatin1String("-style") || A == QLatin1String("--style") ||
                                  A.startsWith(QLatin1String("-style=")) ||
                                  A.startsWith(QLatin1String("--style="));
                       });
    if (Asked || !QApplication::setStyle(QStringLiteral("Fusion"))) return;
    // The Windows palette gives the selection of a list without the focus the window's grey,
    // where Linux keeps it in the highlight colour: the window shows a selection in each of
    // its lists at once. The system's colours stay otherwise.
    QPalette Palette = QApplication::palette();
    for (const QPalette::ColorRole Role : {QPalette::Highlight, QPalette::HighlightedText})
        Palette.setColor(QPalette::Inactive, Role, Palette.color(QPalette::Active, Role));
    QApplication::setPalette(Palette);
#else
    (void)Arguments;
#endif
}
