// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reminders dialog: which principal phases to be reminded of and how early — at the
// instant, on the day before at a local time, or one to three days before.

#include <QDialog>

#include "Reminders.h"

class QCheckBox;
class QRadioButton;
class QSpinBox;
class QTimeEdit;

class TReminderDialog : public QDialog {
public:
    explicit TReminderDialog(QWidget* Parent = nullptr);

    void SetOptions(const DayModel::TReminderOptions& Options);
    DayModel::TReminderOptions Options() const;

private:
    void UpdateEnabled();

    QCheckBox* Kinds_[4] = {};
    QRadioButton *AtInstant_ = nullptr, *DayBefore_ = nullptr, *DaysBefore_ = nullptr;
    QTimeEdit* DayBeforeTime_ = nullptr;
    QSpinBox* Days_ = nullptr;
};
