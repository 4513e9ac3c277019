// SPDX-License-Identifier: GPL-3.0-or-later
// The close that waits for the window's last frame to be answered. On the offscreen
// platform, as under Wayland, an update a window asks for comes from the platform a moment
// later; the close must come only from the second such update (or from the wait's end), never
// at once.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>

#include "CloseOnceDrawn.h"

namespace {

// Counts its close events and refuses as many as asked.
class TClosable : public QWidget {
public:
    int Closes = 0;
    int Paints = 0;
    int Refusals = 0;
    int Updates = 0;          // delivered to the window
    int UpdatesAtClose = -1;  // of those, before its last close event

protected:
    void paintEvent(QPaintEvent*) override { ++Paints; }
    void closeEvent(QCloseEvent* Event) override {
        ++Closes;
        UpdatesAtClose = Updates;
        if (Refusals > 0) {
            --Refusals;
            Event->ignore();
        }
    }
};

// Sees the window's events before the close's filter does (filters run newest first) and
// notes the update the platform delivers; Eat keeps it from the close's filter too.
class TUpdateSpy : public QObject {
public:
    std::function<void()> OnUpdate;
    bool Eat = false;

protected:
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() != QEvent::UpdateRequest) return false;
        if (OnUpdate) OnUpdate();
        return Eat;
    }
};

struct TShown {
    TClosable Window;
    TUpdateSpy Spy;
    TShown() {
        Window.resize(120, 80);
        Window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window));
        CloseOnlyOnceDrawn(Window);
        Spy.OnUpdate = [this] { ++Window.Updates; };
        Window.windowHandle()->installEventFilter(&Spy);
    }
};

}  // namespace

TEST(CloseOnlyOnceDrawn, AShownWindowClosesOnlyFromItsSecondUpdate) {
    TShown Shown;
    Shown.Window.close();
    EXPECT_TRUE(Shown.Window.isVisible()) << "closed before its frame was answered";
    EXPECT_EQ(Shown.Window.Closes, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Shown.Window.isVisible(); }, 2000));
    EXPECT_EQ(Shown.Window.Closes, 1);
    EXPECT_GE(Shown.Window.UpdatesAtClose, 2);
}

// A frame sent between the close and the update would be in flight again when the window
// closes: what was left to draw is drawn at the close, and nothing after it.
TEST(CloseOnlyOnceDrawn, NothingIsDrawnBetweenTheCloseAndItsUpdate) {
    TShown Shown;
    ASSERT_TRUE(QTest::qWaitFor([&] { return Shown.Window.Paints > 0; }, 2000));
    Shown.Window.update();  // left to draw
    const int Before = Shown.Window.Paints;
    Shown.Window.close();
    const int AtTheClose = Shown.Window.Paints;
    EXPECT_GT(AtTheClose, Before) << "what was left to draw was not drawn at the close";
    Shown.Window.update();
    Shown.Window.repaint();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Shown.Window.isVisible(); }, 2000));
    EXPECT_EQ(Shown.Window.Paints, AtTheClose) << "drawn after the close was asked for";
}

TEST(CloseOnlyOnceDrawn, ARefusedCloseKeepsTheWindowAndTheNextCloseWaitsAgain) {
    TShown Shown;
    Shown.Window.Refusals = 1;
    Shown.Window.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shown.Window.Closes == 1; }, 2000));
    QTest::qWait(50);
    EXPECT_TRUE(Shown.Window.isVisible());
    EXPECT_EQ(Shown.Window.Closes, 1);
    const int Paints = Shown.Window.Paints;
    Shown.Window.update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shown.Window.Paints > Paints; }, 2000))
        << "kept open, the window draws no more";

    Shown.Window.Updates = 0;
    Shown.Window.close();
    EXPECT_EQ(Shown.Window.Closes, 1) << "the second close did not wait";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Shown.Window.isVisible(); }, 2000));
    EXPECT_EQ(Shown.Window.Closes, 2);
    EXPECT_GE(Shown.Window.UpdatesAtClose, 2);
}

// A hidden window has no frame in flight: its close is what it is without the wait, at once.
TEST(CloseOnlyOnceDrawn, AWindowNotShownClosesAsWithoutTheWait) {
    TClosable Plain;
    Plain.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Plain));
    Plain.hide();
    const bool PlainClosed = Plain.close();
    TShown Shown;
    Shown.Window.hide();
    EXPECT_EQ(Shown.Window.close(), PlainClosed);
    EXPECT_EQ(Shown.Window.Closes, Plain.Closes);
    EXPECT_EQ(Shown.Window.UpdatesAtClose, 0);
}

TEST(CloseOnlyOnceDrawn, WithoutAnAnswerTheCloseStillComes) {
    TShown Shown;
    Shown.Spy.Eat = true;  // the compositor never answers
    QElapsedTimer Clock;
    Clock.start();
    Shown.Window.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Shown.Window.isVisible(); }, 2000));
    EXPECT_GE(Clock.elapsed(), 150) << "closed before the wait for an answer ended";
    EXPECT_EQ(Shown.Window.Closes, 1);
}

// A message box closes by its button, by Escape and by the title bar's button (a close of
// its window): each waits for the box's second update, and the box's run ends.
TEST(CloseOnlyOnceDrawn, AMessageBoxClosesEveryWayOnlyFromItsSecondUpdate) {
    struct TWay {
        const char* Name;
        std::function<void(QMessageBox&)> Close;
    };
    const TWay Ways[] = {
        {"OK", [](QMessageBox& Box) { Box.button(QMessageBox::Ok)->click(); }},
        {"Escape", [](QMessageBox& Box) { QTest::keyClick(&Box, Qt::Key_Escape); }},
        {"the title bar", [](QMessageBox& Box) { Box.windowHandle()->close(); }},
    };
    for (const TWay& Way : Ways) {
        SCOPED_TRACE(Way.Name);
        QMessageBox Box(QMessageBox::NoIcon, QStringLiteral("Selvane"), QStringLiteral("Saved"),
                        QMessageBox::Ok);
        Box.winId();  // its native window, to watch
        CloseOnlyOnceDrawn(Box);
        int Updates = 0, UpdatesBeforeHide = -1;
        bool ShownAfterClose = false;
        TUpdateSpy Spy;
        Spy.OnUpdate = [&] { ++Updates; };
        Box.windowHandle()->installEventFilter(&Spy);
        QObject::connect(Box.windowHandle(), &QWindow::visibleChanged, &Box, [&](bool Visible) {
            if (!Visible) UpdatesBeforeHide = Updates;
        });
        bool Closed = false;
        QTimer::singleShot(0, &Box, [&] {
            if (!QTest::qWaitForWindowExposed(&Box)) return;
            Way.Close(Box);
            Closed = true;
            ShownAfterClose = Box.isVisible();
        });
        // Should the box stay open, a second timer ends its run so that the test fails.
        QTimer::singleShot(5000, &Box, [&Box] { Box.hide(); });
        QElapsedTimer Clock;
        Clock.start();
        Box.exec();
        EXPECT_LT(Clock.elapsed(), 4000) << "the box did not close";
        EXPECT_TRUE(Closed);
        EXPECT_TRUE(ShownAfterClose) << "closed before its frame was answered";
        EXPECT_GE(UpdatesBeforeHide, 2);
        EXPECT_FALSE(Box.isVisible());
    }
}
