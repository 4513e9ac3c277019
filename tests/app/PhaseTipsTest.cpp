// SPDX-License-Identifier: GPL-3.0-or-later
// The true phase instants as tooltips: on the four principal-phase labels and on the
// calendar's day cells, in the window's local time, in the C locale of these tests (long
// date "dddd, d MMMM yyyy", hours and minutes "HH:mm"). The labels' texts stay the mean
// cycle's days.
//
// Reference instants (UT): the full moon of 21 January 2000 at 04:40 (the published time,
// the night of that day's total lunar eclipse). For the other months Astronomy Engine 2.1.19
// gives: new moon 6 January 2000 18:14:25; full moons 2 January 2018 02:24:36 and
// 31 January 2018 13:27:15, 1 November 2001 05:41:42, 30 November 2001 20:49:42 and
// 30 December 2001 10:41:11. The minutes in the expected texts are this library's instants
// rounded to the minute (one to two minutes early against those), pinned on purpose.
#include <QApplication>
#include <QHelpEvent>
#include <QStringList>
#include <QToolTip>
#include <map>

#include "FormTestSupport.h"

using namespace FormTest;

namespace {

// Row of the zone list for a whole-hour offset (row 12 is UTC).
int ZoneRow(int Hours) { return 12 + Hours; }

}  // namespace

class PhaseTips : public TFormTest {
protected:
    // The design settings at UTC: line 2 "0" with the zone list's UTC entry (the design's
    // line 2 "1" starts the window at one hour east of UTC).
    void SetUp() override {
        TFormTest::SetUp();
        WriteSettings(LinesWith({{slOffsetHours, "0"}}));
    }
    // The tip as the pointer resting on the label asks for it.
    QString Tip(const char* Name) const {
        AskForTip(Label(Name));
        return Label(Name)->toolTip();
    }
    // To a month through the two lists, as the user picks it.
    void ShowMonth(int Year, int Month) {
        SelectRow("ListBox1", Year - 1600);
        SelectRow("ListBox2", Month - 1);
        ASSERT_EQ(Cal()->Year(), Year);
        ASSERT_EQ(Cal()->Month(), Month);
    }
    // The tooltip the calendar shows with the pointer resting on the middle of Day's cell.
    QString CellTip(int Day) {
        TVXCalendar* C = Cal();
        for (int Row = 1; Row <= 6; ++Row)
            for (int Col = 0; Col < 7; ++Col)
                if (C->CellText(Col, Row) == QString::number(Day)) {
                    const TRect R = C->CellRect(Col, Row);
                    const QPoint P((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2);
                    QHelpEvent Help(QEvent::ToolTip, P, C->mapToGlobal(P));
                    QApplication::sendEvent(C, &Help);
                    // A tip that is told to go leaves after a short delay.
                    for (int Waited = 0;
                         !Help.isAccepted() && QToolTip::isVisible() && Waited < 2000; Waited += 20)
                        QTest::qWait(20);
                    return QToolTip::isVisible() ? QToolTip::text() : QString();
                }
        ADD_FAILURE() << "day " << Day << " is not in the calendar's grid";
        return {};
    }
    // Every day hint of the calendar, by day.
    std::map<int, QString> DayHints() const {
        AskForTip(Cal());
        std::map<int, QString> Hints;
        for (int Day = 1; Day <= 31; ++Day)
            if (!Cal()->DayHint(Day).isEmpty()) Hints[Day] = Cal()->DayHint(Day);
        return Hints;
    }
    // The texts of all labels of the window, by name.
    std::map<QString, QString> LabelTexts() const {
        std::map<QString, QString> Texts;
        for (const QLabel* L : Form->findChildren<QLabel*>()) Texts[L->objectName()] = L->text();
        return Texts;
    }
};

TEST_F(PhaseTips, TheFullMoonOfJanuary2000OnItsLabelAndItsDay) {
    Start();  // today 1 January 2000, UTC
    const QString Full = QStringLiteral("Full moon: Friday, 21 January 2000, 04:40");
    EXPECT_EQ(Tip("fullmoon"), Full) << "published: 21 January 2000, 04:40 UT";
    EXPECT_EQ(Tip("newmoon"), QStringLiteral("New moon: Thursday, 6 January 2000, 18:13"));
    EXPECT_EQ(Tip("firstq"), QStringLiteral("First quarter: Friday, 14 January 2000, 13:33"));
    EXPECT_EQ(Tip("lastq"), QStringLiteral("Last quarter: Friday, 28 January 2000, 07:56"));

    // The published minute, read back from the tip: the library is within two minutes.
    const QStringList Clock = Full.section(u' ', -1).split(u':');
    const int Minutes = Clock[0].toInt() * 60 + Clock[1].toInt();
    EXPECT_LE(std::abs(Minutes - (4 * 60 + 40)), 2);

    const std::map<int, QString> Expected = {
        {6, Tip("newmoon")}, {14, Tip("firstq")}, {21, Full}, {28, Tip("lastq")}};
    EXPECT_EQ(DayHints(), Expected) << "only the days that hold an instant have a hint";
    EXPECT_EQ(CellTip(21), Full) << "the pointer on day 21's cell";
    EXPECT_EQ(CellTip(22), QString()) << "no tip on a day without an instant";

    // The month view's days are the mean cycle's, as before.
    EXPECT_EQ(Text("newmoon"), QStringLiteral("6"));
    EXPECT_EQ(Text("firstq"), QStringLiteral("13"));
    EXPECT_EQ(Text("fullmoon"), QStringLiteral("21"));
    EXPECT_EQ(Text("lastq"), QStringLiteral("28"));
}

TEST_F(PhaseTips, TheOffsetMovesTheTimesAndAcrossMidnightTheDay) {
    Start();
    SelectRow("ListBox3", ZoneRow(+1));
    EXPECT_EQ(Tip("fullmoon"), QStringLiteral("Full moon: Friday, 21 January 2000, 05:40"));
    EXPECT_EQ(Cal()->DayHint(21), Tip("fullmoon"));

    // +12 h takes the new moon of 18:13 UT on the 6th to 06:13 on the 7th: the hint goes
    // with it to the next day's cell.
    SelectRow("ListBox3", ZoneRow(+12));
    const QString New = QStringLiteral("New moon: Friday, 7 January 2000, 06:13");
    EXPECT_EQ(Tip("newmoon"), New);
    EXPECT_EQ(Cal()->DayHint(6), QString());
    EXPECT_EQ(Cal()->DayHint(7), New);
    EXPECT_EQ(CellTip(7), New);

    // A half hour and summer time count too: -12 + 1 + 0.5 = -10.5 h.
    SelectRow("ListBox3", ZoneRow(-12));
    ClickBox("Checksommar");
    ClickBox("Check05");
    ASSERT_DOUBLE_EQ(Form->TimeOffset(), -10.5);
    EXPECT_EQ(Tip("newmoon"), QStringLiteral("New moon: Thursday, 6 January 2000, 07:43"));
    EXPECT_EQ(Tip("lastq"), QStringLiteral("Last quarter: Thursday, 27 January 2000, 21:26"));
    EXPECT_EQ(Cal()->DayHint(27), Tip("lastq"));
    EXPECT_EQ(Cal()->DayHint(28), QString());
}

TEST_F(PhaseTips, AMonthWithTwoFullMoonsListsBoth) {
    Start();
    ShowMonth(2018, 1);
    EXPECT_EQ(Tip("fullmoon"), QStringLiteral("Full moon: Tuesday, 2 January 2018, 02:23\n"
                                              "Full moon: Wednesday, 31 January 2018, 13:26"));
    EXPECT_EQ(Cal()->DayHint(2), Tip("fullmoon").section(u'\n', 0, 0));
    EXPECT_EQ(Cal()->DayHint(31), Tip("fullmoon").section(u'\n', 1, 1));
    EXPECT_EQ(Text("fullmoon"), QStringLiteral("2, 31")) << "the mean cycle's two days";
}

// November 2001 holds two full moons in UT, on the 1st at 05:40 and on the 30th at 20:48.
// An offset that takes one of them over the month's edge takes it out of the month's tips,
// and the next month shows it.
TEST_F(PhaseTips, AnInstantThatTheOffsetTakesOverTheMonthsEdgeChangesMonth) {
    Start();
    ShowMonth(2001, 11);
    EXPECT_EQ(Tip("fullmoon"), QStringLiteral("Full moon: Thursday, 1 November 2001, 05:40\n"
                                              "Full moon: Friday, 30 November 2001, 20:48"));

    SelectRow("ListBox3", ZoneRow(-6));  // the first: 31 October, 23:40
    EXPECT_EQ(Tip("fullmoon"), QStringLiteral("Full moon: Friday, 30 November 2001, 14:48"));
    EXPECT_EQ(Cal()->DayHint(1), QString());

    SelectRow("ListBox3", ZoneRow(+4));  // the second: 1 December, 00:48
    EXPECT_EQ(Tip("fullmoon"), QStringLiteral("Full moon: Thursday, 1 November 2001, 09:40"));
    EXPECT_EQ(Cal()->DayHint(30), QString());
    ShowMonth(2001, 12);
    EXPECT_EQ(Tip("fullmoon"), QStringLiteral("Full moon: Saturday, 1 December 2001, 00:48\n"
                                              "Full moon: Sunday, 30 December 2001, 14:40"));
    EXPECT_EQ(Cal()->DayHint(1), Tip("fullmoon").section(u'\n', 0, 0));
}

// The zone handlers run the phase display only after start-up, and only while the calendar
// shows the listed month; the tips follow every offset change all the same.
TEST_F(PhaseTips, TheTipsFollowAnOffsetChangeWithoutAPhaseDisplay) {
    Build();
    Show();
    ASSERT_FALSE(Form->StartupDone());
    ASSERT_EQ(Tip("fullmoon"), QStringLiteral("Full moon: Friday, 21 January 2000, 04:40"));
    SelectRow("ListBox3", ZoneRow(+1));  // before the start-up tick
    EXPECT_EQ(Tip("fullmoon"), QStringLiteral("Full moon: Friday, 21 January 2000, 05:40"));
    EXPECT_EQ(Cal()->DayHint(21), Tip("fullmoon"));
    Form->Timer4Timer();
    ASSERT_TRUE(Form->StartupDone());

    // The calendar steps to February (as its arrow keys do): the lists and the phase
    // display follow it, and February's tips are on its cells.
    Cal()->ChangeMonth(+1);
    ASSERT_EQ(Cal()->Month(), 2);
    EXPECT_EQ(Text("fullmoon"), QStringLiteral("19"));
    EXPECT_EQ(Tip("fullmoon"), QStringLiteral("Full moon: Saturday, 19 February 2000, 17:26"));
    SelectRow("ListBox3", ZoneRow(+2));
    EXPECT_EQ(Tip("fullmoon"), QStringLiteral("Full moon: Saturday, 19 February 2000, 18:26"));
    EXPECT_EQ(Cal()->DayHint(19), Tip("fullmoon"));
    EXPECT_EQ(Cal()->DayHint(21), QString()) << "January's lines stay off February";
}

TEST_F(PhaseTips, NoTextChangesAndNoOtherControlGetsATip) {
    Start();
    ShowMonth(2018, 1);
    const std::map<QString, QString> Before = LabelTexts();
    for (const int Hours : {+5, -7, 0}) {
        SelectRow("ListBox3", ZoneRow(Hours));
        const std::map<QString, QString> Shown = LabelTexts();
        Form->UpdatePhaseTips();
        EXPECT_EQ(LabelTexts(), Shown) << "the tips' update leaves every label's text";
    }
    SelectRow("ListBox3", ZoneRow(0));
    EXPECT_EQ(LabelTexts(), Before) << "back at UTC: every text as it was";

    // The four phase labels, and the sun rows with the night's dark hours once one of them
    // is asked for its tip.
    QLabel* SunSet = Label("solnedgang");
    QHelpEvent Help(QEvent::ToolTip, QPoint(2, 2), SunSet->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(SunSet, &Help);
    const QStringList WithTips = {"newmoon", "firstq",  "fullmoon",   "lastq",       "Label16",
                                  "Label21", "Label18", "soluppgang", "solhogstupp", "solnedgang"};
    for (const QWidget* W : Form->findChildren<QWidget*>())
        if (!WithTips.contains(W->objectName())) {
            EXPECT_EQ(W->toolTip(), QString()) << W->objectName().toStdString();
        }
    for (const QString& Name : WithTips)
        EXPECT_FALSE(Label(Name.toLatin1().constData())->toolTip().isEmpty()) << Name.toStdString();
}

TEST(PhaseTipsFormat, HoursAndMinutesFromTheLocalesTimeFormat) {
    struct TCase {
        const char* Format;
        const char* Expected;
    };
    // Short time formats of Qt 6.4's locales (C is the only one with seconds), and long ones.
    const TCase Cases[] = {
        {"HH:mm:ss", "HH:mm"},             // C, short
        {"HH:mm:ss t", "HH:mm"},           // C, long
        {"h:mm:ss AP t", "h:mm AP"},       // en_US, long
        {"h:mm AP", "h:mm AP"},            // en_US, short
        {"'Kl'. H.mm", "'Kl'. H.mm"},      // a quoted literal stays
        {"HH 'h' mm", "HH 'h' mm"},        // fr_CA
        {"H.mm.ss", "H.mm"},               // a dot as separator
        {"t HH:mm:ss", "HH:mm"},           // zone first, my_MM long
        {"AP h:mm", "AP h:mm"},            // ko_KR
        {"HH:mm:ss.zzz", "HH:mm"},         // milliseconds go with the seconds
        {"H:mm 'hodź'.", "H:mm 'hodź'."},  // hsb
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(TForm1::HourMinuteFormat(QString::fromUtf8(C.Format)),
                  QString::fromUtf8(C.Expected))
            << C.Format;
}
