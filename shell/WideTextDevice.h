// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A write-only device that takes text as UTF-8 bytes, as QTextStream writes it, and hands
// it on as UTF-16 to a function (on Windows WriteConsoleW, which a console shows as it is
// whatever its code page). A character split between two writes is kept until its end
// arrives; bytes that are no UTF-8 come out as U+FFFD.

#include <QIODevice>
#include <QString>
#include <QStringDecoder>
#include <functional>

class TWideTextDevice : public QIODevice {
public:
    // Write returns false when the text could not be written.
    using TWrite = std::function<bool(const QString& Text)>;
    explicit TWideTextDevice(TWrite Write);

protected:
    qint64 readData(char* Data, qint64 MaxSize) override;
    qint64 writeData(const char* Data, qint64 Size) override;

private:
    TWrite FWrite;
    QStringDecoder FDecoder{QStringDecoder::Utf8};
};
