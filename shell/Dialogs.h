// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message boxes. The window shows every box through the one function its start record names
// (this one unless a test records the texts instead).

#include <QString>

// Shows Text in a modal box with an OK button and the application's name as its title,
// and returns when the user closes it.
void ShowMessage(const QString& Text);
