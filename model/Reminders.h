// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Phase reminders: which principal phases the user wants to hear of and how early, the
// moment each reminder falls due, and which one is to be sent now. A reminder is sent once
// per phase instant: the instant of the last one sent is kept, and only later instants are
// reminded of. One that fell due while the program was not running is still sent, once, as
// long as its instant has not passed (an instant counts as passed two minutes after it, so
// that a reminder at the instant itself is sent by a check that comes just after it). Qt-free; the
// options' text form is that of the reminder file's values.

#include <array>
#include <optional>
#include <string>

#include "DateUtils.h"
#include "DayTypes.h"
#include "TimeFunc.h"

namespace DayModel {

enum TReminderLead {
    rlAtInstant,    // at the phase instant itself
    rlDayBeforeAt,  // on the local day before, at a chosen local time of day
    rlDaysBefore,   // 1 to 3 days before the instant
};

struct TReminderOptions {
    std::array<bool, 4> Kinds{};  // [TPhaseKind]; none chosen: reminders are off
    TReminderLead Lead = rlAtInstant;
    int DayBeforeMinute = 20 * 60;  // rlDayBeforeAt: minutes after local midnight
    int DaysBefore = 1;             // rlDaysBefore: 1..3

    bool Any() const { return Kinds[0] || Kinds[1] || Kinds[2] || Kinds[3]; }
};

// The options' values as the reminder file keeps them: the phases as a comma list of
// "new", "first", "full", "last"; the lead as "instant", "daybefore" or "days"; the time
// of day as "HH:MM"; the days as "1".."3". Whatever is missing or cannot be read takes the
// default.
struct TReminderText {
    std::string Phases, Lead, DayBeforeTime, DaysBefore;
};
TReminderOptions ReminderOptionsOf(const TReminderText& Text);
TReminderText ReminderTextOf(const TReminderOptions& Options);

// The UT moment the reminder of Instant falls due.
TDateTime DueAt(const TPhaseInstant& Instant, const TReminderOptions& Options,
                const TUtcOffset& Offset);

struct TReminderCheck {
    std::optional<TPhaseInstant> SendNow;  // due, not yet sent and its instant not passed
    std::optional<TDateTime> NextDue;      // UT: the next one due after now, if any
};
// What is due at the UT moment Now, given the instant of the last reminder sent.
TReminderCheck CheckReminders(TDateTime Now, const TReminderOptions& Options,
                              const TUtcOffset& Offset, std::optional<TDateTime> LastSent);

}  // namespace DayModel
