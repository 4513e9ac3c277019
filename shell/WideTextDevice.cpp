// SPDX-License-Identifier: GPL-3.0-or-later
#include "WideTextDevice.h"

#include <QByteArrayView>

// Passes each write on to FWrite as soon as it is decoded; the decoder outlives the call, and
// reading fails.
TWideTextDevice::TWideTextDevice(TWrite Write) : FWrite(std::move(Write)) {}

qint64 TWideTextDevice::readData(char*, qint64) { return -1; }

qint64 TWideTextDevice::writeData(const char* Data, qint64 Size) {
    const QString Text = FDecoder.decode(QByteArrayView(Data, Size));
    // Text is empty when the bytes only begin a character; that still counts as written.
    if (!Text.isEmpty() && !FWrite(Text)) return -1;
    return Size;
}
