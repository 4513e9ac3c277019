// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>

#include "Console.h"

namespace Console {

// A process inherits its terminal's descriptors: nothing to connect.
void AttachToParent() {}

std::unique_ptr<QIODevice> TextDevice(FILE* File) {
    auto Device = std::make_unique<QFile>();
    Device->open(File, QIODevice::WriteOnly);
    return Device;
}

}  // namespace Console
