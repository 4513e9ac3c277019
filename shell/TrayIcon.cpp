// SPDX-License-Identifier: GPL-3.0-or-later
#include "TrayIcon.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QWidget>
#include <utility>

#include "StatusNotifierWatch.h"
#include "X11Taskbar.h"

namespace {

std::function<bool()>& TrayAvailableHook() {
    static std::function<bool()> Hook;
    return Hook;
}

// The tip holds at most 63 characters (the notification area's 64 with the terminating
// zero); a cut never separates the two halves of a surrogate pair.
constexpr qsizetype MaxTipLength = 63;

QString CutTip(const QString& Hint) {
    if (Hint.size() <= MaxTipLength) return Hint;
    qsizetype Length = MaxTipLength;
    if (Hint.at(Length - 1).isHighSurrogate()) --Length;
    return Hint.left(Length);
}

// Watches a window's shows and keeps it out of the taskbar while a notification area
// exists.
class TTaskbarFilter : public QObject {
public:
    explicit TTaskbarFilter(QWidget* Window) : QObject(Window), Window_(Window) {}
    bool KeptOut() const { return KeptOut_; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        // A show from code arrives before the window is mapped; a spontaneous one (the
        // window manager restoring it) comes after and must leave the state alone.
        if (Watched == Window_ && Event->type() == QEvent::Show && !Event->spontaneous()) {
            KeptOut_ = TrayAvailable();
            if (KeptOut_) WriteSkipTaskbar(Window_);
        }
        return false;
    }

private:
    QWidget* Window_;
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
    if (const auto& Hook = TrayAvailableHook()) return Hook();
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void SetTrayAvailableHook(std::function<bool()> Hook) { TrayAvailableHook() = std::move(Hook); }

void KeepOutOfTaskbar(QWidget* Window) {
    if (!Window || TaskbarFilterOf(Window)) return;
    Window->installEventFilter(new TTaskbarFilter(Window));
}

bool IsKeptOutOfTaskbar(const QWidget* Window) {
    const TTaskbarFilter* Filter = Window ? TaskbarFilterOf(Window) : nullptr;
    return Filter && Filter->KeptOut() && Window->isVisible();
}

TTrayIcon::TTrayIcon(QWidget* Owner) : QObject(Owner), Owner_(Owner) {
    // The question goes out now, while the window is being built; a host that comes or
    // goes later gets the menu handed over or taken back.
    QObject::connect(&TStatusNotifierWatch::Instance(),
                     &TStatusNotifierWatch::HostRegisteredChanged, this, [this](bool Registered) {
                         if (Native_)
                             Native_->setContextMenu(Registered ? PopupMenu_.data() : nullptr);
                     });
}

TTrayIcon::~TTrayIcon() { SetIconVisible(false); }

void TTrayIcon::Loaded() {
    Loading_ = false;
    SetIconVisible(IconVisible_);
    if (StartMinimized_)
        if (QWidget* Window = MainWindow()) KeepOutOfTaskbar(Window);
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

QString TTrayIcon::Tip() const {
    if (Hint_.isEmpty() || !ShowHint_) return QString();
    return CutTip(Hint_);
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
    Native_->show();
    IconVisible_ = true;
    return TrayAvailable();
}

bool TTrayIcon::HideIcon() {
    if (Loading_) return false;
    IconVisible_ = false;
    // An icon that is not in the notification area cannot be deleted from it.
    if (!Native_ || !Native_->isVisible()) return false;
    Native_->hide();
    return TrayAvailable();
}

bool TTrayIcon::UpdateIcon() {
    if (Loading_ || !Native_ || !Native_->isVisible()) return false;
    PrepareIcon();
    return TrayAvailable();
}

QWidget* TTrayIcon::MainWindow() const { return Owner_ ? Owner_->window() : nullptr; }

void TTrayIcon::ShowApplication() {
    QWidget* Window = MainWindow();
    if (!Window) return;
    Window->showNormal();
    Window->raise();
    Window->activateWindow();
    // Qt shows the visible child controls together with their window, so the first
    // restore needs nothing more than the later ones.
    FirstRestore_ = false;
}

void TTrayIcon::HideApplication() {
    QWidget* Window = MainWindow();
    if (!Window) return;
    if (TrayAvailable()) {
        Window->hide();
        return;
    }
    // No notification area: a hidden window could never be brought back. It is minimized
    // and keeps its taskbar entry; a window that was kept out of the taskbar while a
    // notification area existed is withdrawn first, which drops that state.
    if (IsKeptOutOfTaskbar(Window)) Window->hide();
    Window->showMinimized();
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
