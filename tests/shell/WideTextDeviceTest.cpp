// SPDX-License-Identifier: GPL-3.0-or-later
// The device that hands UTF-8 text on as UTF-16 (a Windows console's output): whole
// characters only, however the bytes are split between writes.
#include <gtest/gtest.h>

#include <QTextStream>
#include <string>

#include "WideTextDevice.h"

namespace {

struct TSink {
    QString Text;
    int Calls = 0;
    bool Succeeds = true;
    TWideTextDevice::TWrite Write() {
        return [this](const QString& Part) {
            Text += Part;
            ++Calls;
            return Succeeds;
        };
    }
};

}  // namespace

// Every place a write can split "Place: 59.331°N — Ωmega" (two- and three-byte characters)
// gives the whole text, with no character broken.
TEST(WideTextDevice, ACharacterSplitBetweenWritesArrivesWhole) {
    const QString Whole = QStringLiteral("Place: 59.331°N — Ωmega\n");
    const QByteArray Bytes = Whole.toUtf8();
    for (qsizetype Split = 0; Split <= Bytes.size(); ++Split) {
        SCOPED_TRACE("split at byte " + std::to_string(Split));
        TSink Sink;
        TWideTextDevice Device(Sink.Write());
        ASSERT_TRUE(Device.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        EXPECT_EQ(Device.write(Bytes.left(Split)), Split);
        EXPECT_FALSE(Sink.Text.contains(QChar::ReplacementCharacter));
        EXPECT_EQ(Device.write(Bytes.mid(Split)), Bytes.size() - Split);
        EXPECT_EQ(Sink.Text, Whole);
    }
}

TEST(WideTextDevice, TextStreamBytesThatAreNoTextAndAFailedWrite) {
    TSink Sink;
    TWideTextDevice Device(Sink.Write());
    ASSERT_TRUE(Device.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    {
        QTextStream Out(&Device);
        Out << "Dark Hours: " << QStringLiteral("10:22 PM – 6:21 AM; 59°N") << '\n';
    }
    EXPECT_EQ(Sink.Text, QStringLiteral("Dark Hours: 10:22 PM – 6:21 AM; 59°N\n"));

    Sink.Text.clear();
    EXPECT_EQ(Device.write("a\xff"
                           "b"),
              3);
    EXPECT_EQ(Sink.Text, QStringLiteral("a\uFFFDb")) << "a byte that is no UTF-8";

    Sink.Succeeds = false;
    EXPECT_EQ(Device.write("x"), -1) << "a console that takes nothing is an error";
}
