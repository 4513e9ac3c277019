// SPDX-License-Identifier: GPL-3.0-or-later
// Phase reminders: when each lead falls due, that a reminder is sent once per instant, the
// catch-up of one that fell due while the program was off, none for an instant that has
// passed or a phase not chosen, and the options' file values read back and defaulted.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "DateUtils.h"
#include "MoonNow.h"
#include "Reminders.h"
#include "TimeFunc.h"

using DateUtils::EncodeDate;
using namespace DayModel;

namespace {

constexpr double Minute = 1.0 / 1440;

TPhaseInstant FullMoonOfDecember2026() {
    for (const TPhaseInstant& I : TimeFunc::MoonPhaseInstants(2026, 12))
        if (I.Kind == pkFullMoon) return I;
    ADD_FAILURE() << "no full moon";
    return {};
}

TReminderOptions FullMoon(TReminderLead Lead) {
    TReminderOptions Options;
    Options.Kinds[pkFullMoon] = true;
    Options.Lead = Lead;
    return Options;
}

TEST(Reminders, DueMomentOfEachLead) {
    const TPhaseInstant Full = FullMoonOfDecember2026();
    const TUtcOffset Offset{1};
    const TDateTime LocalDay = std::floor(LocalInstant(Full, Offset).LocalMinute);
    TReminderOptions Options = FullMoon(rlAtInstant);
    EXPECT_EQ(DueAt(Full, Options, Offset), Full.Instant);
    Options.Lead = rlDayBeforeAt;
    Options.DayBeforeMinute = 20 * 60 + 30;
    // 20:30 local on the day before, that is 19:30 UT.
    EXPECT_NEAR(DueAt(Full, Options, Offset), LocalDay - 1 + (19 * 60 + 30) * Minute, 1e-9);
    Options.Lead = rlDaysBefore;
    for (const int Days : {1, 2, 3}) {
        Options.DaysBefore = Days;
        EXPECT_EQ(DueAt(Full, Options, Offset), Full.Instant - Days);
    }
}

TEST(Reminders, SentOnceFromDueToTheInstant) {
    const TPhaseInstant Full = FullMoonOfDecember2026();
    const TUtcOffset Offset{1};
    for (const TReminderLead Lead : {rlAtInstant, rlDayBeforeAt, rlDaysBefore}) {
        SCOPED_TRACE(Lead);
        TReminderOptions Options = FullMoon(Lead);
        Options.DaysBefore = 2;
        const TDateTime Due = DueAt(Full, Options, Offset);
        const TReminderCheck Early = CheckReminders(Due - Minute, Options, Offset, std::nullopt);
        EXPECT_FALSE(Early.SendNow);
        ASSERT_TRUE(Early.NextDue);
        EXPECT_EQ(*Early.NextDue, Due);
        // Due, and still due (the catch-up at start-up) until the instant has passed.
        std::vector<TDateTime> Nows = {Due, Due + Minute, Full.Instant + Minute};
        if (Lead != rlAtInstant) Nows.push_back(Full.Instant - Minute);
        for (const TDateTime Now : Nows) {
            const TReminderCheck Check = CheckReminders(Now, Options, Offset, std::nullopt);
            ASSERT_TRUE(Check.SendNow) << Now;
            EXPECT_EQ(Check.SendNow->Instant, Full.Instant);
            // Once sent, not again, and the next one is a lunation later.
            const TReminderCheck Again = CheckReminders(Now, Options, Offset, Full.Instant);
            EXPECT_FALSE(Again.SendNow);
            ASSERT_TRUE(Again.NextDue);
            EXPECT_GT(*Again.NextDue, Full.Instant + 25);
        }
        // Once the instant has passed, nothing is sent for it.
        EXPECT_FALSE(
            CheckReminders(Full.Instant + 3 * Minute, Options, Offset, std::nullopt).SendNow);
    }
}

TEST(Reminders, NothingWithoutAChosenPhase) {
    const TPhaseInstant Full = FullMoonOfDecember2026();
    TReminderOptions Options;
    const TReminderCheck Check = CheckReminders(Full.Instant - Minute, Options, {}, std::nullopt);
    EXPECT_FALSE(Check.SendNow);
    EXPECT_FALSE(Check.NextDue);
    Options.Kinds[pkNewMoon] = true;
    Options.Lead = rlDaysBefore;
    const TReminderCheck Other = CheckReminders(Full.Instant - 0.5, Options, {}, std::nullopt);
    EXPECT_FALSE(Other.SendNow);  // a day before the full moon no new moon is due
}

TEST(Reminders, OptionsReadBackAndDefaulted) {
    TReminderOptions Options;
    Options.Kinds[pkNewMoon] = Options.Kinds[pkFullMoon] = true;
    Options.Lead = rlDayBeforeAt;
    Options.DayBeforeMinute = 7 * 60 + 5;
    Options.DaysBefore = 3;
    const TReminderText Text = ReminderTextOf(Options);
    EXPECT_EQ(Text.Phases, "new,full");
    EXPECT_EQ(Text.Lead, "daybefore");
    EXPECT_EQ(Text.DayBeforeTime, "07:05");
    const TReminderOptions Back = ReminderOptionsOf(Text);
    EXPECT_EQ(Back.Kinds, Options.Kinds);
    EXPECT_EQ(Back.Lead, Options.Lead);
    EXPECT_EQ(Back.DayBeforeMinute, Options.DayBeforeMinute);
    EXPECT_EQ(Back.DaysBefore, Options.DaysBefore);

    const TReminderText Bad[] = {
        {"", "", "", ""},
        {"full moon,,x", "sometimes", "25:00", "4"},
        {"\xff\xfe", "days", "7:5", "-1"},
        {"first", "instant", "07:05x", "1.5"},
    };
    const TReminderOptions Defaults;
    for (const TReminderText& T : Bad) {
        const TReminderOptions O = ReminderOptionsOf(T);
        EXPECT_EQ(O.DayBeforeMinute, Defaults.DayBeforeMinute) << T.DayBeforeTime;
        EXPECT_EQ(O.DaysBefore, Defaults.DaysBefore) << T.DaysBefore;
    }
    EXPECT_FALSE(ReminderOptionsOf(Bad[1]).Any());
    EXPECT_TRUE(ReminderOptionsOf(Bad[3]).Kinds[pkFirstQuarter]);
}

}  // namespace
