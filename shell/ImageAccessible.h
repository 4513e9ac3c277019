// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What screen readers learn of a TImage: its role (a graphic, or a push button with a press
// action that clicks it), its name and its description.

namespace ImageAccessible {

// Installs the interface factory for TImage, once; every TImage does it when made.
void Install();

}  // namespace ImageAccessible
