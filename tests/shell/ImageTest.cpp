// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <string>
#include <vector>

#include "Image.h"

namespace {

// Drives TImage through synthetic mouse events and through real painting, and compares what comes
// out with tables of expected results. In the pointer tests the steps of a case go to a fresh
// control, whose callbacks write short texts into a log, and the whole log must match. In the
// painting tests the control lies on a red parent, and a grab of that parent tells picture from
// background by colour, together with the opaque flag the control gave Qt. The last test counts
// how often a deferred picture is read under three orders of showing, asking and replacing.
struct TPointerStep {
    QEvent::Type Type;
    Qt::MouseButton Button;
    int X, Y;
};

// Delivery is synchronous: sendEvent returns after the widget has handled the event, so the log is
// complete without running an event loop.
void Send(QWidget& W, const TPointerStep& S) {
    const QPointF Local(S.X, S.Y);
    const bool Pressing =
        S.Type == QEvent::MouseButtonPress || S.Type == QEvent::MouseButtonDblClick;
    // Qt's button state describes the moment after the event. A left press therefore carries
    // LeftButton as held, while its release, like a plain move, carries none.
    const Qt::MouseButtons Held = Pressing ? Qt::MouseButtons(S.Button) : Qt::NoButton;
    QMouseEvent E(S.Type, Local, W.mapToGlobal(Local), S.Button, Held, Qt::NoModifier);
    QApplication::sendEvent(&W, &E);
}

// Whatever is neither left nor right becomes "M", so the letter alone does not prove a middle
// button.
const char* ButtonName(Qt::MouseButton B) {
    return B == Qt::LeftButton ? "L" : B == Qt::RightButton ? "R" : "M";
}

struct TPointerCase {
    const char* Name;
    std::vector<TPointerStep> Steps;
    std::vector<std::string> Events;
};

// Coordinates are meant for a control of 20x20 pixels: x 40 lies outside it, and 19,0 is the last
// column of the top row. The expected texts also fix the order, such as the click coming between
// down and up.
const std::vector<TPointerCase> PointerCases = {
    {"left click: press, click, then release",
     {{QEvent::MouseButtonPress, Qt::LeftButton, 5, 6},
      {QEvent::MouseButtonRelease, Qt::LeftButton, 5, 6}},
     {"down L 5,6", "click", "up L 5,6"}},
    {"right click presses and releases but is no click",
     {{QEvent::MouseButtonPress, Qt::RightButton, 3, 4},
      {QEvent::MouseButtonRelease, Qt::RightButton, 3, 4}},
     {"down R 3,4", "up R 3,4"}},
    {"left press released outside the control is no click",
     {{QEvent::MouseButtonPress, Qt::LeftButton, 5, 5},
      {QEvent::MouseButtonRelease, Qt::LeftButton, 40, 5}},
     {"down L 5,5", "up L 40,5"}},
    {"a double click's second press starts no second click",
     {{QEvent::MouseButtonPress, Qt::LeftButton, 2, 2},
      {QEvent::MouseButtonRelease, Qt::LeftButton, 2, 2},
      {QEvent::MouseButtonDblClick, Qt::LeftButton, 2, 2},
      {QEvent::MouseButtonRelease, Qt::LeftButton, 2, 2}},
     {"down L 2,2", "click", "up L 2,2", "down L 2,2", "up L 2,2"}},
    {"movement reports the pointer in control pixels",
     {{QEvent::MouseMove, Qt::NoButton, 7, 9}, {QEvent::MouseMove, Qt::NoButton, 19, 0}},
     {"move 7,9", "move 19,0"}},
};

}  // namespace

TEST(Image, PointerEvents) {
    for (const auto& C : PointerCases) {
        SCOPED_TRACE(C.Name);
        // A new control for each case keeps a press or double click of one case from affecting the
        // next.
        TImage Image;
        Image.resize(20, 20);
        std::vector<std::string> Log;
        auto Where = [](int X, int Y) { return std::to_string(X) + "," + std::to_string(Y); };
        Image.OnClick = [&](QObject* Sender) {
            EXPECT_EQ(Sender, &Image);
            Log.push_back("click");
        };
        Image.OnMouseDown = [&](QObject*, Qt::MouseButton B, Qt::KeyboardModifiers, int X, int Y) {
            Log.push_back(std::string("down ") + ButtonName(B) + " " + Where(X, Y));
        };
        Image.OnMouseUp = [&](QObject*, Qt::MouseButton B, Qt::KeyboardModifiers, int X, int Y) {
            Log.push_back(std::string("up ") + ButtonName(B) + " " + Where(X, Y));
        };
        Image.OnMouseMove = [&](QObject*, Qt::KeyboardModifiers, int X, int Y) {
            Log.push_back("move " + Where(X, Y));
        };
        for (const auto& S : C.Steps) Send(Image, S);
        // Comparing the whole log also catches surplus events, such as a click after a right
        // button release.
        EXPECT_EQ(Log, C.Events);
    }
}

TEST(Image, ReportsMovementWithoutAButtonHeld) {
    // Hot areas show their hover look while the pointer merely passes over them.
    TImage Image;
    // Without mouse tracking Qt delivers moves only while a button is down. The move case of the
    // table cannot show this, because Send hands its events straight to the widget.
    EXPECT_TRUE(Image.hasMouseTracking());
}

namespace {

QPixmap Filled(int W, int H, QColor C) {
    // A new pixmap of a given size has undefined content until it is filled.
    QPixmap P(W, H);
    P.fill(C);
    return P;
}

// The control at 0,0 20x20 over a red parent, as the window's pictures lie over its
// background, drawn, and whether it told Qt that it paints every pixel of itself (then
// nothing beneath it is drawn).
struct TRendered {
    QImage Shot;
    bool Opaque;
};
// Size is applied only after the picture is set and the parent shown, so a size other than 20x20
// tests whether the control reacts to a later resize.
TRendered Render(const QPixmap& Picture, bool Stretch, QSize Size = QSize(20, 20)) {
    QWidget Parent;
    Parent.resize(30, 30);
    Parent.setAutoFillBackground(true);
    QPalette Pal = Parent.palette();
    Pal.setColor(QPalette::Window, Qt::red);
    Parent.setPalette(Pal);
    // The parent owns the control and deletes it on return, so both results are taken while Parent
    // still exists.
    auto* Image = new TImage(&Parent);
    Image->setGeometry(0, 0, 20, 20);
    Image->SetStretch(Stretch);
    Image->SetPicture(Picture);
    Parent.show();
    Image->resize(Size);
    QApplication::processEvents();
    return {Parent.grab().toImage(), Image->testAttribute(Qt::WA_OpaquePaintEvent)};
}

struct TPaintCase {
    const char* Name;
    QPixmap Picture;
    bool Stretch;
    // A picture of 10x10 at its own size covers 1,1 and 8,8 but not 17,17, giving blue, blue, red;
    // stretched to 20x20 it gives blue three times.
    QColor AtCorner, AtMiddle, AtFarCorner;  // pixels 1,1 / 8,8 / 17,17
    bool Opaque;
};

}  // namespace

TEST(Image, Painting) {
    const QColor Red(Qt::red), Blue(Qt::blue);
    // The table is built inside the test because a QPixmap needs the application object, which
    // main creates before the tests run.
    const TPaintCase Cases[] = {
        {"empty: the background shows through", QPixmap(), false, Red, Red, Red, false},
        {"empty and stretched: still transparent", QPixmap(), true, Red, Red, Red, false},
        {"own size from the top left, the rest transparent", Filled(10, 10, Blue), false, Blue,
         Blue, Red, false},
        {"stretched over the whole control", Filled(10, 10, Blue), true, Blue, Blue, Blue, true},
        {"as large as the control", Filled(20, 20, Blue), false, Blue, Blue, Blue, true},
        {"a larger picture is cut at the edges", Filled(40, 40, Blue), false, Blue, Blue, Blue,
         true},
        {"as wide but not as high", Filled(20, 10, Blue), false, Blue, Blue, Red, false},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        const TRendered R = Render(C.Picture, C.Stretch);
        EXPECT_EQ(R.Shot.pixelColor(1, 1), C.AtCorner);
        EXPECT_EQ(R.Shot.pixelColor(8, 8), C.AtMiddle);
        EXPECT_EQ(R.Shot.pixelColor(17, 17), C.AtFarCorner);
        EXPECT_EQ(R.Shot.pixelColor(25, 25), Red) << "outside the control";
        EXPECT_EQ(R.Opaque, C.Opaque);
    }
}

TEST(Image, AControlGrownPastItsPictureShowsTheBackgroundAgain) {
    // At 20x20 the picture covers the control completely; at 28x28 it no longer does, so an opaque
    // flag kept from before the resize would fail here. Pixel 24,24 lies inside the grown control
    // but past the picture.
    const TRendered R = Render(Filled(20, 20, Qt::blue), false, QSize(28, 28));
    EXPECT_FALSE(R.Opaque);
    EXPECT_EQ(R.Shot.pixelColor(10, 10), QColor(Qt::blue));
    EXPECT_EQ(R.Shot.pixelColor(24, 24), QColor(Qt::red)) << "beneath the uncovered part";
}

TEST(Image, TransparentPartsOfThePictureShowTheBackground) {
    QPixmap Half(20, 20);
    Half.fill(Qt::transparent);
    // The unnamed painter ends with this statement, so the pixmap is free to be used afterwards.
    // Columns 0 to 9 become blue, 10 to 19 stay transparent.
    QPainter(&Half).fillRect(0, 0, 10, 20, Qt::blue);
    for (const bool Stretch : {false, true}) {
        SCOPED_TRACE(Stretch ? "stretched" : "own size");
        // The picture is as large as the control in both rounds, so only its transparency can be
        // the reason for not being opaque.
        const TRendered R = Render(Half, Stretch);
        EXPECT_EQ(R.Shot.pixelColor(5, 5), QColor(Qt::blue));
        EXPECT_EQ(R.Shot.pixelColor(15, 5), QColor(Qt::red));
        EXPECT_FALSE(R.Opaque);
    }
}

// A picture given to be read when shown is read once: at the first show, or when the
// picture is asked for before; a picture set meanwhile replaces it unread.
TEST(Image, APictureReadWhenShownIsReadOnceAndOnlyWhenNeeded) {
    enum TFirst { ShowIt, AskForIt, SetAnother };
    for (const TFirst First : {ShowIt, AskForIt, SetAnother}) {
        SCOPED_TRACE(static_cast<int>(First));
        QWidget Parent;
        Parent.resize(20, 20);
        TImage Image(&Parent);
        Image.setGeometry(0, 0, 10, 10);
        // An explicit hide keeps the child hidden when its parent is shown; otherwise
        // Parent.show() would show it too.
        Image.hide();
        Parent.show();
        int Reads = 0;
        Image.SetPictureWhenShown([&Reads] {
            ++Reads;
            return Filled(10, 10, Qt::blue);
        });
        EXPECT_EQ(Reads, 0) << "hidden: not read yet";
        if (First == ShowIt) {
            // The parent is already visible, so this show takes effect at once and the read can be
            // checked without processing events.
            Image.show();
            EXPECT_EQ(Reads, 1) << "read by the show";
        }
        if (First == SetAnother) Image.SetPicture(Filled(4, 4, Qt::green));
        // With AskForIt this call causes the read while the control is still hidden. With ShowIt
        // it must return what the show has read, and with SetAnother the 4x4 picture.
        const QPixmap Picture = Image.Picture();
        // One more show and one more request follow, so a reader that was kept after its use, or
        // after being replaced, would raise the count.
        Image.show();
        (void)Image.Picture();
        EXPECT_EQ(Reads, First == SetAnother ? 0 : 1);
        EXPECT_EQ(Picture.size(), First == SetAnother ? QSize(4, 4) : QSize(10, 10));
    }
}
