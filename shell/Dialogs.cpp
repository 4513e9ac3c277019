// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"

#include <QApplication>
#include <QMessageBox>

void ShowMessage(const QString& Text) {
    QMessageBox Box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), Text,
                    QMessageBox::Ok, QApplication::activeWindow());
    Box.exec();
}
