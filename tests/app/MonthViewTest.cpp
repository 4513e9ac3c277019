// SPDX-License-Identifier: GPL-3.0-or-later
// The month view: the phase display through the calendar and the year and month lists, the
// animation, the fish-day marks, the "-" rules of the time labels and the day clamping.
#include <QListWidget>
#include <QtTest/QTest>
#include <cmath>
#include <set>

#include "DayFigures.h"
#include "FigureText.h"
#include "FormTestSupport.h"
#include "LunarPhase.h"
#include "TimeText.h"

using namespace FormTest;

namespace {

struct TPhaseLabels {
    const char *New, *First, *Full, *Last;
};

int Slot(int Y, int M, int D) { return LunarPhase::MonthPhases(Y, M, D).PhaseIndex; }

}  // namespace

class MonthView : public TFormTest {
protected:
    void ExpectLabels(const TPhaseLabels& L) {
        EXPECT_EQ(Text("newmoon"), QString::fromUtf8(L.New));
        EXPECT_EQ(Text("firstq"), QString::fromUtf8(L.First));
        EXPECT_EQ(Text("fullmoon"), QString::fromUtf8(L.Full));
        EXPECT_EQ(Text("lastq"), QString::fromUtf8(L.Last));
    }
    void ExpectDate(int Y, int M, int D) {
        EXPECT_EQ(Cal()->Year(), Y);
        EXPECT_EQ(Cal()->Month(), M);
        EXPECT_EQ(Cal()->Day(), D);
        EXPECT_EQ(CurrentText("ListBox1"), QString::number(Y));
        EXPECT_EQ(CurrentText("ListBox2"), QString::number(M));
        EXPECT_EQ(Form->SelYear(), Y);
        EXPECT_EQ(Form->SelMonth(), M);
        EXPECT_EQ(Form->SelDay(), D);
    }
    // The lists as a user picks them: the year, then the month.
    void PickYearAndMonth(int Y, int M) {
        SelectRow("ListBox1", Y - 1600);
        SelectRow("ListBox2", M - 1);
    }
    void AnimateToTarget() {
        for (int Tick = 0; Tick < 40 && Timer("Timer1")->Enabled(); ++Tick) Form->Timer1Timer();
        ASSERT_FALSE(Timer("Timer1")->Enabled());
    }
};

// The principal phases of January 2000 (new moon 6 Jan, full moon 21 Jan, as published by
// the US Naval Observatory; the labels are the lunar model's days) and May 2009 (first
// quarters on 1 and 31 May), both reached through the year and month lists.
TEST_F(MonthView, January2000AndMay2009ThroughTheLists) {
    Start(At(2009, 3, 10));
    PickYearAndMonth(2000, 1);
    ExpectDate(2000, 1, 10);
    ExpectLabels({"6", "13", "21", "28"});

    // Days picked in the calendar: 1 January is slot 27, 6 January slot 1, 21 January 17.
    for (const auto& [Day, SlotOfDay] : {std::pair{1, 27}, {6, 1}, {21, 17}}) {
        ClickDay(Day);
        EXPECT_EQ(Cal()->Day(), Day);
        EXPECT_EQ(Form->PhaseIndex(), SlotOfDay) << "day " << Day;
        ExpectLabels({"6", "13", "21", "28"});
    }
    // Percent and distance of the selected day, rounded half to even.
    EXPECT_EQ(
        Text("ManFasVarde"),
        QString::number(static_cast<long long>(std::nearbyint(Cal()->MoonIllumination() * 100))) +
            "%");
    EXPECT_EQ(
        Text("mandistans"),
        QString::number(static_cast<long long>(std::nearbyint(Cal()->MoonDistance()))) + " km");

    PickYearAndMonth(2009, 5);
    ExpectLabels({"24", "1, 31", "9", "16"});
}

TEST_F(MonthView, NewMoonsOnTheFirstAndTheThirtiethAreBothListed) {
    // New moons of 1 January 2014 11:14 UT and 30 January 2014 21:39 UT (USNO).
    Start(At(2014, 1, 15));
    EXPECT_EQ(Text("newmoon"), QStringLiteral("1, 30"));
}

TEST_F(MonthView, FishDaysOfJanuary2000AreMarkedOnlyWhileTheBoxIsChecked) {
    Start(At(2000, 1, 15));
    const std::set<int> Fish = {1, 2, 3, 6, 7, 8, 9, 10, 11, 19, 20, 21, 22, 23, 31};
    for (int D = 1; D <= 31; ++D) EXPECT_FALSE(Cal()->Marked(D)) << "box off, day " << D;

    ClickBox("Checkfiske");
    EXPECT_TRUE(Box("Checkfiske")->isChecked());
    EXPECT_EQ(Form->Settings().Line(slFishDays), "1");
    for (int D = 1; D <= 31; ++D) EXPECT_EQ(Cal()->Marked(D), Fish.count(D) == 1) << "day " << D;

    // Another day of the same month: the same marks.
    ClickDay(20);
    for (int D = 1; D <= 31; ++D) EXPECT_EQ(Cal()->Marked(D), Fish.count(D) == 1) << "day " << D;

    ClickBox("Checkfiske");
    EXPECT_EQ(Form->Settings().Line(slFishDays), "0");
    for (int D = 1; D <= 31; ++D) EXPECT_FALSE(Cal()->Marked(D)) << "box off again, day " << D;
}

// The month pass handles the real length of the month: 29 February of a leap year is marked,
// listed and cleared like any other day.
TEST_F(MonthView, TheTwentyNinthOfALeapFebruaryIsMarkedAndClearedLikeAnyDay) {
    // By the rule, 29 February 2000 (the last day, compared with itself) is a good fish day.
    ASSERT_EQ(LunarPhase::MonthPhases(2000, 2, 10).Fish[29], LunarPhase::fdGood);
    WriteSettings(LinesWith({{slFishDays, "1"}}));
    Start(At(2000, 2, 10));
    EXPECT_TRUE(Cal()->Marked(29));
    ClickDay(29);
    EXPECT_EQ(Cal()->Day(), 29);
    const LunarPhase::TPhaseDate Feb29{29, 2, 2000}, Mar1{1, 3, 2000};
    EXPECT_EQ(Form->PhaseIndex(),
              LunarPhase::PhaseSlot(LunarPhase::AgeValue(Feb29), LunarPhase::AgeValue(Mar1)))
        << "the day is compared with its true next day, 1 March";
    ClickBox("Checkfiske");
    for (int D = 1; D <= 29; ++D) EXPECT_FALSE(Cal()->Marked(D)) << "box off, day " << D;
}

TEST_F(MonthView, TheAnimationStepsThroughEverySlotFrom31To1) {
    Start(At(2000, 1, 5));  // 5 January 2000 is slot 31, the day after slot 1
    ASSERT_EQ(Form->PhaseIndex(), 31);
    AnimateToTarget();
    ASSERT_EQ(Form->ShownIndex(), 31);

    ClickDay(6);
    ASSERT_EQ(Form->PhaseIndex(), 1);
    EXPECT_TRUE(Timer("Timer1")->Enabled());
    int Ticks = 0;
    while (Timer("Timer1")->Enabled() && Ticks < 40) {
        const int Before = Form->ShownIndex();
        Form->Timer1Timer();
        ++Ticks;
        EXPECT_EQ(Form->ShownIndex(), Before - 1) << "tick " << Ticks;
        EXPECT_EQ(ShownPhasePictures(), std::vector<TImage*>{Form->PhaseImage(Form->ShownIndex())})
            << "tick " << Ticks;
    }
    EXPECT_EQ(Ticks, 30) << "30 steps, three seconds";
    EXPECT_EQ(Form->ShownIndex(), 1);
    EXPECT_EQ(ShownPhasePictures(), std::vector<TImage*>{Picture("Image24")});

    // The target already shown: the first tick shows it and stops.
    ClickDay(6);
    EXPECT_TRUE(Timer("Timer1")->Enabled());
    Form->Timer1Timer();
    EXPECT_EQ(Form->ShownIndex(), 1);
    EXPECT_FALSE(Timer("Timer1")->Enabled());
}

TEST_F(MonthView, TheSlotTableMapsSlotsToTheirPictures) {
    Build();
    // Slots 14/15, 16/17 and 18/19 share a picture; 1, 2, 25, 30 and 31 are the extra ones.
    const std::pair<int, const char*> Table[] = {
        {1, "Image24"},  {2, "Image25"},  {3, "Image1"},   {9, "Image7"},   {13, "Image11"},
        {14, "Image12"}, {15, "Image12"}, {16, "Image13"}, {17, "Image13"}, {18, "Image14"},
        {19, "Image14"}, {20, "Image15"}, {24, "Image19"}, {25, "Image27"}, {26, "Image20"},
        {29, "Image23"}, {30, "Image26"}, {31, "Image28"},
    };
    for (const auto& [S, Name] : Table) EXPECT_EQ(Form->PhaseImage(S), Picture(Name)) << S;
}

// A place in the midnight sun: 89°N on 16 June 2000, the day of a full moon (22:27 UT), which
// stands near the winter solstice point and so stays below the horizon all day.
TEST_F(MonthView, MoonAndSunThatNeitherRiseNorSetShowDashes) {
    WriteSettings(LinesWith({{slLatitudeEntry, "0"}, {slLongitudeEntry, "180"}}));
    Build(At(2000, 6, 16));
    auto ExpectDashes = [this](const char* When) {
        SCOPED_TRACE(When);
        ASSERT_TRUE(std::isnan(Cal()->MoonRise()) && std::isnan(Cal()->MoonSet()))
            << "the Moon neither rises nor sets";
        ASSERT_TRUE(std::isnan(Cal()->SunRise()) && std::isnan(Cal()->SunSet()))
            << "the Sun neither rises nor sets";
        for (const char* Name : {"uppgang", "hogstupp", "nedgang", "soluppgang", "solnedgang"})
            EXPECT_EQ(Text(Name), QStringLiteral("-")) << Name;
        EXPECT_NE(Text("solhogstupp"), QStringLiteral("-")) << "the sun transit keeps its time";
        EXPECT_FALSE(Text("solhogstupp").isEmpty());
    };
    ExpectDashes("after the location of start-up");
    Show();
    Form->Timer4Timer();
    ExpectDashes("after the start-up tick's calendar refresh");
}

// The calendar's own steps across a month's or a year's edge (its arrow and page keys): the
// lists select the new year and month, and the phase display shows the day selected, the
// figures the day model gives for it.
TEST_F(MonthView, TheViewFollowsTheCalendarIntoAnotherMonthOrYear) {
    Start(At(2026, 12, 31));
    QTest::keyClick(Cal(), Qt::Key_Right);                               // to 1 January 2027
    ExpectDate(2027, 1, 1);                                              // the lists too
    for (int K = 0; K < 14; ++K) QTest::keyClick(Cal(), Qt::Key_Right);  // to 15 January
    ExpectDate(2027, 1, 15);
    EXPECT_EQ(Form->SelDay(), 15);
    EXPECT_EQ(Form->PhaseIndex(), Slot(2027, 1, 15));
    DayModel::TDayCaches Caches;
    const DayModel::TDayFigures F =
        DayModel::Figures(Cal()->SelectedDate(), {Cal()->Latitude(), Cal()->Longitude()},
                          DayModel::TUtcOffset{Form->TimeOffset()}, {}, Caches);
    EXPECT_EQ(Text("ManFasVarde"), PercentText(F.PercentLit));
    EXPECT_EQ(Text("mandistans"), DistanceText(F.DistanceKm));
    EXPECT_EQ(Text("newmoon"), QString::fromStdString(F.Phases.NewMoon));
    EXPECT_EQ(Text("fullmoon"), QString::fromStdString(F.Phases.FullMoon));
    Cal()->ChangeMonth(-1);  // back over the year's edge
    EXPECT_EQ(CurrentText("ListBox1"), QStringLiteral("2026"));
    EXPECT_EQ(CurrentText("ListBox2"), QStringLiteral("12"));
    EXPECT_EQ(Form->SelMonth(), 12);
}

// A click on the row already selected runs the list's handler too, as any click does: the
// view is refreshed from the calendar.
TEST_F(MonthView, AClickOnTheSelectedRowRunsItsHandler) {
    Start(At(2000, 1, 10));
    for (const char* Name : {"ListBox1", "ListBox2"}) {
        SCOPED_TRACE(Name);
        Label("uppgang")->setText(QStringLiteral("stale"));
        auto* List = Form->findChild<QListWidget*>(QString::fromLatin1(Name));
        ASSERT_NE(List, nullptr);
        const int Row = List->currentRow();
        List->scrollToItem(List->item(Row));
        const QPoint Centre = List->visualItemRect(List->item(Row)).center();
        QTest::mouseClick(List->viewport(), Qt::LeftButton, Qt::NoModifier, Centre);
        EXPECT_EQ(List->currentRow(), Row);
        EXPECT_EQ(Text("uppgang"), TimeText(Cal()->MoonRise()));
    }
}

struct TClampCase {
    const char* Name;
    int Y, M, D;       // today, where the calendar starts
    const char* List;  // the list the user picks in
    int Row;           // the row picked
    int EY, EM, ED;    // the calendar's date afterwards
};

const TClampCase ClampCases[] = {
    {"31 January, month 4: 30 April", 2000, 1, 31, "ListBox2", 3, 2000, 4, 30},
    {"31 January, month 2: 28 February, also in a leap year", 2000, 1, 31, "ListBox2", 1, 2000, 2,
     28},
    {"29 January of a common year, month 2: 28 February", 2001, 1, 29, "ListBox2", 1, 2001, 2, 28},
    {"31 March, month 11: 30 November", 2000, 3, 31, "ListBox2", 10, 2000, 11, 30},
    {"30 April, month 5: the day is kept", 2000, 4, 30, "ListBox2", 4, 2000, 5, 30},
    {"29 February 2024, year 2023: 28 February 2023", 2024, 2, 29, "ListBox1", 2023 - 1600, 2023, 2,
     28},
    {"29 February 2024, year 2028: the day is kept", 2024, 2, 29, "ListBox1", 2028 - 1600, 2028, 2,
     29},
};

TEST_F(MonthView, TheListsBringTheDayIntoTheChosenMonth) {
    for (const TClampCase& C : ClampCases) {
        SCOPED_TRACE(C.Name);
        Start(At(C.Y, C.M, C.D));
        SelectRow(C.List, C.Row);
        ExpectDate(C.EY, C.EM, C.ED);
        EXPECT_EQ(Form->PhaseIndex(), Slot(C.EY, C.EM, C.ED));
        EXPECT_TRUE(Messages.empty()) << "a first start shows no box";
        Messages.clear();
        Form.reset();
    }
}

TEST_F(MonthView, TheYearSearchOfTheFirstDisplayStopsAt2400) {
    Build(At(2500, 6, 15));
    EXPECT_EQ(Cal()->Year(), 2500);
    EXPECT_EQ(CurrentText("ListBox1"), QStringLiteral("2400"));
    EXPECT_EQ(CurrentText("ListBox2"), QStringLiteral("6"));
}

TEST_F(MonthView, TheYearAndMonthListsHoldTheirEntries) {
    Build();
    QListWidget* Years = List("ListBox1");
    ASSERT_EQ(Years->count(), 1400);
    EXPECT_EQ(Years->item(0)->text(), QStringLiteral("1600"));
    EXPECT_EQ(Years->item(1399)->text(), QStringLiteral("2999"));
    QListWidget* Months = List("ListBox2");
    ASSERT_EQ(Months->count(), 12);
    for (int I = 0; I < 12; ++I) EXPECT_EQ(Months->item(I)->text(), QString::number(I + 1));
    for (QListWidget* L : {Years, Months})
        EXPECT_EQ(L->visualItemRect(L->item(0)).height(), 13) << L->objectName().toStdString();
}
