// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TTrayIcon: one icon with a tip in the desktop's notification area, its mouse actions
// turned into events, a popup menu opened at the pointer, and hiding and restoring the
// application's main window.
//
// A component is set up first (the window sets its properties) and then told Loaded();
// until then nothing reaches the notification area. Each instance has its own icon there,
// created with its first add, so an instance that is never made visible only holds its
// picture.

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QSystemTrayIcon>
#include <functional>
#include <memory>

class QMenu;
class QTimer;
class QWidget;

// Whether the desktop has a notification area now: the answer Qt's tray icon would give.
bool TrayAvailable();

class TTrayIcon : public QObject {
public:
    // Owner's window is the application's main window that HideApplication and
    // ShowApplication act on. Available answers whether the desktop has a notification
    // area now (tests give their own answer).
    explicit TTrayIcon(QWidget* Owner, std::function<bool()> Available = TrayAvailable);
    ~TTrayIcon() override;

    // Ends the set-up: the icon is added when IconVisible is set (or a delete is sent),
    // and StartMinimized takes the main window out of the taskbar.
    void Loaded();
    // The same in two steps, for a window that wants its first frame before the icon: the
    // window's part (StartMinimized) before the window is shown, the icon's with LoadIcon,
    // whose first call alone counts. Until it the desktop's bus is not asked for a
    // StatusNotifierItem host.
    void LoadWindowPart();
    void LoadIcon();

    // Copied; it reaches the notification area with the next add or modify (ShowIcon or
    // UpdateIcon), an add carrying it also to an icon that is already there.
    const QIcon& Icon() const { return Icon_; }
    void SetIcon(const QIcon& Value) { Icon_ = Value; }
    // Adds (true) or removes (false) the icon; the value is stored whatever the outcome.
    bool IconVisible() const { return IconVisible_; }
    void SetIconVisible(bool Value);
    // The whole text; the tip shows its first 63 characters. Sent at once.
    const QString& Hint() const { return Hint_; }
    void SetHint(const QString& Value);
    bool ShowHint() const { return ShowHint_; }
    void SetShowHint(bool Value);
    // The tip carries the whole hint, lines and all, instead of its first 63 characters:
    // for the notification areas without the classic tip's 64 characters. Off by default.
    bool WholeHint() const { return WholeHint_; }
    void SetWholeHint(bool Value);
    // Opened at the pointer on a right press, and on a left press when LeftPopup is set.
    QMenu* PopupMenu() const;
    void SetPopupMenu(QMenu* Value);
    bool LeftPopup() const { return LeftPopup_; }
    void SetLeftPopup(bool Value) { LeftPopup_ = Value; }
    // Read once, by Loaded().
    bool StartMinimized() const { return StartMinimized_; }
    void SetStartMinimized(bool Value) { StartMinimized_ = Value; }
    // True until the first ShowApplication.
    bool FirstRestore() const { return FirstRestore_; }

    // The tip the icon carries: Hint cut to 63 characters (whole with WholeHint), empty
    // when ShowHint is off.
    QString Tip() const;

    // Add, delete and modify. Each returns whether the notification area took the call;
    // none sends anything before Loaded().
    virtual bool ShowIcon();
    virtual bool HideIcon();
    virtual bool UpdateIcon();

    // Brings the main window back: shown, neither minimized nor maximized, active.
    void ShowApplication();
    // Hides the main window to the notification area. Where no notification area exists
    // the window is never put beyond reach: it is minimized with its taskbar entry where
    // the platform keeps minimized windows reachable (MinimizedWindowReachable), and
    // otherwise stays shown. Returns whether the window left the screen.
    bool HideApplication();

    // A mouse action on the icon as the platform reports it, turned into the events.
    // Platforms report a click as one action, so a press raises its release at once.
    void TrayActivated(QSystemTrayIcon::ActivationReason Reason);

    // X, Y: the pointer's position on the screen when the action is handled; Shift: the
    // modifier keys held down then.
    std::function<void(QObject*Sender)> OnClick, OnDblClick;
    std::function<void(QObject*Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                       int Y)>
        OnMouseDown, OnMouseUp;
    // Declared for completeness: no platform tray reports pointer movement over an icon.
    std::function<void(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y)> OnMouseMove;
    // Raised when the notification area went away while the window was hidden to it, after
    // the window was brought back (ShowApplication): nothing else could have shown it again.
    std::function<void(QObject* Sender)> OnNotificationAreaLost;

    // The platform's icon behind this component; null until the first add.
    QSystemTrayIcon* NativeIcon() const { return Native_.get(); }

private:
    bool PrepareIcon();
    void PopupAtCursor();
    QWidget* MainWindow() const;
    void RaiseMouse(Qt::MouseButton Button, bool Down);
    void StartNotificationAreaWatch();
    void StopNotificationAreaWatch();
    void HostRegisteredChanged(bool Registered);
    void NotificationAreaWatchTimer();

    QPointer<QWidget> Owner_;
    std::function<bool()> Available_;
    bool Loading_ = true;
    QIcon Icon_;
    bool IconVisible_ = true;
    QString Hint_;
    bool ShowHint_ = false;
    bool WholeHint_ = false;
    QPointer<QMenu> PopupMenu_;
    bool LeftPopup_ = false;
    bool StartMinimized_ = false;
    bool FirstRestore_ = true;
    std::unique_ptr<QSystemTrayIcon> Native_;
    // While the window is hidden to the notification area: brings it back if the area goes
    // away. The timer asks each second; a StatusNotifierItem's host is followed by the
    // host watch instead (WatchedByBus_).
    bool WatchingNotificationArea_ = false;
    bool WatchedByBus_ = false;
    QTimer* NotificationAreaWatch_;
};

// Whether the notification area is a host of StatusNotifierItems (over D-Bus), which
// draws the icons' menus itself: TStatusNotifierWatch's answer, which follows the bus
// instead of asking it each time.
bool StatusNotifierHost();

// Keeps Window out of the taskbar and the pager from its next show on, each time it is
// shown while a notification area exists by Available (where there is none the window
// keeps its entry, the only way back to it). On X11 this is the window's _NET_WM_STATE, on
// Windows its tool-window style; elsewhere nothing.
void KeepOutOfTaskbar(QWidget* Window, std::function<bool()> Available = TrayAvailable);

// Whether Window's last show kept it out of the taskbar and it is still shown.
bool IsKeptOutOfTaskbar(const QWidget* Window);
