// SPDX-License-Identifier: GPL-3.0-or-later
// The window by keyboard: Tab reaches the picture buttons and the map in order with the
// other controls, Space and Enter work the buttons, which show a focus mark on their face,
// the shortcuts act as their buttons do, and the arrow keys move the point on the map.
#include <QApplication>
#include <QImage>
#include <QTimer>
#include <functional>

#include "FormTestSupport.h"

using namespace FormTest;

namespace {

constexpr int StillRunning = 99;

// Runs Action from the event loop; 0 when the program quit, StillRunning otherwise.
int RunLoop(const std::function<void()>& Action, int WaitMs) {
    QObject Context;
    QTimer::singleShot(0, &Context, Action);
    QTimer::singleShot(WaitMs, &Context, [] { QCoreApplication::exit(StillRunning); });
    return QCoreApplication::exec();
}

}  // namespace

class Keyboard : public TFormTest {
protected:
    void StartActive() {
        Start();
        Messages.clear();  // the first start's load-error box
        QApplication::setActiveWindow(Form.get());
        Form->activateWindow();
        QCoreApplication::processEvents();
    }
    QString FocusName() const {
        const QWidget* Focused = QApplication::focusWidget();
        return Focused ? Focused->objectName() : QStringLiteral("(none)");
    }
    void Key(const char* Name, int K, Qt::KeyboardModifiers Shift = Qt::NoModifier) {
        QWidget* W = Widget(Name);
        W->setFocus(Qt::TabFocusReason);
        QTest::keyClick(W, static_cast<Qt::Key>(K), Shift);
    }
};

TEST_F(Keyboard, TabVisitsTheControlsInOrderWithThePictureButtons) {
    StartActive();
    Widget("ListBox1")->setFocus(Qt::TabFocusReason);
    const char* const Expected[] = {
        "ListBox1",         "ListBox2",   "VXCalendar", "Checkfiske", "ListBox3",  "Check05",
        "Checksommar",      "map",        "ListLat1",   "ListLat2",   "ListLong1", "ListLong2",
        "RadioGroup1Item0", "CheckStart", "exitknapp",  "hideknapp",  "saveknapp", "changeknapp",
        "helpknapp",
    };
    for (const char* Name : Expected) {
        EXPECT_EQ(FocusName(), QString::fromLatin1(Name));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(FocusName(), QStringLiteral("ListBox1")) << "round to the start";
}

TEST_F(Keyboard, SpaceAndEnterWorkThePictureButtons) {
    StartActive();
    Key("helpknapp", Qt::Key_Space);
    EXPECT_FALSE(Widget("PanelHelp")->isHidden());
    Key("helpknapp", Qt::Key_Return);
    EXPECT_TRUE(Widget("PanelHelp")->isHidden());
    Key("changeknapp", Qt::Key_Enter);
    EXPECT_EQ(Cal()->StartOfWeek(), dowMonday);
    Key("saveknapp", Qt::Key_Space);
    EXPECT_EQ(MessageTexts(), std::vector<QString>{QStringLiteral("Settings saved")});
    Key("hideknapp", Qt::Key_Return);
    EXPECT_TRUE(Form->HiddenToTray());
}

// The mark is a dotted frame, light over dark, inside the button's face; nothing else of the
// window changes with the focus.
TEST_F(Keyboard, AFocusedPictureButtonShowsAMarkOnItsFace) {
    StartActive();
    Widget("ListBox1")->setFocus();
    const QRect Face = Widget("saveimg")->geometry();
    const QRect Around = Face.adjusted(-4, -4, 4, 4);
    const QImage Before = Form->grab(Around).toImage().convertToFormat(QImage::Format_RGB32);
    Widget("saveknapp")->setFocus(Qt::TabFocusReason);
    const QImage After = Form->grab(Around).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(Before.size(), After.size());
    int Changed = 0, Light = 0, Outside = 0;
    const QRect FaceInGrab = Face.translated(-Around.topLeft());
    for (int y = 0; y < After.height(); ++y)
        for (int x = 0; x < After.width(); ++x) {
            if (Before.pixel(x, y) == After.pixel(x, y)) continue;
            ++Changed;
            if (!FaceInGrab.contains(x, y)) ++Outside;
            if (After.pixel(x, y) == qRgb(255, 255, 255)) ++Light;
        }
    // The frame runs round the face: about 2 x (97 + 14) pixels.
    EXPECT_GT(Changed, 150);
    EXPECT_GT(Light, 60) << "light dots";
    EXPECT_EQ(Outside, 0) << "drawn on the face only";
}

TEST_F(Keyboard, ShortcutsActAsTheirButtons) {
    StartActive();
    QWidget* Calendar = Widget("VXCalendar");
    Calendar->setFocus();
    QTest::keyClick(Calendar, Qt::Key_F1);
    EXPECT_FALSE(Widget("PanelHelp")->isHidden()) << "F1";
    QTest::keyClick(Calendar, Qt::Key_F1);
    EXPECT_TRUE(Widget("PanelHelp")->isHidden()) << "F1 again";
    QTest::keyClick(Widget("ListLat1"), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(MessageTexts(), std::vector<QString>{QStringLiteral("Settings saved")}) << "Ctrl+S";
    for (const auto& [Key, Shift] :
         {std::pair{Qt::Key_Escape, Qt::NoModifier}, std::pair{Qt::Key_M, Qt::ControlModifier}}) {
        SCOPED_TRACE(Key);
        Widget("ListBox3")->setFocus();
        QTest::keyClick(Widget("ListBox3"), Key, Shift);
        EXPECT_TRUE(Form->HiddenToTray());
        EXPECT_FALSE(Form->isVisible());
        Form->Open1Click();
        QApplication::setActiveWindow(Form.get());
        QCoreApplication::processEvents();
        ASSERT_TRUE(Form->isVisible());
    }
    const int Code = RunLoop(
        [this] { QTest::keyClick(Widget("ListBox1"), Qt::Key_Q, Qt::ControlModifier); }, 10000);
    EXPECT_EQ(Code, 0) << "Ctrl+Q ends the program";
    EXPECT_FALSE(Form->isVisible());
}

// From the chosen place 59°N 18°E (row 31, column 198): the point and the marker move by a
// degree, by ten with Shift, stop at the map's edge; Enter chooses the place; leaving the
// map without Enter puts the marker back.
TEST_F(Keyboard, TheArrowKeysMoveThePointOnTheMapAndEnterChoosesIt) {
    WriteSettings(LinesWith({{0, "30"}, {1, "199"}}));  // 59°N, 18°E
    StartActive();
    const QPoint Chosen(198 - 2, 31 - 2);
    ASSERT_EQ(Widget("prick")->pos(), Chosen);
    QWidget* Map = Widget("map");
    Map->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Map, Qt::Key_Right);
    EXPECT_EQ(Text("latlongmap"), QStringLiteral("59°N  19°E"));
    EXPECT_FALSE(Widget("latlongmap")->isHidden());
    EXPECT_EQ(Widget("prick")->pos(), Chosen + QPoint(1, 0));
    QTest::keyClick(Map, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Text("latlongmap"), QStringLiteral("49°N  19°E"));
    EXPECT_EQ(Widget("prick")->pos(), Chosen + QPoint(1, 10));
    EXPECT_EQ(CurrentText("ListLat1"), QStringLiteral("59°N")) << "nothing chosen yet";
    EXPECT_EQ(Form->Settings().Line(slLatitudeEntry), "30");

    QTest::keyClick(Map, Qt::Key_Return);
    EXPECT_EQ(CurrentText("ListLat1"), QStringLiteral("49°N"));
    EXPECT_EQ(CurrentText("ListLong1"), QStringLiteral("19°E"));
    EXPECT_EQ(Form->Settings().Line(slLatitudeEntry), "40");
    EXPECT_NEAR(Cal()->Latitude(), 49.001f, 1e-4);

    // Moved again, then left without Enter.
    for (int I = 0; I < 3; ++I) QTest::keyClick(Map, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(Text("latlongmap"), QStringLiteral("79°N  19°E"));
    Widget("ListBox1")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Widget("prick")->pos(), Chosen + QPoint(1, 10)) << "back on the chosen place";
    EXPECT_EQ(CurrentText("ListLat1"), QStringLiteral("49°N"));

    // The edges: 90°N is not in the lists, the nearest entry is taken.
    Map->setFocus(Qt::TabFocusReason);
    for (int I = 0; I < 10; ++I) QTest::keyClick(Map, Qt::Key_Up, Qt::ShiftModifier);
    for (int I = 0; I < 40; ++I) QTest::keyClick(Map, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(Text("latlongmap"), QStringLiteral("90°N  180°W"));
    QTest::keyClick(Map, Qt::Key_Enter);
    EXPECT_EQ(CurrentText("ListLat1"), QStringLiteral("89°N"));
    EXPECT_EQ(CurrentText("ListLong1"), QStringLiteral("180°W"));

    // The pointer takes over from the keys: the marker goes back to the chosen place.
    const QPoint Top = Widget("prick")->pos();
    QTest::keyClick(Map, Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_EQ(Widget("prick")->pos(), Top + QPoint(0, 10));
    MoveOverMap(100, 100);
    EXPECT_EQ(Widget("prick")->pos(), Top);
    EXPECT_EQ(Text("latlongmap"), QStringLiteral("10°S  80°W"));
}
