// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message boxes. Every box of the program goes through ShowMessage, so that tests can
// record the texts instead of opening a modal window.

#include <QString>
#include <functional>

// Shows Text in a modal box with an OK button and the application's name as its title,
// and returns when the user closes it. With a hook set, only the hook runs.
void ShowMessage(const QString& Text);

// Replaces the box by Hook; an empty function restores the box.
void SetShowMessageHook(std::function<void(const QString&)> Hook);
