// SPDX-License-Identifier: GPL-3.0-or-later
// The window's tray tip and reminders against the wall clock: the tip made again at the
// Moon's rise and at local midnight, the check timer never longer than a minute (also
// hidden), a reminder kept as sent once its moment comes and not sent again by a restart,
// the dialog writing selvane.conf beside svpref.ini, and a bad file meaning no reminders.
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include "FormTestSupport.h"
#include "LocalClock.h"
#include "MoonNow.h"
#include "ReminderDialog.h"
#include "ReminderFile.h"
#include "TimeFunc.h"
#include "TrayIcon.h"

using namespace FormTest;

namespace {

constexpr double Minute = 1.0 / 1440;

void WriteConf(const QByteArray& Text) {
    QFile File(QString::fromLatin1(ReminderFile::FileName));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Text);
}

// The full moon of January 2000 (UT) and as the window's +1 shows it.
TPhaseInstant FullMoon() {
    for (const TPhaseInstant& I : TimeFunc::MoonPhaseInstants(2000, 1))
        if (I.Kind == pkFullMoon) return I;
    return {};
}

}  // namespace

// The window of the design's settings (59°N 180°W, UTC+1), whose tips the cases spell out.
class MoonNowWindow : public TFormTest {
protected:
    void SetUp() override {
        TFormTest::SetUp();
        WriteSettings(DesignLines);
    }
    QString Tip() const { return Form->TrayMoon()->Tip(); }
    QTimer* CheckTimer() const { return Form->findChild<QTimer*>(QStringLiteral("MoonNowTimer")); }
    void TickAt(TDateTime Now) {
        LocalClock::SetClock([Now] { return Now; });
        Form->MoonNowTick();
    }
};

TEST_F(MoonNowWindow, TipFollowsTheMoonsRiseAndLocalMidnight) {
    Start(At(2000, 1, 1, 12, 0));
    ASSERT_TRUE(Tip().endsWith(QStringLiteral("Moon down, rises 15:37"))) << Tip().toStdString();
    ASSERT_NE(CheckTimer(), nullptr);
    EXPECT_TRUE(CheckTimer()->isActive());
    EXPECT_LE(CheckTimer()->interval(), TForm1::MoonNowCheckMs + 50);

    TickAt(At(2000, 1, 1, 15, 38));
    const QStringList Up = Tip().split(u'\n');
    ASSERT_EQ(Up.size(), 3);
    EXPECT_TRUE(Up[2].startsWith(QStringLiteral("Moon up, sets "))) << Up[2].toStdString();
    EXPECT_EQ(Up[1], QStringLiteral("New moon in 5 days: Thu 6 Jan, 19:13"));

    TickAt(At(2000, 1, 2, 0, 1));
    EXPECT_EQ(Tip().split(u'\n').value(1), QStringLiteral("New moon in 4 days: Thu 6 Jan, 19:13"));

    // On the day of the new moon its name, the day after the waxing crescent.
    TickAt(At(2000, 1, 6, 8, 0));
    EXPECT_TRUE(Tip().startsWith(QStringLiteral("Selvane \u2014 new moon, ")));
    EXPECT_EQ(Tip().split(u'\n').value(1), QStringLiteral("New moon today at 19:13"));
    TickAt(At(2000, 1, 7, 0, 0));
    EXPECT_TRUE(Tip().startsWith(QStringLiteral("Selvane \u2014 waxing crescent, ")));
}

TEST_F(MoonNowWindow, CheckEveryMinuteAtMostAlsoHidden) {
    Start(At(2000, 1, 1, 12, 0));
    QTest::mouseClick(Picture("hideknapp"), Qt::LeftButton);
    ASSERT_TRUE(Form->HiddenToTray());
    for (const TDateTime Now : {At(2000, 1, 1, 12, 1), At(2000, 1, 1, 15, 36)}) {
        TickAt(Now);
        EXPECT_TRUE(CheckTimer()->isActive());
        EXPECT_GT(CheckTimer()->interval(), 0);
        EXPECT_LE(CheckTimer()->interval(), TForm1::MoonNowCheckMs + 50);
    }
}

TEST_F(MoonNowWindow, ReminderOnceAndNotAgainAfterARestart) {
    WriteConf("[Reminders]\nPhases=full\nLead=daybefore\nDayBeforeTime=20:00\n");
    const TPhaseInstant Full = FullMoon();
    // 20:00 local (+1) on 20 January: due; the instant itself is at 05:40 on the 21st.
    Start(At(2000, 1, 20, 19, 59));
    EXPECT_FALSE(Form->Reminders().LastSent);
    TickAt(At(2000, 1, 20, 20, 0) + Minute / 60);
    ASSERT_TRUE(Form->Reminders().LastSent);
    EXPECT_EQ(*Form->Reminders().LastSent, Full.Instant);
    EXPECT_EQ(Form->RemindersSent(), 1);
    TickAt(At(2000, 1, 20, 20, 30));
    EXPECT_EQ(Form->RemindersSent(), 1) << "once";
    const auto Kept = ReminderFile::Load(QString::fromLatin1(ReminderFile::FileName));
    ASSERT_TRUE(Kept.LastSent);
    EXPECT_NEAR(*Kept.LastSent, Full.Instant, 0.001 / 86400);
    QFile Conf(QString::fromLatin1(ReminderFile::FileName));
    ASSERT_TRUE(Conf.open(QIODevice::ReadOnly));
    const QByteArray After = Conf.readAll();
    Conf.close();

    // A restart before the instant: the file says it was sent, and it stays so.
    Form.reset();
    Start(At(2000, 1, 20, 22, 0));
    ASSERT_TRUE(Form->Reminders().LastSent);
    TickAt(At(2000, 1, 21, 5, 0));
    EXPECT_EQ(Form->RemindersSent(), 0);
    ASSERT_TRUE(Conf.open(QIODevice::ReadOnly));
    EXPECT_EQ(Conf.readAll(), After) << "nothing sent again";
}

TEST_F(MoonNowWindow, CatchUpAtStartUpButNotForAPassedInstant) {
    WriteConf("[Reminders]\nPhases=full\nLead=days\nDaysBefore=2\n");
    const TPhaseInstant Full = FullMoon();
    // Started a day before the instant, a day after the reminder fell due.
    Start(At(2000, 1, 20, 6, 0));
    EXPECT_EQ(Form->RemindersSent(), 1);
    ASSERT_TRUE(Form->Reminders().LastSent);
    EXPECT_EQ(*Form->Reminders().LastSent, Full.Instant);

    Form.reset();
    QFile::remove(QString::fromLatin1(ReminderFile::FileName));
    WriteConf("[Reminders]\nPhases=full\nLead=days\nDaysBefore=2\n");
    Start(At(2000, 1, 21, 8, 0));  // the instant passed at 05:40
    EXPECT_FALSE(Form->Reminders().LastSent);
    EXPECT_EQ(Form->RemindersSent(), 0);
}

TEST_F(MoonNowWindow, BadOrMissingFileMeansNoReminders) {
    const QByteArray Bad[] = {"", "\xff\xfe\x00garbage", "[Reminders]\nPhases=\"full\nLead=[\n",
                              "[Sent]\nLastInstant=yesterday\n"};
    WriteSettings(DesignLines);
    for (const QByteArray& Text : Bad) {
        WriteConf(Text);
        Messages.clear();
        Start(At(2000, 1, 20, 21, 0));
        EXPECT_FALSE(Form->Reminders().Options.Any());
        EXPECT_FALSE(Form->Reminders().LastSent);
        EXPECT_EQ(Form->RemindersSent(), 0);
        EXPECT_TRUE(MessageTexts().empty()) << "no box about the file";
        Form.reset();
    }
}

TEST_F(MoonNowWindow, DialogFromTheMenuWritesTheFileBesideTheSettings) {
    Start(At(2000, 1, 1, 12, 0));
    QAction* Item = nullptr;
    for (QAction* A : Form->TrayMoon()->PopupMenu()->actions())
        if (A->text() == QStringLiteral("Reminders\u2026")) Item = A;
    ASSERT_NE(Item, nullptr);
    bool Seen = false;
    QTimer::singleShot(0, Form.get(), [&] {
        auto* Dialog = Form->findChild<TReminderDialog*>();
        ASSERT_NE(Dialog, nullptr);
        Seen = true;
        Dialog->findChild<QCheckBox*>(QStringLiteral("FullMoon"))->setChecked(true);
        Dialog->findChild<QCheckBox*>(QStringLiteral("NewMoon"))->setChecked(true);
        Dialog->findChild<QRadioButton*>(QStringLiteral("DaysBefore"))->setChecked(true);
        Dialog->findChild<QSpinBox*>(QStringLiteral("Days"))->setValue(3);
        Dialog->accept();
    });
    Item->trigger();
    EXPECT_TRUE(Seen);
    const auto Saved = ReminderFile::Load(QString::fromLatin1(ReminderFile::FileName));
    EXPECT_TRUE(Saved.Options.Kinds[pkFullMoon]);
    EXPECT_TRUE(Saved.Options.Kinds[pkNewMoon]);
    EXPECT_FALSE(Saved.Options.Kinds[pkFirstQuarter]);
    EXPECT_EQ(Saved.Options.Lead, DayModel::rlDaysBefore);
    EXPECT_EQ(Saved.Options.DaysBefore, 3);

    // Cancelled, nothing changes; Ctrl+R opens the same dialog.
    QTimer::singleShot(0, Form.get(), [&] {
        auto* Dialog = Form->findChild<TReminderDialog*>();
        ASSERT_NE(Dialog, nullptr);
        Dialog->findChild<QCheckBox*>(QStringLiteral("FullMoon"))->setChecked(false);
        Dialog->reject();
    });
    Form->activateWindow();
    QTest::keyClick(Form.get(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(
        ReminderFile::Load(QString::fromLatin1(ReminderFile::FileName)).Options.Kinds[pkFullMoon]);
}

TEST(ReminderFile, InstantsAsIsoUtcAndBack) {
    const TDateTime Full = FullMoon().Instant;
    const QString Text = ReminderFile::UtcText(Full);
    EXPECT_TRUE(Text.startsWith(QStringLiteral("2000-01-21T04:"))) << Text.toStdString();
    EXPECT_TRUE(Text.endsWith(u'Z')) << Text.toStdString();
    const auto Back = ReminderFile::UtcValue(Text);
    ASSERT_TRUE(Back);
    EXPECT_NEAR(*Back, Full, 0.001 / 86400);
    // The same instant with an offset; a time without a zone names none.
    EXPECT_NEAR(ReminderFile::UtcValue(QStringLiteral("2000-01-21T05:40:00.000+01:00")).value_or(0),
                ReminderFile::UtcValue(QStringLiteral("2000-01-21T04:40:00.000Z")).value_or(1),
                1e-9);
    for (const char* Bad : {"2000-01-21T04:40:00", "", "yesterday", "2000-13-01T00:00:00Z"})
        EXPECT_FALSE(ReminderFile::UtcValue(QString::fromLatin1(Bad))) << Bad;
}
