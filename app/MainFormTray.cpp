// SPDX-License-Identifier: GPL-3.0-or-later
// The notification-area presence: the tray icon with its phase pictures and menu, hiding the
// window to it and bringing it back, ending the program and the four-hour restart.

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QMenu>

#include "AssetIcons.h"
#include "CommandLine.h"
#include "FmxUtils.h"
#include "MainForm.h"
#include "Timer.h"
#include "TrayIcon.h"

namespace {

constexpr int SwShow = 5;  // the show command a restarted program is given

}  // namespace

void TForm1::CreateTray() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Open1 = PopupMenu1->addAction(QStringLiteral("Open"));
    Open1->setObjectName(QStringLiteral("Open1"));
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Close1 = PopupMenu1->addAction(QStringLiteral("Exit"));
    Close1->setObjectName(QStringLiteral("Close1"));
    QObject::connect(Open1, &QAction::triggered, this, [this] { Guarded(&TForm1::Open1Click); });
    QObject::connect(Close1, &QAction::triggered, this, [this] { Guarded(&TForm1::Close1Click); });

    Traymoon = new TTrayIcon(this);
    Traymoon->setObjectName(QStringLiteral("Traymoon"));
    Traymoon->SetHint(QStringLiteral("Selvane"));
    Traymoon->SetShowHint(true);
    Traymoon->SetPopupMenu(PopupMenu1);
    Traymoon->SetLeftPopup(true);
    Traymoon->SetStartMinimized(true);
    Traymoon->SetIconVisible(true);
    Traymoon->SetIcon(SelvaneAssets::IconSet(QStringLiteral("Traymoon")));

    // The 28 holders TrayIcons only keep pictures, read when first asked for (HolderIcon):
    // nothing of theirs ever reaches the notification area.
}

void TForm1::UpdateTrayIcon() {
    const int Holder = PictureOfSlot(PhaseIndex_);
    Traymoon->SetIcon(Holder == 0 ? QIcon() : HolderIcon(Holder));
    // Removed and added again, so that the notification area shows the new picture. While
    // the form is still being created, the icon added by its end of loading has not been
    // drawn yet: it takes the new picture in place and is not added a second time.
    if (Centred_ || StartupDone_) Traymoon->SetIconVisible(false);
    Traymoon->SetIconVisible(true);
}

void TForm1::Button2Click() {
    HiddenToTray_ = true;
    Traymoon->HideApplication();
}

void TForm1::Open1Click() {
    // A shown window too is hidden and shown again.
    Traymoon->HideApplication();
    Traymoon->ShowApplication();
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    HiddenToTray_ = false;
}

void TForm1::Close1Click() { close(); }

void TForm1::Button3Click() { close(); }

void TForm1::CheckStartClick() {
    Settings_.SetLine(slStartMinimized, CheckStart->isChecked() ? "1" : "0");
}

void TForm1::TimerstartaomTimer() {
    RestartPending_ = true;
    close();
}

void TForm1::FormClose() {
    if (RestartPending_) {
        // The program's own executable by its absolute path, taken at start-up, in this
        // process's current directory (an empty directory): never a file that merely
        // carries its name there, with the arguments this one was started with. Unsaved
        // settings are not kept.
        if (!LaunchFile(OwnExecutable_, CommandLine::RestartArguments(), QString(), SwShow)) {
            // No new instance: this one keeps running, and the timer tries again.
            RestartPending_ = false;
            CloseRefused_ = true;
            return;
        }
    }
    // A hidden window's close does not end the event loop by itself.
    QCoreApplication::quit();
}

void TForm1::PauseVisualTimers() {
    if (VisualTimersPaused_) return;
    VisualTimersPaused_ = true;
    Timer5->SetEnabled(false);
    Timerprickrorlig->SetEnabled(false);
    // Before start-up is done the blink timer still has its first tick to come; that tick
    // pauses it once its duties are done.
    if (StartupDone_) Timer4->SetEnabled(false);
}

void TForm1::ResumeVisualTimers() {
    if (!VisualTimersPaused_) return;
    VisualTimersPaused_ = false;
    Timer5->SetEnabled(true);
    Timerprickrorlig->SetEnabled(true);
    Timer4->SetEnabled(true);
}
