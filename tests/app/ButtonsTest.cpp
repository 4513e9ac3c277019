// SPDX-License-Identifier: GPL-3.0-or-later
// Picture buttons and the help panel: the normal, hover and pressed looks, the actions of a
// left click, the two marks that stand for CHANGE START OF WEEK, and the help panel.
#include <QFont>

#include "FormTestSupport.h"

using namespace FormTest;

namespace {

// Drives the real form with simulated mouse events and checks which pictures are shown and what
// each click did. Most tests send events to the window at a control's middle, so that whatever
// lies on top receives them; some click a picture directly or call the form's handler. Timer
// handlers are called by hand, so no test waits for a clock. A test has to start or build its form
// before it looks up a control.
struct TButton {
    const char *Normal, *Hover, *Hot;
};

// Hot names the control the pointer is aimed at; the other two are the pictures whose visibility
// tells the look. The names are lookup keys, so their uneven spelling has to stay.
const TButton Buttons[] = {
    {"exitimg", "exitimg2", "exitknapp"}, {"hideimg", "hideimg2", "hideknapp"},
    {"saveimg", "saveimg2", "saveknapp"}, {"changeimg", "changeimg2", "changeknapp"},
    {"Helpimg", "helpimg2", "helpknapp"},
};

}  // namespace

class PictureButtons : public TFormTest {
protected:
    // The middle of a control in the window's coordinates: events sent there reach the
    // control on top, as the pointer's do.
    QPoint Middle(const char* Name) const {
        QWidget* W = Widget(Name);
        return W->mapTo(Form.get(), W->rect().center());
    }
    // Null until the form has a native window, so use it only after Start().
    QWindow* Window() const { return Form->windowHandle(); }
    void MoveTo(QPoint P) { QTest::mouseMove(Window(), P); }
    // Asks for the control's own hidden flag: a picture that is covered, or whose window is
    // hidden, still counts as shown.
    bool Shown(const char* Name) const { return !Widget(Name)->isHidden(); }
};

// Takes each button through hover, tick, right press, tick, move and release, then checks once at
// the end that none of the right clicks set off an action.
TEST_F(PictureButtons, HoverPressAndReleaseLooksAndOnlyALeftClickActs) {
    Start();
    Messages.clear();  // the first start's load-error box
    const TDayOfWeek Week = Cal()->StartOfWeek();
    for (const TButton& B : Buttons) {
        SCOPED_TRACE(B.Hot);
        ASSERT_TRUE(Shown(B.Normal));
        ASSERT_FALSE(Shown(B.Hover));
        const QPoint P = Middle(B.Hot);
        // One pixel beside the target first, so that the move to P is a real change of position
        // even if the pointer was already there.
        QTest::mouseMove(Window(), P + QPoint(1, 0));
        MoveTo(P);
        EXPECT_TRUE(Shown(B.Hover)) << "hover look while the pointer moves over the button";
        EXPECT_TRUE(Shown(B.Normal));
        Form->Timer5Timer();
        EXPECT_FALSE(Shown(B.Hover)) << "the hover look ends at the next Timer5 tick";

        // A right press: the pressed look; MINIMIZE drops its hover picture at once, the
        // others keep it until Timer5 clears it.
        QTest::mouseMove(Window(), P + QPoint(1, 0));
        ASSERT_TRUE(Shown(B.Hover));
        QTest::mousePress(Window(), Qt::RightButton, Qt::NoModifier, P);
        EXPECT_FALSE(Shown(B.Normal));
        // False is expected for "hideknapp" alone; for the other four the hover picture must still
        // be there.
        EXPECT_EQ(Shown(B.Hover), std::string(B.Hot) != "hideknapp");
        Form->Timer5Timer();
        EXPECT_FALSE(Shown(B.Hover));
        MoveTo(P + QPoint(2, 0));
        EXPECT_FALSE(Shown(B.Hover)) << "no hover look while held down";
        QTest::mouseRelease(Window(), Qt::RightButton, Qt::NoModifier, P);
        EXPECT_TRUE(Shown(B.Normal));
        Form->Timer5Timer();
    }
    // Each check stands for an action that did not run: the window is still visible (exit, hide),
    // no "Settings saved" box came up (save), the first day is unchanged (change) and the panel is
    // hidden (help).
    EXPECT_TRUE(Form->isVisible()) << "no right click acts";
    EXPECT_FALSE(Form->HiddenToTray());
    EXPECT_TRUE(Messages.empty());
    EXPECT_EQ(Cal()->StartOfWeek(), Week);
    EXPECT_TRUE(Widget("PanelHelp")->isHidden());
}

// Hiding comes last because it takes away the window that the other clicks are sent to. The exit
// button is not clicked here.
TEST_F(PictureButtons, LeftClicksRunTheirButtonsActions) {
    Start();
    Messages.clear();  // the first start's load-error box
    QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier, Middle("saveknapp"));
    EXPECT_EQ(MessageTexts(), std::vector<QString>{QStringLiteral("Settings saved")});
    EXPECT_FALSE(SettingsFileText().empty());

    QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier, Middle("changeknapp"));
    EXPECT_EQ(Cal()->StartOfWeek(), dowMonday);

    QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier, Middle("helpknapp"));
    EXPECT_FALSE(Widget("PanelHelp")->isHidden());

    QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier, Middle("hideknapp"));
    EXPECT_TRUE(Form->HiddenToTray());
    EXPECT_FALSE(Form->isVisible());
}

TEST_F(PictureButtons, ChangeStartOfWeekTwiceComesBack) {
    for (const char* Line9 : {"0", "1"}) {
        SCOPED_TRACE(Line9);
        WriteSettings(LinesWith({{9, Line9}}));
        Start();
        const TDayOfWeek First = Cal()->StartOfWeek();
        EXPECT_EQ(First, std::string(Line9) == "0" ? dowSunday : dowMonday);
        QTest::mouseClick(Picture("changeknapp"), Qt::LeftButton);
        EXPECT_NE(Cal()->StartOfWeek(), First);
        EXPECT_EQ(Form->Settings().Line(slWeekStart),
                  Cal()->StartOfWeek() == dowMonday ? "1" : "0");
        QTest::mouseClick(Picture("changeknapp"), Qt::LeftButton);
        EXPECT_EQ(Cal()->StartOfWeek(), First);
        EXPECT_EQ(Form->Settings().Line(slWeekStart), Line9);
        // The form is destroyed before the next round writes its own settings and starts again.
        Form.reset();
    }
}

TEST_F(PictureButtons, TheTwoMarksStandForChangeStartOfWeek) {
    Start();
    for (const char* Mark : {"Imagestrack2", "Imagedstrack"}) {
        SCOPED_TRACE(Mark);
        // Read anew for each mark, since the first mark's click has already changed the day.
        const TDayOfWeek Before = Cal()->StartOfWeek();
        const QPoint P = Middle(Mark);
        QTest::mouseMove(Window(), P + QPoint(1, 0));
        MoveTo(P);
        EXPECT_FALSE(Shown("changeimg2")) << "the marks have no move handler";
        QTest::mousePress(Window(), Qt::LeftButton, Qt::NoModifier, P);
        EXPECT_FALSE(Shown("changeimg")) << "the pressed look of CHANGE START OF WEEK";
        QTest::mouseRelease(Window(), Qt::LeftButton, Qt::NoModifier, P);
        EXPECT_TRUE(Shown("changeimg"));
        EXPECT_NE(Cal()->StartOfWeek(), Before) << "the click changes the first day";
    }
}

TEST_F(PictureButtons, HelpTwiceShowsThenHidesThePanelOverAnUnchangedPicture) {
    Start(At(2000, 1, 21));
    // Runs Timer1 until it switches itself off, so the picture has settled before it is compared;
    // the limit of 40 ticks keeps a timer that never stops from hanging the test.
    for (int Tick = 0; Tick < 40 && Timer("Timer1")->Enabled(); ++Tick) Form->Timer1Timer();
    const std::vector<TImage*> Pictures = ShownPhasePictures();
    ASSERT_EQ(Pictures.size(), 1u);
    QWidget* Panel = Widget("PanelHelp");
    ASSERT_TRUE(Panel->isHidden());

    QTest::mouseClick(Picture("helpknapp"), Qt::LeftButton);
    EXPECT_FALSE(Panel->isHidden());
    const QPoint Centre = Widget("Panel1")->rect().center();
    QWidget* OnTop = Widget("Panel1")->childAt(Centre);
    // childAt gives the innermost child at that point, which may be a label on the panel instead
    // of the panel itself.
    EXPECT_TRUE(OnTop == Panel || Panel->isAncestorOf(OnTop)) << "the panel covers the picture";

    QTest::mouseClick(Picture("helpknapp"), Qt::LeftButton);
    EXPECT_TRUE(Panel->isHidden());
    // Compares pointers: the very same image control must be the one shown, not just an equal
    // picture.
    EXPECT_EQ(ShownPhasePictures(), Pictures);
    EXPECT_EQ(Form->ShownIndex(), 17);
}

// What one label of the help panel must look like; X and Y count from the panel's top left corner.
struct THelpLine {
    const char* Name;
    int X, Y;
    const char* Text;
    int PixelSize;
    bool Bold, Underline;
};

// The number of rows is also the number of labels expected, so a line added to the panel needs a
// row here. The order is free, as labels are found by name.
const THelpLine HelpLines[] = {
    {"Label23", 8, 8, "Help", 13, true, false},
    {"Label25", 8, 32, "How to get correct Moon and Sun data about your location:", 11, false,
     true},
    {"Label26", 8, 56, "1. Choose Time Zone (hint from the numbers under the map)", 11, false,
     false},
    {"Label33", 10, 72, "Examples: New York:-4, Great Britain:0 Moscow:+3, Japan:+9", 11, false,
     false},
    {"Label27", 8, 88, "2. Mark +0.5 h (+30 min) if you are in for example:", 11, false, false},
    {"Label28", 21, 104, "Middle Australia, India, Burma, Afghanistan or Venezuela", 11, false,
     false},
    {"Label29", 8, 120, "3. Mark Summer Time (added 1 h) if daylight saving time", 11, false,
     false},
    {"Label24", 8, 136, "4. Click on map where you are located", 11, false, false},
    {"Label30", 8, 152, "5. Look in map book or search the Internet and refine", 11, false, false},
    {"Label31", 20, 168, "latitude and longitude to the left of the  map", 11, false, false},
    {"Label32", 8, 184, "6. Click on \"Save settings\"", 11, false, false},
    {"Label12", 8, 206, "Button \"Change start of week\":", 11, false, true},
    {"Label20", 8, 220, " A week starts with Sunday or Monday in different countries", 11, false,
     false},
    {"Label34", 8, 238, "Mark \"Show Good Fish Days\":", 11, false, true},
    {"Label35", 8, 252, "Shows a Fish Calendar (good fish days are marked green)", 11, false,
     false},
    {"Label36", 8, 272, "Keys: Ctrl+S save, Ctrl+Q exit, Esc or Ctrl+M minimize, F1 help", 11,
     false, false},
    {"Label37", 8, 286, "Map: arrow keys move 1° (with Shift 10°), Enter chooses", 11, false,
     false},
};

// The lines are made when the panel is first shown, not on the first frame.
TEST_F(PictureButtons, TheHelpPanelHoldsItsSeventeenLinesOnceShown) {
    Build();
    QWidget* Panel = Widget("PanelHelp");
    EXPECT_TRUE(Panel->findChildren<QLabel*>().isEmpty()) << "no line before the first show";
    Form->ButtonHelpknappClick();
    ASSERT_FALSE(Panel->isHidden());
    // Hides the panel, and the next call shows it a second time. Lines made anew on each show
    // would now number 34 instead of 17.
    Form->ButtonHelpknappClick();
    Form->ButtonHelpknappClick();
    EXPECT_EQ(Panel->findChildren<QLabel*>().size(), std::size(HelpLines))
        << "shown again, the panel keeps its one set of lines";
    for (const THelpLine& L : HelpLines) {
        SCOPED_TRACE(L.Name);
        QLabel* Label = this->Label(L.Name);
        EXPECT_EQ(Label->parentWidget(), Panel);
        EXPECT_EQ(Label->pos(), QPoint(L.X, L.Y));
        // The texts are UTF-8 because of the degree signs in the last line.
        EXPECT_EQ(Label->text(), QString::fromUtf8(L.Text));
        EXPECT_EQ(Label->font().pixelSize(), L.PixelSize);
        EXPECT_EQ(Label->font().bold(), L.Bold);
        EXPECT_EQ(Label->font().underline(), L.Underline);
        EXPECT_GE(Label->width(), Label->fontMetrics().horizontalAdvance(Label->text()))
            << "the whole line fits its label";
        // right() is the last column inside the label, hence the 1: a label at 8 that is 100 wide
        // ends at 107 and just fits a panel 108 wide.
        EXPECT_LE(Label->geometry().right(), Panel->width() - 1) << "inside the panel";
        EXPECT_LE(Label->geometry().bottom(), Panel->height() - 1) << "above its lower edge";
    }
}
