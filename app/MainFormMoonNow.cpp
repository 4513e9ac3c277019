// SPDX-License-Identifier: GPL-3.0-or-later
// What the Moon is doing now, in the tray icon's tip, and the phase reminders sent through
// the icon, for the calendar's place and the window's offset. One single-shot timer wakes
// the window at the next change of the tip (the Moon's next rise or set, the next phase
// instant, local midnight) or the next reminder due, and at least once a minute: each wake
// reads the wall clock, so a suspend or a change of the clock costs at most a minute, and
// the hidden program sleeps in between.
#include <QDialog>
#include <QKeySequence>
#include <QShortcut>
#include <QSystemTrayIcon>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <exception>

#include "LocalClock.h"
#include "MainForm.h"
#include "MoonNow.h"
#include "MoonNowText.h"
#include "ReminderDialog.h"
#include "TrayIcon.h"
#include "VXCal.h"

namespace {

constexpr double MsPerDay = 86400000.0;

}  // namespace

void TForm1::StartMoonNow() {
    if (MoonNowTimer_) return;
    MoonNowTimer_ = new QTimer(this);
    MoonNowTimer_->setObjectName(QStringLiteral("MoonNowTimer"));
    MoonNowTimer_->setSingleShot(true);
    // Coarse: the wake may come a little late, never a busy wait.
    MoonNowTimer_->setTimerType(Qt::VeryCoarseTimer);
    QObject::connect(MoonNowTimer_, &QTimer::timeout, this,
                     [this] { Guarded(&TForm1::MoonNowTick); });
    auto* Shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this);
    Shortcut->setObjectName(QStringLiteral("RemindersShortcut"));
    QObject::connect(Shortcut, &QShortcut::activated, this,
                     [this] { Guarded(&TForm1::RemindersClick); });
    Reminders_ = ReminderFile::Load(QString::fromLatin1(ReminderFile::FileName));
    MoonNowTick();
}

void TForm1::UpdateTrayTip(TDateTime LocalNow) {
    const DayModel::TPlace Place{VXCalendar->Latitude(), VXCalendar->Longitude()};
    const bool Moved = Place.Latitude != TipPlace_.Latitude ||
                       Place.Longitude != TipPlace_.Longitude || TimeOffset_ != TipOffset_;
    if (!Moved && LocalNow < TipChangesAt_) return;
    TipPlace_ = Place;
    TipOffset_ = TimeOffset_;
    try {
        const DayModel::TMoonNow Now =
            DayModel::MoonNow(LocalNow, Place, DayModel::TUtcOffset{TimeOffset_}, MoonNowCaches_);
        Traymoon->SetHint(TrayTipText(Now));
        TipChangesAt_ = Now.ChangesAt;
    } catch (const std::exception&) {
        // A clock outside the library's years: the plain name, tried again in a minute.
        Traymoon->SetHint(QStringLiteral("Selvane"));
        TipChangesAt_ = LocalNow + MoonNowCheckMs / MsPerDay;
    }
}

void TForm1::SendDueReminder(TDateTime LocalNow) {
    const DayModel::TUtcOffset Offset{TimeOffset_};
    const auto Universal = static_cast<TDateTime>(LocalNow - Offset.Days());
    const DayModel::TReminderCheck Check =
        DayModel::CheckReminders(Universal, Reminders_.Options, Offset, Reminders_.LastSent);
    if (!Check.SendNow) return;
    // Kept first, so that a reminder is never sent twice, not even where the file cannot
    // be written (it is then kept for this run).
    Reminders_.LastSent = Check.SendNow->Instant;
    if (!ReminderFile::SaveLastSent(QString::fromLatin1(ReminderFile::FileName),
                                    Check.SendNow->Instant))
        qWarning("Selvane: cannot write %s", ReminderFile::FileName);
    ++RemindersSent_;
    const QString Text = ReminderText(DayModel::LocalInstant(*Check.SendNow, Offset), LocalNow);
    if (QSystemTrayIcon* Icon = Traymoon->NativeIcon())
        Icon->showMessage(QStringLiteral("Selvane"), Text, QSystemTrayIcon::Information);
    else
        qWarning("Selvane: no notification area for the reminder \"%s\"", qPrintable(Text));
}

void TForm1::MoonNowTick() {
    const TDateTime LocalNow = LocalClock::Now();
    UpdateTrayTip(LocalNow);
    SendDueReminder(LocalNow);

    // The next wake: the tip's next change or the next reminder due, within a minute.
    double WaitMs = MoonNowCheckMs;
    WaitMs = std::min(WaitMs, (TipChangesAt_ - LocalNow) * MsPerDay);
    const DayModel::TUtcOffset Offset{TimeOffset_};
    const DayModel::TReminderCheck Next =
        DayModel::CheckReminders(static_cast<TDateTime>(LocalNow - Offset.Days()),
                                 Reminders_.Options, Offset, Reminders_.LastSent);
    if (Next.NextDue)
        WaitMs = std::min(
            WaitMs, static_cast<double>((*Next.NextDue + Offset.Days() - LocalNow) * MsPerDay));
    if (Next.SendNow) WaitMs = 0;  // another one due at once
    MoonNowTimer_->start(static_cast<int>(std::clamp(std::ceil(WaitMs), 0.0, 60000.0)) + 50);
}

void TForm1::RemindersClick() {
    TReminderDialog Dialog(this);
    Dialog.SetOptions(Reminders_.Options);
    if (Dialog.exec() != QDialog::Accepted) return;
    Reminders_.Options = Dialog.Options();
    if (!ReminderFile::SaveOptions(QString::fromLatin1(ReminderFile::FileName), Reminders_.Options))
        qWarning("Selvane: cannot write %s", ReminderFile::FileName);
    if (MoonNowTimer_) MoonNowTick();
}
