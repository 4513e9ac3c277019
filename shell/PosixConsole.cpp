// SPDX-License-Identifier: GPL-3.0-or-later
#include "Console.h"

namespace Console {

// A process inherits its terminal's descriptors: nothing to connect.
void AttachToParent() {}

}  // namespace Console
