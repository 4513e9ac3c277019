#include "ProgramStyle.h"

#include <QApplication>
#include <QStyle>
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
    if (Asked) return;
    // Fusion's own colours too: the Windows palette draws the selection of a list without
    // the focus in the window's grey, where Linux keeps it blue.
    if (const QStyle* Style = QApplication::setStyle(QStringLiteral("Fusion")))
        QApplication::setPalette(Style->standardPalette());
#else
    (void)Arguments;
#endif
}
