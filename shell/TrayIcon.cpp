// SPDX-License-Identifier: GPL-3.0-or-later
#include "TrayIcon.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "MinimizeReach.h"
#include "StatusNotifierWatch.h"
#include "Taskbar.h"

namespace {

// The tip holds at most 63 characters (the notification area's 64 with the terminating
// zero); a cut never separates the two halves of a surrogate pair.
constexpr qsizetype MaxTipLength = 63;

QString CutTip(const QString& Hint) {
    if (Hint.size() <= MaxTipLength) return Hint;
    qsizetype Length = MaxTipLength;
    if (Hint.at(Length - 1).isHighSurrogate()) --Length;
    return Hint.left(Length);
}

// How often a window hidden to the notification area asks whether the area is still
// there. An X11 tray gives no notice of its going that Qt passes on, and one question a
// second costs a round trip to the X server only while the window is hidden.
constexpr int NotificationAreaWatchMs = 1000;

// Watches a window's shows and keeps it out of the taskbar while a notification area
// exists.
class TTaskbarFilter : public QObject {
public:
    TTaskbarFilter(QWidget* Window, std::function<bool()> Available)
        : QObject(Window), Window_(Window), Available_(std::move(Available)) {}
    bool KeptOut() const { return KeptOut_; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        // A show from code arrives before the window is mapped; a spontaneous one (the
        // window manager restoring it) comes after and must leave the state alone.
        if (Watched == Window_ && Event->type() == QEvent::Show && !Event->spontaneous()) {
            KeptOut_ = Available_();
            WriteSkipTaskbar(Window_, KeptOut_);
        }
        return false;
    }

private:
    QWidget* Window_;
    std::function<bool()> Available_;
    bool KeptOut_ = false;
};

TTaskbarFilter* TaskbarFilterOf(const QWidget* Window) {
    for (QObject* Child : Window->children())
        if (auto* Filter = dynamic_cast<TTaskbarFilter*>(Child)) return Filter;
    return nullptr;
}

}  // namespace

bool StatusNotifierHost() { return TStatusNotifierWatch::Instance().HostRegistered(); }

bool TrayAvailable() {
#ifdef SELVANE_HAVE_DBUS_TRAY
    // Qt's two questions, an X11 notification area or a host of StatusNotifierItems on the
    // bus, asked here without Qt's first step: an interface to the bus's watcher, which
    // introspects it with a blocking call (about 2 ms, on the way to the first frame, as the
    // first show asks). The X server is asked first: where it has a notification area, the
    // bus's watcher is made only when the icon is added, after the first frame.
    return X11NotificationAreaPresent() || StatusNotifierHost();
#else
    return QSystemTrayIcon::isSystemTrayAvailable();
#endif
}

void KeepOutOfTaskbar(QWidget* Window, std::function<bool()> Available) {
    if (!Window || TaskbarFilterOf(Window)) return;
    Window->installEventFilter(new TTaskbarFilter(Window, std::move(Available)));
}

bool IsKeptOutOfTaskbar(const QWidget* Window) {
    const TTaskbarFilter* Filter = Window ? TaskbarFilterOf(Window) : nullptr;
    return Filter && Filter->KeptOut() && Window->isVisible();
}

TTrayIcon::TTrayIcon(QWidget* Owner, std::function<bool()> Available)
    : QObject(Owner),
      Owner_(Owner),
      Available_(std::move(Available)),
      NotificationAreaWatch_(new QTimer(this)) {
    NotificationAreaWatch_->setInterval(NotificationAreaWatchMs);
    QObject::connect(NotificationAreaWatch_, &QTimer::timeout, this,
                     [this] { NotificationAreaWatchTimer(); });
}

TTrayIcon::~TTrayIcon() { SetIconVisible(false); }

void TTrayIcon::Loaded() {
    LoadWindowPart();
    LoadIcon();
}

void TTrayIcon::LoadWindowPart() {
    if (StartMinimized_)
        if (QWidget* Window = MainWindow()) KeepOutOfTaskbar(Window, Available_);
}

void TTrayIcon::LoadIcon() {
    if (!Loading_) return;
    Loading_ = false;
    // The bus is asked only now, when the icon is about to be added: nothing of it is needed
    // before. A host that comes or goes later gets the menu handed over or taken back.
    QObject::connect(&TStatusNotifierWatch::Instance(),
                     &TStatusNotifierWatch::HostRegisteredChanged, this, [this](bool Registered) {
                         if (Native_)
                             Native_->setContextMenu(Registered ? PopupMenu_.data() : nullptr);
                         HostRegisteredChanged(Registered);
                     });
    SetIconVisible(IconVisible_);
}

// Defined here, where QMenu is complete: the guarded pointer converts only then.
QMenu* TTrayIcon::PopupMenu() const { return PopupMenu_; }

void TTrayIcon::SetPopupMenu(QMenu* Value) { PopupMenu_ = Value; }

void TTrayIcon::SetIconVisible(bool Value) {
    if (Value)
        ShowIcon();
    else
        HideIcon();
    IconVisible_ = Value;
}

void TTrayIcon::SetHint(const QString& Value) {
    if (Value == Hint_) return;
    Hint_ = Value;
    UpdateIcon();
}

void TTrayIcon::SetShowHint(bool Value) {
    if (Value == ShowHint_) return;
    ShowHint_ = Value;
    UpdateIcon();
}

void TTrayIcon::SetWholeHint(bool Value) {
    if (Value == WholeHint_) return;
    WholeHint_ = Value;
    UpdateIcon();
}

QString TTrayIcon::Tip() const {
    if (Hint_.isEmpty() || !ShowHint_) return QString();
    return WholeHint_ ? Hint_ : CutTip(Hint_);
}

// Hands the picture and the tip to the platform's icon, creating it on the first add.
bool TTrayIcon::PrepareIcon() {
    if (Loading_) return false;
    if (!Native_) {
        Native_ = std::make_unique<QSystemTrayIcon>();
        QObject::connect(Native_.get(), &QSystemTrayIcon::activated, this,
                         [this](QSystemTrayIcon::ActivationReason R) { TrayActivated(R); });
    }
    // An X11 notification area reports every press and the menu opens here. A host of
    // StatusNotifierItems draws an item's menu itself, from the menu the item exports,
    // and reports no right press: it gets the menu.
    Native_->setContextMenu(StatusNotifierHost() ? PopupMenu_.data() : nullptr);
    Native_->setIcon(Icon_);
    Native_->setToolTip(Tip());
    return true;
}

bool TTrayIcon::ShowIcon() {
    if (!PrepareIcon()) return false;
    IconVisible_ = true;
    const bool Available = Available_();
    // On X11, Qt's icon shown without a notification area waits for one and docks when it
    // comes. Elsewhere (Wayland without a StatusNotifierItem host, offscreen) it can never
    // appear, and showing it only makes Qt look up that X11 notice and print that the
    // platform has none.
    if (Available || QGuiApplication::platformName() == QLatin1String("xcb")) Native_->show();
    return Available;
}

bool TTrayIcon::HideIcon() {
    if (Loading_) return false;
    IconVisible_ = false;
    // An icon that is not in the notification area cannot be deleted from it.
    if (!Native_ || !Native_->isVisible()) return false;
    Native_->hide();
    return Available_();
}

bool TTrayIcon::UpdateIcon() {
    if (Loading_ || !Native_ || !Native_->isVisible()) return false;
    PrepareIcon();
    return Available_();
}

QWidget* TTrayIcon::MainWindow() const { return Owner_ ? Owner_->window() : nullptr; }

void TTrayIcon::ShowApplication() {
    StopNotificationAreaWatch();
    QWidget* Window = MainWindow();
    if (!Window) return;
    Window->showNormal();
    Window->raise();
    Window->activateWindow();
    // Qt shows the visible child controls together with their window, so the first
    // restore needs nothing more than the later ones.
    FirstRestore_ = false;
}

bool TTrayIcon::HideApplication() {
    QWidget* Window = MainWindow();
    if (!Window) return false;
    if (Available_()) {
        Window->hide();
        StartNotificationAreaWatch();
        return true;
    }
    // No notification area: a hidden window could never be brought back.
    if (!MinimizedWindowReachable()) {
        // Nor might a minimized one: the window stays (or comes back) on the screen.
        if (Window->isHidden()) Window->show();
        return false;
    }
    // Minimized with its taskbar entry; a window that was kept out of the taskbar while a
    // notification area existed is withdrawn first, which drops that state.
    if (IsKeptOutOfTaskbar(Window)) Window->hide();
    Window->showMinimized();
    return true;
}

void TTrayIcon::StartNotificationAreaWatch() {
    WatchingNotificationArea_ = true;
    // A StatusNotifierItem (the icon with its exported menu) lives as long as a host is
    // registered, and the host watch tells when one goes or comes (HostRegisteredChanged).
    // Asking Qt every second instead would cost a fifth of a percent of a core while
    // hidden: each of its answers builds a new D-Bus tray icon.
    WatchedByBus_ = Native_ && Native_->contextMenu();
    if (!WatchedByBus_) NotificationAreaWatch_->start();
}

void TTrayIcon::StopNotificationAreaWatch() {
    WatchingNotificationArea_ = false;
    NotificationAreaWatch_->stop();
}

void TTrayIcon::HostRegisteredChanged(bool Registered) {
    if (!WatchingNotificationArea_ || !WatchedByBus_) return;
    if (Registered) {
        // Back: the item registers with it again.
        NotificationAreaWatch_->stop();
        return;
    }
    // Gone: asked at once, and each second from then on, since an X11 tray of the same
    // host can outlive its registration by a moment.
    NotificationAreaWatch_->start();
    NotificationAreaWatchTimer();
}

void TTrayIcon::NotificationAreaWatchTimer() {
    const QWidget* Window = MainWindow();
    // Shown again some other way: nothing to watch for.
    if (!WatchingNotificationArea_ || !Window || !Window->isHidden()) {
        StopNotificationAreaWatch();
        return;
    }
    if (Available_()) return;
    ShowApplication();
    if (OnNotificationAreaLost) OnNotificationAreaLost(this);
}

void TTrayIcon::RaiseMouse(Qt::MouseButton Button, bool Down) {
    const auto& Event = Down ? OnMouseDown : OnMouseUp;
    if (!Event) return;
    const QPoint At = QCursor::pos();
    Event(this, Button, QGuiApplication::queryKeyboardModifiers(), At.x(), At.y());
}

void TTrayIcon::PopupAtCursor() {
    if (!PopupMenu_) return;
    PopupMenu_->popup(QCursor::pos());
}

void TTrayIcon::TrayActivated(QSystemTrayIcon::ActivationReason Reason) {
    switch (Reason) {
        case QSystemTrayIcon::Trigger:
            // A left press and its release: the menu does not hold up the click.
            RaiseMouse(Qt::LeftButton, true);
            if (LeftPopup_) PopupAtCursor();
            if (OnClick) OnClick(this);
            RaiseMouse(Qt::LeftButton, false);
            break;
        case QSystemTrayIcon::Context:
            RaiseMouse(Qt::RightButton, true);
            // A host that draws the exported menu has opened it already.
            if (!Native_ || !Native_->contextMenu()) PopupAtCursor();
            RaiseMouse(Qt::RightButton, false);
            break;
        case QSystemTrayIcon::MiddleClick:
            RaiseMouse(Qt::MiddleButton, true);
            RaiseMouse(Qt::MiddleButton, false);
            break;
        case QSystemTrayIcon::DoubleClick:
            // The second press of a double click; its release is the only one reported.
            if (OnDblClick) OnDblClick(this);
            RaiseMouse(Qt::LeftButton, false);
            break;
        case QSystemTrayIcon::Unknown:
            break;
    }
}
