// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReminderDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "GroupBoxStyle.h"
#include "MonthInstants.h"

// Builds the dialog's widgets and converts between them and a TReminderOptions value. The caller
// puts values in with SetOptions, runs the dialog and reads them back with Options; OK and Cancel
// merely close it, and nothing is saved here. The radio buttons decide which of the time and day
// fields can be edited, which UpdateEnabled brings up to date on each toggle.
TReminderDialog::TReminderDialog(QWidget* Parent) : QDialog(Parent) {
    setObjectName(QStringLiteral("ReminderDialog"));
    setWindowTitle(QStringLiteral("Reminders"));
    auto* Layout = new QVBoxLayout(this);

    auto* Phases = new QGroupBox(QStringLiteral("Remind me of"), this);
    UseGroupBoxStyle(Phases);
    auto* PhaseLayout = new QVBoxLayout(Phases);
    // In the order of TPhaseKind's values: K is at once the kind, the index here and in Kinds_,
    // and the index in the options' Kinds.
    const char* const Names[] = {"NewMoon", "FirstQuarter", "FullMoon", "LastQuarter"};
    for (int K = 0; K < 4; ++K) {
        Kinds_[K] = new QCheckBox(
            QString::fromLatin1(DayModel::PhaseKindName(static_cast<TPhaseKind>(K))), Phases);
        Kinds_[K]->setObjectName(QLatin1String(Names[K]));
        PhaseLayout->addWidget(Kinds_[K]);
    }
    Layout->addWidget(Phases);

    auto* When = new QGroupBox(QStringLiteral("When"), this);
    UseGroupBoxStyle(When);
    auto* Grid = new QGridLayout(When);
    AtInstant_ = new QRadioButton(QStringLiteral("At the instant"), When);
    AtInstant_->setObjectName(QStringLiteral("AtInstant"));
    DayBefore_ = new QRadioButton(QStringLiteral("On the day before, at"), When);
    DayBefore_->setObjectName(QStringLiteral("DayBefore"));
    DaysBefore_ = new QRadioButton(QStringLiteral("Days before:"), When);
    DaysBefore_->setObjectName(QStringLiteral("DaysBefore"));
    DayBeforeTime_ = new QTimeEdit(When);
    DayBeforeTime_->setObjectName(QStringLiteral("DayBeforeTime"));
    DayBeforeTime_->setDisplayFormat(QStringLiteral("HH:mm"));
    Days_ = new QSpinBox(When);
    Days_->setObjectName(QStringLiteral("Days"));
    Days_->setRange(1, 3);
    // The group is exclusive by default, and its one signal stands for all three buttons.
    auto* Group = new QButtonGroup(this);
    for (QRadioButton* B : {AtInstant_, DayBefore_, DaysBefore_}) Group->addButton(B);
    Grid->addWidget(AtInstant_, 0, 0, 1, 2);
    Grid->addWidget(DayBefore_, 1, 0);
    Grid->addWidget(DayBeforeTime_, 1, 1);
    Grid->addWidget(DaysBefore_, 2, 0);
    Grid->addWidget(Days_, 2, 1);
    Layout->addWidget(When);
    // A change of choice signals twice, for the button going off and the one going on;
    // UpdateEnabled reads the present state, so the repeat does no harm.
    QObject::connect(Group, &QButtonGroup::buttonToggled, this, [this] { UpdateEnabled(); });

    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QObject::connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    QObject::connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Layout->addWidget(Buttons);
    // Last, because it writes to all the fields created above; the dialog then starts from the
    // default options.
    SetOptions({});
}

void TReminderDialog::SetOptions(const DayModel::TReminderOptions& Options) {
    for (int K = 0; K < 4; ++K) Kinds_[K]->setChecked(Options.Kinds[static_cast<std::size_t>(K)]);
    // An exclusive group ignores the unchecking of its checked button; checking the new one is
    // what clears the old, so the order of these three calls does not matter.
    AtInstant_->setChecked(Options.Lead == DayModel::rlAtInstant);
    DayBefore_->setChecked(Options.Lead == DayModel::rlDayBeforeAt);
    DaysBefore_->setChecked(Options.Lead == DayModel::rlDaysBefore);
    // Minutes since midnight: 1230 gives 20 and 30, so 20:30. Outside 0 to 1439 the QTime is
    // invalid.
    DayBeforeTime_->setTime(QTime(Options.DayBeforeMinute / 60, Options.DayBeforeMinute % 60));
    // The spin box holds the value to its range: 5 becomes 3, and Options would then return 3.
    Days_->setValue(Options.DaysBefore);
    // Needed where no button changed, as then no toggle is signalled.
    UpdateEnabled();
}

DayModel::TReminderOptions TReminderDialog::Options() const {
    DayModel::TReminderOptions Options;
    for (int K = 0; K < 4; ++K) Options.Kinds[static_cast<std::size_t>(K)] = Kinds_[K]->isChecked();
    // At the instant is also the answer if no button is checked.
    Options.Lead = DayBefore_->isChecked()    ? DayModel::rlDayBeforeAt
                   : DaysBefore_->isChecked() ? DayModel::rlDaysBefore
                                              : DayModel::rlAtInstant;
    const QTime T = DayBeforeTime_->time();
    // The fields are read even while disabled, so a time or day count set earlier outlives a
    // change of choice.
    Options.DayBeforeMinute = T.hour() * 60 + T.minute();
    Options.DaysBefore = Days_->value();
    return Options;
}

void TReminderDialog::UpdateEnabled() {
    DayBeforeTime_->setEnabled(DayBefore_->isChecked());
    Days_->setEnabled(DaysBefore_->isChecked());
}
