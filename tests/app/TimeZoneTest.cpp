// SPDX-License-Identifier: GPL-3.0-or-later
// The time zone: the zone list with its 25 entries, the summer-time and half-hour boxes, the
// recomputed offset and its lines, and when the labels follow.
#include "FormTestSupport.h"

using namespace FormTest;

namespace {

// The entries as the window lists them, inner spacing and trailing blanks included.
const char* const ZoneTexts[25] = {
    "-12 Pacific Ocean nations ",
    "-11 Pacific Ocean nations ",
    "-10 Hawaii ",
    "-9  Alaska, Yukon ",
    "-8  PST, Pacific USA, British Columbia ",
    "-7  MST, Mountain USA, Alberta ",
    "-6  CST, Central USA, Saskat., Manitoba, Central America ",
    "-5  EST, Eastern USA, Ontario, Quebec ",
    "-4  Labrador, New Brunswick, Nova Scotia ",
    "-3  Greenland ",
    "-2  Cape Verde ",
    "-1  Atlantic Ocean ",
    "0   UTC, Britain, Ireland, Portugal, Western Africa ",
    "+1  CET, Western Europe, Algeria, Nigeria, Angola ",
    "+2  Eastern Europe, Balkans, Libya, Egypt, South Africa ",
    "+3  Moscow, Eastern Africa, Ethiopia, Kenya, Tanzania ",
    "+4  Samara (Russia) ",
    "+5  Yekaterinburg (Russia) ",
    "+6  Omsk (Russia), Bangladesh ",
    "+7  Krasnoyarsk (Russia), Western Indonesia ",
    "+8  China, Hong Kong, Irkutsk (Russia), Philippines, Central Indonesia, Western Australia ",
    "+9  Korea, Japan, Eastern Indonesia, Yakutsk (Russia)",
    "+10 Papua New Guinea, Eastern Australia, Vladivostok (Russia), ",
    "+11 Magadan (Russia) ",
    "+12 Kamchatka (Russia), Fiji, New Zealand ",
};

struct TZoneCase {
    int Index;
    bool Summer, Half;
    double Offset;
    const char* Line2;  // the offset truncated toward zero
};

// Zone (index - 12) + 1 for summer time + 0.5 for the half hour, also for negative zones.
const TZoneCase ZoneCases[] = {
    {0, true, true, -10.5, "-10"}, {24, true, true, 13.5, "13"},    {8, false, true, -3.5, "-3"},
    {7, false, true, -4.5, "-4"},  {13, true, false, 2.0, "2"},     {17, false, true, 5.5, "5"},
    {12, false, false, 0.0, "0"},  {0, false, false, -12.0, "-12"},
};

}  // namespace

class TimeZone : public TFormTest {
protected:
    // Brings a box to the wanted state through a click, so the form's own handler runs. A click
    // toggles, hence the test of the present state first. A failed ASSERT here leaves only this
    // helper; the calling test goes on.
    void SetBox(const char* Name, bool Checked) {
        if (Box(Name)->isChecked() != Checked) ClickBox(Name);
        ASSERT_EQ(Box(Name)->isChecked(), Checked) << Name;
    }
};

TEST_F(TimeZone, TheZoneListHoldsItsEntriesExactly) {
    Build();
    QListWidget* L = List("ListBox3");
    // Fatal on purpose: with fewer entries item(I) below would return null and be dereferenced.
    ASSERT_EQ(L->count(), 25);
    for (int I = 0; I < 25; ++I)
        EXPECT_EQ(L->item(I)->text(), QString::fromLatin1(ZoneTexts[I])) << "entry " << I;
    EXPECT_EQ(L->visualItemRect(L->item(0)).height(), 13);
    EXPECT_EQ(L->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(Box("Check05")->text(), QStringLiteral("+0.5h (+30 min)"));
    EXPECT_EQ(Box("Checksommar")->text(), QStringLiteral("Summer Time"));
    EXPECT_EQ(Text("Label17"), QStringLiteral("Time Zone:"));
}

TEST_F(TimeZone, ZoneSummerAndHalfHourGiveTheOffsetAndItsLines) {
    Start();
    // One form serves all the cases, so boxes and zone carry over from the case before. The row is
    // picked last, and the checks read the offset and lines once all three controls are set.
    for (const TZoneCase& C : ZoneCases) {
        SCOPED_TRACE(ZoneTexts[C.Index]);
        SetBox("Checksommar", C.Summer);
        SetBox("Check05", C.Half);
        SelectRow("ListBox3", C.Index);
        EXPECT_DOUBLE_EQ(Form->TimeOffset(), C.Offset);
        EXPECT_EQ(Form->Settings().Line(slOffsetHours), C.Line2);
        EXPECT_EQ(Form->Settings().Line(slZoneRow), std::to_string(C.Index));
        EXPECT_EQ(Form->Settings().Line(slSummerTime), C.Summer ? "1" : "0");
        EXPECT_EQ(Form->Settings().Line(slHalfHour), C.Half ? "0.5" : "0");
    }
}

TEST_F(TimeZone, UncheckingSummerTimeLowersTheOffsetByAnHourAndKeepsTheZone) {
    Start();
    SelectRow("ListBox3", 14);
    ClickBox("Checksommar");
    // Row 14 is zone +2, and summer time makes it 3.
    ASSERT_DOUBLE_EQ(Form->TimeOffset(), 3.0);
    ClickBox("Checksommar");
    EXPECT_EQ(Form->Settings().Line(slSummerTime), "0");
    EXPECT_DOUBLE_EQ(Form->TimeOffset(), 2.0);
    EXPECT_EQ(List("ListBox3")->currentRow(), 14);
}

// The line is compared as text, not as a number: "0.50" leaves the box unchecked, yet a later
// recomputation still adds the half hour because the text is not "0".
TEST_F(TimeZone, AnyLine6OtherThanZeroAddsTheHalfHour) {
    for (const char* Line6 : {"", "1", "0.50"}) {
        SCOPED_TRACE(std::string("line 6 \"") + Line6 + "\"");
        WriteSettings(LinesWith({{slOffsetHours, "0"}, {slHalfHour, Line6}}));
        Start();
        EXPECT_FALSE(Box("Check05")->isChecked()) << "start-up checks it only for \"0.5\"";
        SelectRow("ListBox3", 11);
        EXPECT_DOUBLE_EQ(Form->TimeOffset(), -0.5);
        EXPECT_EQ(Form->Settings().Line(slOffsetHours), "0");
        Form.reset();
    }
}

TEST_F(TimeZone, TheLabelsFollowTheOffsetOnlyAfterStartUp) {
    WriteSettings({"30", "199", "0", "12", "0", "0", "0", "33", "5", "0", "0", "0"});
    // On this date, close to the equinox, the sun rises at 59°N, so the label has a real time for
    // the five hours to shift.
    Build(At(2000, 3, 20));
    Show();
    const QString SunRise = Text("soluppgang");
    const QString MoonRise = Text("uppgang");
    SelectRow("ListBox3", 17);  // +5 hours before the start-up tick
    EXPECT_DOUBLE_EQ(Form->TimeOffset(), 5.0);
    EXPECT_EQ(Form->Settings().Line(slOffsetHours), "5");
    EXPECT_EQ(Text("soluppgang"), SunRise) << "before the start-up tick the labels stay";
    EXPECT_EQ(Text("uppgang"), MoonRise);

    // The tick is called by hand, which lets the zone change above fall between showing the window
    // and the end of start-up.
    Form->Timer4Timer();
    const QString SunRiseAt5 = Text("soluppgang");
    EXPECT_NE(SunRiseAt5, SunRise) << "the start-up tick shows the times at +5 hours";
    SelectRow("ListBox3", 12);
    EXPECT_EQ(Text("soluppgang"), SunRise) << "back at UTC after start-up: the labels follow";
}
