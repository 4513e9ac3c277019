// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSpacerItem>

#include "CloseOnceDrawn.h"

namespace {

// Under Wayland the program draws its windows' title bars itself (Qt's decorations): the
// title is centred on the bar, in a 14 px face, and cut where it meets the window's icon on
// the left or its three buttons on the right. A box as narrow as its text would cut its
// title, so it is made wide enough for the title with that room on either side.
void WidenForTitle(QMessageBox& Box) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    auto* Grid = qobject_cast<QGridLayout*>(Box.layout());
    if (!Grid) return;
    QFont TitleFont = QGuiApplication::font();
    TitleFont.setPixelSize(14);
    constexpr int EndRoom = 90;  // the border and the three buttons, more than the icon
    const int Width = QFontMetrics(TitleFont).horizontalAdvance(Box.windowTitle()) + 2 * EndRoom;
    Grid->addItem(new QSpacerItem(Width, 0), Grid->rowCount(), 0, 1, Grid->columnCount());
}

}  // namespace

void ShowMessage(const QString& Text) {
    QMessageBox Box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), Text,
                    QMessageBox::Ok, QApplication::activeWindow());
    WidenForTitle(Box);
    if (ClosesOnlyOnceDrawn()) {
        Box.winId();  // its native window, to watch
        CloseOnlyOnceDrawn(Box);
    }
    Box.exec();
}
