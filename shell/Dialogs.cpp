// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

namespace {

std::function<void(const QString&)>& MessageHook() {
    static std::function<void(const QString&)> Hook;
    return Hook;
}

}  // namespace

void ShowMessage(const QString& Text) {
    if (const auto& Hook = MessageHook()) {
        Hook(Text);
        return;
    }
    QMessageBox Box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), Text,
                    QMessageBox::Ok, QApplication::activeWindow());
    Box.exec();
}

void SetShowMessageHook(std::function<void(const QString&)> Hook) {
    MessageHook() = std::move(Hook);
}
