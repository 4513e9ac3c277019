// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QMenu>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TrayIcon.h"

namespace {

// Checks the tray icon component through its own properties and the QSystemTrayIcon it exposes:
// tip, visibility, picture, mouse events, and hiding or showing the owner's window. Tests of a
// loaded icon mostly start from LoadedIcon, which writes the properties first and calls Loaded
// last, because no native icon exists before that call. Whether a notification area is present is
// answered by one process-wide hook; TTrayPresence sets it for a test, and tests without it run on
// the platform's own answer. Mouse tests call TrayActivated directly and compare a log of the
// events it fires with a table.
QIcon SolidIcon(QColor C) {
    QPixmap P(16, 16);
    P.fill(C);
    return QIcon(P);
}

// Answers the notification-area question for one test and restores the platform's answer.
class TTrayPresence {
public:
    // The answer is in force from construction, so the object must be made before the component
    // that will ask.
    explicit TTrayPresence(bool Present) { Set(Present); }
    // Being a destructor, this also runs when an ASSERT leaves the test early, so one test's
    // answer cannot leak into the next.
    ~TTrayPresence() { SetTrayAvailableHook({}); }
    void Set(bool Present) {
        // The answer is captured by value: the hook is called after Set has returned, when the
        // parameter no longer exists.
        SetTrayAvailableHook([Present] { return Present; });
    }
};

// A component set up as the window's main tray icon is, then loaded.
std::unique_ptr<TTrayIcon> LoadedIcon(QWidget* Owner, const QString& Hint, bool ShowHint,
                                      bool IconVisible = true) {
    auto Tray = std::make_unique<TTrayIcon>(Owner);
    Tray->SetIcon(SolidIcon(Qt::yellow));
    Tray->SetHint(Hint);
    Tray->SetShowHint(ShowHint);
    Tray->SetIconVisible(IconVisible);
    // Loaded must come last: earlier writes are only stored, and this call does the first add.
    // With IconVisible false it adds nothing and NativeIcon stays null, so a caller has to check
    // before using the pointer.
    Tray->Loaded();
    return Tray;
}

}  // namespace

TEST(TrayIcon, TipRule) {
    // The component's rule: a tip is at most the hint's first 63 characters, as the classic
    // notification area's tip of 64 UTF-16 units with its closing zero holds.
    const QString Long64(64, QLatin1Char('x'));
    // The other side of the limit: 63 characters pass whole, while the 64 above lose exactly one.
    const QString Exact63(63, QLatin1Char('y'));
    // A moon symbol outside the basic plane takes two UTF-16 units; placed across the cut
    // it must not be split.
    const QString Moon = QString::fromUtf8("\xF0\x9F\x8C\x95");
    // The 62 letters fill units 0 to 61 and the moon takes units 62 and 63. A plain cut after 63
    // units would keep only its first half, so the expected tip stops at 62.
    const QString Straddling = QString(62, QLatin1Char('z')) + Moon + QStringLiteral("tail");
    struct TTipCase {
        const char* Name;
        QString Hint;
        bool ShowHint;
        QString Tip;
    };
    const TTipCase Cases[] = {
        {"a short hint is the tip", QStringLiteral("Selvane"), true, QStringLiteral("Selvane")},
        {"ShowHint off: no tip", QStringLiteral("Selvane"), false, QString()},
        {"64 characters: the first 63", Long64, true, Long64.left(63)},
        {"exactly 63 characters: whole", Exact63, true, Exact63},
        {"an empty hint: no tip", QString(), true, QString()},
        {"a pair across the cut is left out whole", Straddling, true, Straddling.left(62)},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        auto Tray = LoadedIcon(nullptr, C.Hint, C.ShowHint);
        // The shortening belongs to the tip alone. Hint must return what was written, or text cut
        // once would be lost for later use.
        EXPECT_EQ(Tray->Hint(), C.Hint) << "the property keeps the whole text";
        EXPECT_EQ(Tray->Tip(), C.Tip);
        // ASSERT rather than EXPECT, since the next line dereferences the pointer.
        ASSERT_NE(Tray->NativeIcon(), nullptr);
        EXPECT_EQ(Tray->NativeIcon()->toolTip(), C.Tip);
    }
}

TEST(TrayIcon, HintAndShowHintAreSentAtOnce) {
    auto Tray = LoadedIcon(nullptr, QStringLiteral("Selvane"), true);
    // The same pointer is used to the end of the test, across a removal and a new add, so the test
    // also relies on the native object staying alive while the icon is hidden.
    QSystemTrayIcon* Native = Tray->NativeIcon();
    ASSERT_NE(Native, nullptr);
    Tray->SetHint(QStringLiteral("Selvane 3.3"));
    EXPECT_EQ(Native->toolTip(), QStringLiteral("Selvane 3.3"));
    // Turning ShowHint off empties the native tip but keeps the stored hint, which is why turning
    // it on again brings back the text with no new SetHint.
    Tray->SetShowHint(false);
    EXPECT_EQ(Native->toolTip(), QString());
    Tray->SetShowHint(true);
    EXPECT_EQ(Native->toolTip(), QStringLiteral("Selvane 3.3"));

    // A removed icon takes no modification; the next add carries the current tip.
    Tray->SetIconVisible(false);
    Tray->SetHint(QStringLiteral("later"));
    // The property already holds "later", but the native object still has the last text sent to
    // it.
    EXPECT_EQ(Native->toolTip(), QStringLiteral("Selvane 3.3"));
    Tray->SetIconVisible(true);
    EXPECT_EQ(Native->toolTip(), QStringLiteral("later"));
}

TEST(TrayIcon, NothingReachesTheNotificationAreaBeforeLoaded) {
    // Built by hand because LoadedIcon would already have called Loaded, and the state before that
    // call is what matters here.
    TTrayIcon Tray(nullptr);
    EXPECT_TRUE(Tray.IconVisible()) << "visible by construction";
    Tray.SetIcon(SolidIcon(Qt::yellow));
    Tray.SetHint(QStringLiteral("Selvane"));
    Tray.SetShowHint(true);
    // Off and on again: neither the delete nor the add may get through yet, and the final value
    // true is what Loaded must act on.
    Tray.SetIconVisible(false);
    Tray.SetIconVisible(true);
    // All three operations report refusal with false instead of queueing work. HideIcon must also
    // leave IconVisible true, otherwise Loaded would find nothing to add.
    EXPECT_FALSE(Tray.ShowIcon());
    EXPECT_FALSE(Tray.UpdateIcon());
    EXPECT_FALSE(Tray.HideIcon());
    EXPECT_TRUE(Tray.IconVisible()) << "the operations change nothing while loading";
    EXPECT_EQ(Tray.NativeIcon(), nullptr);

    Tray.Loaded();
    ASSERT_NE(Tray.NativeIcon(), nullptr);
    EXPECT_TRUE(Tray.NativeIcon()->isVisible()) << "the skipped add comes with Loaded";
    EXPECT_EQ(Tray.NativeIcon()->toolTip(), QStringLiteral("Selvane"));
}

TEST(TrayIcon, IconVisibleWrites) {
    TTrayPresence Presence(true);
    {
        SCOPED_TRACE("an icon holder is never added");
        // The last argument is IconVisible, so this component goes through Loaded without an add.
        auto Holder = LoadedIcon(nullptr, QString(), false, false);
        EXPECT_FALSE(Holder->IconVisible());
        EXPECT_EQ(Holder->NativeIcon(), nullptr);
        EXPECT_FALSE(Holder->HideIcon()) << "a delete of an icon never added is refused";
        // Writing the value it already has must not create a native icon either.
        Holder->SetIconVisible(false);
        EXPECT_FALSE(Holder->IconVisible());
        EXPECT_EQ(Holder->NativeIcon(), nullptr);
    }
    {
        SCOPED_TRACE("add and delete");
        auto Tray = LoadedIcon(nullptr, QStringLiteral("Selvane"), true);
        EXPECT_TRUE(Tray->NativeIcon()->isVisible());
        Tray->SetIconVisible(false);
        EXPECT_FALSE(Tray->IconVisible());
        // Removal hides the native icon but does not destroy it; the pointer is still valid here
        // and is shown again below.
        EXPECT_FALSE(Tray->NativeIcon()->isVisible());
        EXPECT_FALSE(Tray->HideIcon()) << "already removed";
        // ShowIcon does more than add the icon: it also sets IconVisible back to true, so the
        // property follows a direct call.
        EXPECT_TRUE(Tray->ShowIcon());
        EXPECT_TRUE(Tray->IconVisible());
        EXPECT_TRUE(Tray->NativeIcon()->isVisible());
        EXPECT_TRUE(Tray->ShowIcon()) << "an add while shown is taken too";
        EXPECT_TRUE(Tray->UpdateIcon());
    }
    {
        SCOPED_TRACE("a refused add still stores the value");
        // The area has to be gone before ShowIcon asks for it. The component starts with
        // IconVisible false, so the refused add below is its first.
        Presence.Set(false);
        auto Tray = LoadedIcon(nullptr, QStringLiteral("Selvane"), true, false);
        EXPECT_FALSE(Tray->ShowIcon());
        // IconVisible tells what was asked for, not what is on screen: ShowIcon returned false,
        // yet the property is now true.
        EXPECT_TRUE(Tray->IconVisible());
        Tray->SetIconVisible(false);
        Tray->SetIconVisible(true);
        EXPECT_TRUE(Tray->IconVisible());
        Presence.Set(true);
    }
}

// Writing Icon sends nothing; the next add or modify carries the picture, an add also when
// the icon is already in the notification area.
TEST(TrayIcon, IconGoesOutWithTheNextAddOrModify) {
    TTrayPresence Presence(true);
    struct TSendCase {
        const char* Name;
        // Each way of sending is a callable, so all rows share the same checks before and after
        // it.
        std::function<void(TTrayIcon&)> Send;
    };
    const TSendCase Cases[] = {
        {"the window's way: a delete and an add",
         [](TTrayIcon& T) {
             T.SetIconVisible(false);
             T.SetIconVisible(true);
         }},
        {"an add while the icon is shown", [](TTrayIcon& T) { T.ShowIcon(); }},
        {"an IconVisible write of true while shown", [](TTrayIcon& T) { T.SetIconVisible(true); }},
        {"a modify", [](TTrayIcon& T) { T.UpdateIcon(); }},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        auto Tray = LoadedIcon(nullptr, QStringLiteral("Selvane"), true);
        QSystemTrayIcon* Native = Tray->NativeIcon();
        ASSERT_NE(Native, nullptr);
        // Copies of a QIcon share one cache key and separately built icons have different ones, so
        // comparing keys shows which picture the native icon holds without comparing pixels.
        const qint64 First = Tray->Icon().cacheKey();
        EXPECT_EQ(Native->icon().cacheKey(), First);

        const QIcon Full = SolidIcon(Qt::white);
        Tray->SetIcon(Full);
        EXPECT_EQ(Tray->Icon().cacheKey(), Full.cacheKey());
        // The property and the native icon differ at this point. Without this check, a component
        // that sent the picture at once would pass every row.
        EXPECT_EQ(Native->icon().cacheKey(), First) << "writing Icon alone sends nothing";

        C.Send(*Tray);
        EXPECT_EQ(Native->icon().cacheKey(), Full.cacheKey());
        // The delete and add row must end with the icon shown, and the other rows must not hide
        // it.
        EXPECT_TRUE(Native->isVisible());
        EXPECT_TRUE(Tray->IconVisible());
    }
}

TEST(TrayIcon, InstancesAreIndependent) {
    auto A = LoadedIcon(nullptr, QStringLiteral("A"), true);
    auto B = LoadedIcon(nullptr, QStringLiteral("B"), true);
    // Separate native objects come first: with a shared one, hiding B would hide A as well.
    ASSERT_NE(A->NativeIcon(), B->NativeIcon());
    B->SetIconVisible(false);
    EXPECT_TRUE(A->NativeIcon()->isVisible());
    EXPECT_EQ(A->NativeIcon()->toolTip(), QStringLiteral("A"));
}

namespace {

// One reported activation with the settings it meets, and the exact log expected; the order of
// Events counts as much as its content.
struct TMouseCase {
    const char* Name;
    QSystemTrayIcon::ActivationReason Reason;
    bool LeftPopup;
    bool WithMenu;
    std::vector<std::string> Events;
};

// Read together, the rows give the rules. A left click logs down, the menu if LeftPopup is on and
// a menu is set, then click and up. A right click opens the menu whatever LeftPopup says and never
// logs a click. A middle click gives down and up alone. A double click has no down of its own and
// no second click.
const TMouseCase MouseCases[] = {
    {"left click with LeftPopup",
     QSystemTrayIcon::Trigger,
     true,
     true,
     {"down left", "menu", "click", "up left"}},
    {"left click without LeftPopup opens no menu",
     QSystemTrayIcon::Trigger,
     false,
     true,
     {"down left", "click", "up left"}},
    {"right click opens the menu",
     QSystemTrayIcon::Context,
     false,
     true,
     {"down right", "menu", "up right"}},
    {"right click with LeftPopup too",
     QSystemTrayIcon::Context,
     true,
     true,
     {"down right", "menu", "up right"}},
    {"right click without a menu",
     QSystemTrayIcon::Context,
     true,
     false,
     {"down right", "up right"}},
    {"left click with LeftPopup but no menu",
     QSystemTrayIcon::Trigger,
     true,
     false,
     {"down left", "click", "up left"}},
    {"middle click", QSystemTrayIcon::MiddleClick, true, true, {"down middle", "up middle"}},
    {"second press of a double click, then its release",
     QSystemTrayIcon::DoubleClick,
     true,
     true,
     {"dblclick", "up left"}},
    {"an unknown action", QSystemTrayIcon::Unknown, true, true, {}},
};

// Any button other than left and right reads as "middle", which is enough for the buttons in the
// table.
const char* Name(Qt::MouseButton B) {
    return B == Qt::LeftButton ? "left" : B == Qt::RightButton ? "right" : "middle";
}

}  // namespace

TEST(TrayIcon, MouseActionsInOrder) {
    for (const auto& C : MouseCases) {
        SCOPED_TRACE(C.Name);
        // Declared before Tray, so it is destroyed after it and the component never holds a
        // pointer to a dead menu.
        QMenu Menu;
        Menu.addAction(QStringLiteral("Open"));
        std::vector<std::string> Log;
        // QMenu emits aboutToShow just before it appears, so the entry marks the menu's place
        // among the mouse events.
        QObject::connect(&Menu, &QMenu::aboutToShow, [&] { Log.push_back("menu"); });
        TTrayIcon Tray(nullptr);
        Tray.SetLeftPopup(C.LeftPopup);
        if (C.WithMenu) Tray.SetPopupMenu(&Menu);
        Tray.Loaded();
        Tray.OnClick = [&](QObject* S) {
            // The sender has to be the component itself, not the native icon that reported the
            // action.
            EXPECT_EQ(S, &Tray);
            Log.push_back("click");
        };
        Tray.OnDblClick = [&](QObject* S) {
            EXPECT_EQ(S, &Tray);
            Log.push_back("dblclick");
        };
        Tray.OnMouseDown = [&](QObject*, Qt::MouseButton B, Qt::KeyboardModifiers, int, int) {
            Log.push_back(std::string("down ") + Name(B));
        };
        Tray.OnMouseUp = [&](QObject*, Qt::MouseButton B, Qt::KeyboardModifiers, int, int) {
            Log.push_back(std::string("up ") + Name(B));
        };
        // One call stands for the whole click, and the log is compared as soon as it returns.
        // Every event, the up included, must therefore fire inside it, and a menu opened with a
        // blocking exec would stop the test here.
        Tray.TrayActivated(C.Reason);
        EXPECT_EQ(Log, C.Events);
        // Closes the popup before the next row opens a menu of its own.
        Menu.hide();
    }
}

TEST(TrayIcon, ThePlatformIconOpensNoMenuOfItsOwn) {
    // The menu opens through the reported press, in its place among the events; a menu
    // handed to the platform would open before the press is reported.
    QMenu Menu;
    TTrayIcon Tray(nullptr);
    Tray.SetPopupMenu(&Menu);
    // The menu is set before loading, so handing it to the native icon at creation would show up
    // below as well.
    Tray.Loaded();
    ASSERT_NE(Tray.NativeIcon(), nullptr);
    EXPECT_EQ(Tray.NativeIcon()->contextMenu(), nullptr);
}

namespace {

// A main window of the program's kind, shown, with a tray component owned by a child.
struct TShownWindow {
    // The member order matters. Window must exist before Child is made in it, and Tray, declared
    // last, is destroyed first, before Window deletes the child that owns it.
    QWidget Window;
    QWidget* Child = new QWidget(&Window);
    std::unique_ptr<TTrayIcon> Tray;
    explicit TShownWindow(bool StartMinimized) {
        Window.resize(200, 100);
        // The owner is the child, not the window, so the component has to find the top-level
        // window itself; the tests then look for the effects on Window.
        Tray = std::make_unique<TTrayIcon>(Child);
        // Written before Loaded, and Loaded before show, so that the taskbar choice is known when
        // the window first appears.
        Tray->SetStartMinimized(StartMinimized);
        Tray->Loaded();
        Window.show();
    }
};

}  // namespace

TEST(TrayIcon, HideAndShowApplicationWithANotificationArea) {
    TTrayPresence Presence(true);
    TShownWindow W(true);
    EXPECT_TRUE(IsKeptOutOfTaskbar(&W.Window)) << "StartMinimized takes it out of the taskbar";
    // FirstRestore stays true until ShowApplication has run once; the hide below does not use it
    // up.
    EXPECT_TRUE(W.Tray->FirstRestore());

    W.Tray->HideApplication();
    EXPECT_FALSE(W.Window.isVisible());

    W.Tray->ShowApplication();
    EXPECT_TRUE(W.Window.isVisible());
    EXPECT_FALSE(W.Window.isMinimized());
    EXPECT_TRUE(IsKeptOutOfTaskbar(&W.Window)) << "and keeps it out when shown again";
    EXPECT_FALSE(W.Tray->FirstRestore());

    // ShowApplication is also called on a window that is already visible: it must undo the
    // maximized state, not only a hidden one.
    W.Window.showMaximized();
    W.Tray->ShowApplication();
    EXPECT_FALSE(W.Window.isMaximized()) << "restored to its normal state";
    EXPECT_TRUE(W.Child->isVisible());
}

TEST(TrayIcon, WithoutANotificationAreaHideMinimizes) {
    TTrayPresence Presence(false);
    TShownWindow W(true);
    EXPECT_FALSE(IsKeptOutOfTaskbar(&W.Window)) << "the taskbar entry is the only way back";

    W.Tray->HideApplication();
    // Qt counts a minimized window as visible, so this check and the next are both needed to tell
    // minimized from hidden.
    EXPECT_TRUE(W.Window.isVisible()) << "a hidden window could not be reached";
    EXPECT_TRUE(W.Window.isMinimized());
    EXPECT_FALSE(IsKeptOutOfTaskbar(&W.Window));

    W.Tray->ShowApplication();
    EXPECT_TRUE(W.Window.isVisible());
    EXPECT_FALSE(W.Window.isMinimized());
}

TEST(TrayIcon, NotificationAreaLostWhileRunning) {
    TTrayPresence Presence(true);
    TShownWindow W(true);
    // A precondition: if the window still had its taskbar entry here, the last check would prove
    // nothing.
    ASSERT_TRUE(IsKeptOutOfTaskbar(&W.Window));
    // Only the answer changes and no event announces it, so HideApplication has to ask again
    // instead of relying on what held at loading.
    Presence.Set(false);
    W.Tray->HideApplication();
    EXPECT_TRUE(W.Window.isMinimized());
    EXPECT_FALSE(IsKeptOutOfTaskbar(&W.Window)) << "minimized with its taskbar entry back";
}

TEST(TrayIcon, HideBeforeTheWindowWasShownStillLeavesItReachable) {
    TTrayPresence Presence(false);
    QWidget Window;
    TTrayIcon Tray(&Window);
    Tray.Loaded();
    // The window has never been shown, so minimizing must also show it; otherwise it would have
    // neither a tray icon nor a taskbar entry.
    Tray.HideApplication();
    EXPECT_TRUE(Window.isVisible());
    EXPECT_TRUE(Window.isMinimized());
}

TEST(TrayIcon, WithoutStartMinimizedTheWindowKeepsItsTaskbarEntry) {
    TTrayPresence Presence(true);
    TShownWindow W(false);
    // Keeping out of the taskbar takes both StartMinimized and a notification area; here only the
    // second holds. Hiding below depends on the area alone and still hides the window completely.
    EXPECT_FALSE(IsKeptOutOfTaskbar(&W.Window));
    W.Tray->HideApplication();
    EXPECT_FALSE(W.Window.isVisible());
    W.Tray->ShowApplication();
    EXPECT_TRUE(W.Window.isVisible());
}
