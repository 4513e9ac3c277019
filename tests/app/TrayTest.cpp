// SPDX-License-Identifier: GPL-3.0-or-later
// Tray presence: the icon and its table, the menu, hiding and bringing the window back,
// the start-minimized box and the visual timers that rest while the window is hidden.
#include <QAction>
#include <QMenu>

#include "AssetIcons.h"
#include "FormTestSupport.h"
#include "TrayIcon.h"

using namespace FormTest;

namespace {

// Drives the form through its tray icon, its menu and its hide and open handlers, and reads the
// result back from the form. Icons are compared as 16 x 16 images, since QIcon has no equality of
// its own. A phase slot goes through HolderOfSlot to a holder number, and HolderImage draws that
// holder's icon as the expected picture. Each test calls Build or Start before it touches Form.
QImage IconImage(const QIcon& Icon) { return Icon.pixmap(16, 16).toImage(); }

QImage HolderImage(int K) {
    return IconImage(SelvaneAssets::IconSet(QStringLiteral("TrayIcon%1").arg(K)));
}

// The holder whose icon belongs to each phase slot 1..31: the slot's picture and its icon
// carry the same number.
constexpr int HolderOfSlot[32] = {0,  24, 25, 1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 12,
                                  13, 13, 14, 14, 15, 16, 17, 18, 19, 27, 20, 21, 22, 23, 26, 28};

}  // namespace

class Tray : public TFormTest {
protected:
    QAction* MenuItem(const char* Caption) {
        for (QAction* A : Form->TrayMoon()->PopupMenu()->actions())
            if (A->text() == QString::fromLatin1(Caption)) return A;
        // ADD_FAILURE only records the miss and runs on, so the throw is what keeps callers from
        // triggering an action that was not found.
        ADD_FAILURE() << "no menu item " << Caption;
        throw std::runtime_error(Caption);
    }
};

TEST_F(Tray, EachSlotTakesTheIconOfItsHolder) {
    Build();
    // Entry 0 of the table is padding. Neighbouring slots can share a holder: 14 and 15 both give
    // 12.
    for (int Slot = 1; Slot <= 31; ++Slot) {
        const QImage Image = IconImage(Form->PhaseIcon(Slot));
        // Two null images compare equal, so without this check an icon missing on both sides would
        // pass.
        ASSERT_FALSE(Image.isNull()) << "slot " << Slot;
        EXPECT_EQ(Image, HolderImage(HolderOfSlot[Slot])) << "slot " << Slot;
    }
}

TEST_F(Tray, OneIconWithItsTipAndMenuReachesTheNotificationArea) {
    Build();
    TTrayIcon* T = Form->TrayMoon();
    EXPECT_EQ(T->Hint(), QStringLiteral("Selvane"));
    EXPECT_TRUE(T->ShowHint());
    EXPECT_TRUE(T->LeftPopup());
    EXPECT_TRUE(T->IconVisible());
    int Components = 0;
    // findChildren goes down the whole tree below the form, so an icon owned by a nested child is
    // counted too.
    for (QObject* O : Form->findChildren<QObject*>())
        if (dynamic_cast<TTrayIcon*>(O)) ++Components;
    EXPECT_EQ(Components, 1) << "the 28 holders dock no icons of their own";

    ASSERT_NE(T->PopupMenu(), nullptr);
    const QList<QAction*> Items = T->PopupMenu()->actions();
    // Fatal, because the lines below index the list. The separator is an action as well and counts
    // as one of the three.
    ASSERT_EQ(Items.size(), 3);
    EXPECT_EQ(Items[0]->text(), QStringLiteral("Open"));
    EXPECT_TRUE(Items[1]->isSeparator());
    EXPECT_EQ(Items[2]->text(), QStringLiteral("Exit"));
}

TEST_F(Tray, MinimizeThenOpenBringsTheWindowBackAsItWas) {
    Start(At(2000, 1, 10));
    // Day 21 differs from the start day 10, so a return that fell back to the start day would fail
    // below.
    ClickDay(21);
    const QString Labels[] = {Text("newmoon"), Text("fullmoon"), Text("ManFasVarde"),
                              Text("uppgang"), Text("solnedgang")};
    const int Index = Form->PhaseIndex();

    QTest::mouseClick(Picture("hideknapp"), Qt::LeftButton);
    EXPECT_TRUE(Form->HiddenToTray());
    EXPECT_FALSE(Form->isVisible());
    EXPECT_TRUE(Form->TrayMoon()->IconVisible());

    MenuItem("Open")->trigger();
    EXPECT_FALSE(Form->HiddenToTray());
    EXPECT_TRUE(Form->isVisible());
    // The mask leaves out flags such as WindowActive, which depend on focus and not on how the
    // window was restored.
    EXPECT_EQ(Form->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized), Qt::WindowNoState);
    EXPECT_EQ(Cal()->Day(), 21);
    EXPECT_EQ(Form->PhaseIndex(), Index);
    const QString After[] = {Text("newmoon"), Text("fullmoon"), Text("ManFasVarde"),
                             Text("uppgang"), Text("solnedgang")};
    for (int I = 0; I < 5; ++I) EXPECT_EQ(After[I], Labels[I]) << I;
}

TEST_F(Tray, OpenWhileShownLeavesTheWindowShownInNormalState) {
    Start();
    Form->showMinimized();
    // Lets the minimize take effect before the menu item acts on it.
    QCoreApplication::processEvents();
    MenuItem("Open")->trigger();
    EXPECT_TRUE(Form->isVisible());
    EXPECT_FALSE(Form->isMinimized());
    EXPECT_FALSE(Form->HiddenToTray());
}

TEST_F(Tray, TheIconFollowsThePhaseOnlyWhileTheWindowIsHidden) {
    Start(At(2000, 1, 1));  // slot 27
    const QImage StartIcon = IconImage(Form->TrayMoon()->Icon());
    EXPECT_EQ(StartIcon, HolderImage(HolderOfSlot[27]));
    ClickDay(21);  // slot 17, browsed with the window shown
    EXPECT_EQ(Form->PhaseIndex(), 17);
    EXPECT_EQ(IconImage(Form->TrayMoon()->Icon()), StartIcon) << "fixed at the start-up day";

    Form->Button2Click();
    // The calendar is set directly, as the window is hidden by now.
    Cal()->SetDay(6);  // slot 1, a phase display while hidden
    EXPECT_EQ(Form->PhaseIndex(), 1);
    // Holder 24 belongs to slot 1, while the start icon came from holder 21 (slot 27), so a match
    // proves that the icon changed.
    EXPECT_EQ(IconImage(Form->TrayMoon()->Icon()), HolderImage(24));
    EXPECT_TRUE(Form->TrayMoon()->IconVisible());
}

TEST_F(Tray, StartMinimizedBoxWritesLine10) {
    Start();
    ClickBox("CheckStart");
    EXPECT_TRUE(Box("CheckStart")->isChecked());
    EXPECT_EQ(Form->Settings().Line(slStartMinimized), "1");
    // The second click takes the stored line back to "0", so both directions are covered.
    ClickBox("CheckStart");
    EXPECT_EQ(Form->Settings().Line(slStartMinimized), "0");
    EXPECT_FALSE(Form->MinimizePending()) << "the choice takes effect at the next start";
}

TEST_F(Tray, TheBlinkAndHoverTimersRestWhileTheWindowIsHidden) {
    Start();
    // Both timers must run beforehand, or finding them stopped after the hide would prove nothing.
    ASSERT_TRUE(Timer("Timer4")->Enabled());
    ASSERT_TRUE(Timer("Timer5")->Enabled());
    Form->Button2Click();
    EXPECT_FALSE(Timer("Timer4")->Enabled());
    EXPECT_FALSE(Timer("Timer5")->Enabled());
    EXPECT_TRUE(Timer("Timerstartaom")->Enabled()) << "the restart still comes";
    Form->Open1Click();
    EXPECT_TRUE(Timer("Timer4")->Enabled());
    EXPECT_TRUE(Timer("Timer5")->Enabled());
}

TEST_F(Tray, TheRestartTimerRunsFromCreationWithItsInterval) {
    Build();
    EXPECT_TRUE(Timer("Timerstartaom")->Enabled());
    EXPECT_EQ(Timer("Timerstartaom")->Interval(), TForm1::RestartIntervalMs);
    EXPECT_EQ(Timer("Timer3")->Interval(), 10000);
    EXPECT_TRUE(Timer("Timer3")->Enabled());
    EXPECT_EQ(Timer("Timer5")->Interval(), 300);
    EXPECT_EQ(Timer("Timerprickrorlig")->Interval(), 100);
    EXPECT_TRUE(Timer("Timerprickrorlig")->Enabled());
    // For Timer1, as for Timer5 above, only the interval is checked here and not whether it runs.
    EXPECT_EQ(Timer("Timer1")->Interval(), 100);
}
