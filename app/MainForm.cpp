// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainForm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHideEvent>
#include <QScreen>
#include <QShowEvent>
#include <QWindowStateChangeEvent>

#include "AfterFirstPaint.h"
#include "AssetIcons.h"
#include "DeferredPictures.h"
#include "Guarded.h"
#include "Image.h"
#include "StatusNotifierWatch.h"
#include "TrayIcon.h"
#include "VXCal.h"

// The form's creation: its controls with their design settings, in stacking order (a
// later control lies above an earlier one), then the tray icon's end of loading for the
// window (out of the taskbar), then the create handler. The icon's own end of loading
// follows the first frame, with the window's icon (AfterFirstFrame).
TForm1::TForm1(const TFormStart& Start, QWidget* Parent)
    : QWidget(Parent),
      SettingsFolder_(Start.SettingsFolder),
      RestartArguments_(Start.RestartArguments),
      ShowMessageHook_(Start.ShowMessage),
      Launch_(Start.Launch),
      TrayAvailable_(Start.TrayAvailable) {
    OwnExecutable_ = QCoreApplication::applicationFilePath();
    // The tray icon's first show asks the session bus; its connection is made meanwhile.
    TStatusNotifierWatch::ConnectAhead();
    TDeferredPictures Pictures;
    CreateWindowFrame();
    CreatePhaseGroup();
    CreateHelpPanel();
    CreatePrincipalPhaseGroup();
    CreateDateGroup();
    CreateDataGroup();
    CreatePictureButtons();
    CreateOptions();
    CreateAboutGroup();
    CreateMapGroup();
    CreateCoordinateGroup();
    CreateTimeZoneGroup();
    CreateKeyboardAccess();
    CreateScreenReaderNames();
    CreateTimers();
    CreateTray();
    Traymoon->LoadWindowPart();
    FormCreate();
    Pictures.Finish();
    // The background lies under every control: it is painted with the first frame.
    new TAfterFirstPaint(Image29, [this] { Guarded(&TForm1::AfterFirstFrame); });
}

// Neither the window's icon (six pictures to decode, and on X11 a window property holding
// them all) nor the tray icon's end of loading (its first add, and the desktop bus's
// question for a StatusNotifierItem host) is part of the first frame: they come right after
// it, or with the start-up tick for a window that has not been painted by then.
void TForm1::AfterFirstFrame() {
    if (!WindowIconSet_) {
        WindowIconSet_ = true;
        setWindowIcon(SelvaneAssets::IconSet(QStringLiteral("Traymoon")));
    }
    Traymoon->LoadIcon();
}

// The controls go with the QWidget base, after this body. Their signals and callbacks are
// cut first: a list or the calendar taking its leave must not call back into a form
// whose members are already gone.
TForm1::~TForm1() {
    for (QObject* Child : findChildren<QObject*>()) Child->disconnect(this);
    if (VXCalendar) {
        VXCalendar->OnChange = nullptr;
        VXCalendar->OnClick = nullptr;
    }
    // The focused map loses the focus when it goes.
    if (map) map->OnExit = nullptr;
}

int TForm1::PictureOfSlot(int Slot) {
    // Three pictures near full moon hold two slots each; new moon, the thinnest slivers
    // and the last quarter are the pictures added last (24 to 28).
    if (Slot == 1) return 24;
    if (Slot == 2) return 25;
    if (Slot >= 3 && Slot <= 13) return Slot - 2;  // Image1 .. Image11
    if (Slot == 14 || Slot == 15) return 12;
    if (Slot == 16 || Slot == 17) return 13;
    if (Slot == 18 || Slot == 19) return 14;
    if (Slot >= 20 && Slot <= 24) return Slot - 5;  // Image15 .. Image19
    if (Slot == 25) return 27;
    if (Slot >= 26 && Slot <= 29) return Slot - 6;  // Image20 .. Image23
    if (Slot == 30) return 26;
    if (Slot == 31) return 28;
    return 0;
}

QIcon TForm1::PhaseIcon(int Slot) const {
    const int Holder = PictureOfSlot(Slot);
    if (Holder == 0) return QIcon();
    const QIcon& Held = TrayIcons[static_cast<std::size_t>(Holder)];
    return Held.isNull() ? SelvaneAssets::IconSet(QStringLiteral("TrayIcon%1").arg(Holder)) : Held;
}

const QIcon& TForm1::HolderIcon(int K) {
    QIcon& Held = TrayIcons[static_cast<std::size_t>(K)];
    if (Held.isNull()) Held = SelvaneAssets::IconSet(QStringLiteral("TrayIcon%1").arg(K));
    return Held;
}

void TForm1::Guarded(void (TForm1::*Handler)()) {
    ::Guarded([this, Handler] { (this->*Handler)(); });
}

void TForm1::closeEvent(QCloseEvent* Event) {
    CloseRefused_ = false;
    bool Done = false;
    ::Guarded([this, &Done] {
        FormClose();
        Done = true;
    });
    // A close whose handler stopped half-way is refused, as a failed restart is: the
    // program keeps running rather than leave a closed window with its event loop on, and
    // no restart stays pending for the next close.
    if (!Done) {
        CloseRefused_ = true;
        RestartPending_ = false;
    }
    if (CloseRefused_)
        Event->ignore();
    else
        Event->accept();
}

void TForm1::showEvent(QShowEvent* Event) {
    if (!Event->spontaneous() && !Centred_) {
        Centred_ = true;
        // With its frame, where the platform knows it before the window is mapped.
        if (const QScreen* Screen = screen()) {
            QRect Frame = frameGeometry();
            Frame.moveCenter(Screen->availableGeometry().center());
            move(Frame.topLeft());
        }
    }
    ResumeVisualTimers();
    QWidget::showEvent(Event);
}

void TForm1::hideEvent(QHideEvent* Event) {
    PauseVisualTimers();
    QWidget::hideEvent(Event);
}

void TForm1::changeEvent(QEvent* Event) {
    // Without a notification area, hiding minimizes the window instead, and the user
    // brings it back from the taskbar rather than through "Open": it is no longer hidden,
    // so the end of the next animation must not minimize it again.
    if (Event->type() == QEvent::WindowStateChange) {
        const auto* Change = static_cast<QWindowStateChangeEvent*>(Event);
        if ((Change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized))
            HiddenToTray_ = false;
    }
    QWidget::changeEvent(Event);
}
