// SPDX-License-Identifier: GPL-3.0-or-later
// The world map and the coordinate lists: the read-out under the pointer, the cross-hair and
// its expiry, which control takes the pointer, map clicks, the marker with its blink and
// arrow pieces, the list handlers, the minute lists and the display format.
#include <QRadioButton>

#include "FormTestSupport.h"

using namespace FormTest;

namespace {

// 59°N with hundredths 33, 18°E with hundredths 05; degrees and minutes shown.
const std::vector<std::string> StockholmLines = {"30", "199", "1", "13", "0", "0",
                                                 "0",  "33",  "5", "0",  "0", "0"};

}  // namespace

// The marker, its arrow pieces, the cross-hair and the read-out are controls of their own over the
// map, so these tests check their positions and visibility as well as the form's values and
// settings lines.
class Location : public TFormTest {
protected:
    // The position is relative to the parent widget and is compared directly with map columns and
    // rows. For column 198, row 31 the marker's corner is at 196,29, two pixels up and left of the
    // place.
    QPoint PieceAt(const char* Name) const { return Widget(Name)->pos(); }
    // Finds the button by its caption among the group's children. Without a match it records a
    // failure and throws, so callers can use the result without a null check.
    QRadioButton* Radio(const char* Caption) const {
        for (QRadioButton* R : Widget("RadioGroup1")->findChildren<QRadioButton*>())
            if (R->text() == QString::fromLatin1(Caption)) return R;
        ADD_FAILURE() << "no item " << Caption;
        throw std::runtime_error(Caption);
    }
    QColor Colour(const char* Name) const {
        return Label(Name)->palette().color(QPalette::WindowText);
    }
    // Whether mapClick ran since the last call: it rewrites line 0, spoiled here.
    void SpoilLine0() { Form->Settings().SetLine(slLatitudeEntry, "spoiled"); }
    // Means something only after SpoilLine0. The spoiled text stays in the settings when no click
    // was applied, so a test that goes on has to put the line back itself.
    bool MapClickRan() const { return Form->Settings().Line(slLatitudeEntry) != "spoiled"; }
};

// Lat is positive to the north and Long positive to the west, so 18°E is stored as -18. The
// read-out text carries the letters, the numbers carry the signs.
struct TReadOutCase {
    int X, Y;
    const char* ReadOut;
    int Lat, Long;
};

// Column x is longitude 180 - x (west positive), row y latitude 90 - y.
const TReadOutCase ReadOutCases[] = {
    {198, 31, "59°N  18°E", 59, -18},  {180, 90, "0°  0°", 0, 0},
    {0, 179, "89°S  180°W", -89, 180}, {359, 0, "90°N  179°E", 90, -179},
    {100, 45, "45°N  80°W", 45, 80},   {181, 91, "1°S  1°E", -1, -1},
};

// Calls the handler directly with map coordinates, so corners such as 0,179 are tested even where
// another control lies on top of the map.
TEST_F(Location, TheReadOutShowsTheWholeDegreesUnderThePointer) {
    WriteSettings(StockholmLines);
    Start();
    // Snapshots from before the first movement; they are compared after the whole loop, so a
    // change made by one of the cases shows up at the end.
    const std::vector<std::string> LinesBefore = Lines();
    const float Lat = Cal()->Latitude();
    for (const TReadOutCase& C : ReadOutCases) {
        SCOPED_TRACE(C.ReadOut);
        Form->mapMouseMove(C.X, C.Y);
        EXPECT_EQ(Text("latlongmap"), QString::fromUtf8(C.ReadOut));
        EXPECT_EQ(Form->LatDegrees(), C.Lat);
        EXPECT_EQ(Form->LongDegrees(), C.Long);
        EXPECT_TRUE(Form->PickFromMap());
        // The cross-hair leaves a gap around the pointer: its parts lie five pixels to either
        // side. For row 31 the horizontal ones are at 26 and 36, for column 198 the vertical ones
        // at 193 and 203.
        EXPECT_EQ(Widget("vansterhoger1")->y(), C.Y - 5);
        EXPECT_EQ(Widget("vansterhoger2")->y(), C.Y + 5);
        EXPECT_EQ(Widget("uppner1")->x(), C.X - 5);
        EXPECT_EQ(Widget("uppner2")->x(), C.X + 5);
        for (const char* Name :
             {"vansterhoger1", "vansterhoger2", "uppner1", "uppner2", "latlongmap"})
            EXPECT_FALSE(Widget(Name)->isHidden()) << Name;
    }
    EXPECT_EQ(Lines(), LinesBefore) << "a movement changes no setting";
    EXPECT_EQ(Cal()->Latitude(), Lat) << "nor the calendar";
    EXPECT_EQ(List("ListLat1")->currentRow(), 30);
}

// The movements go through the window here, which also proves that the map itself receives the
// pointer at these points.
TEST_F(Location, ThePointerOverTheMapIsACrossAndMovesTheReadOut) {
    Start();
    EXPECT_EQ(Picture("map")->cursor().shape(), Qt::CrossCursor);
    EXPECT_TRUE(Widget("latlongmap")->isHidden());
    MoveOverMap(198, 31);
    EXPECT_EQ(Text("latlongmap"), QStringLiteral("59°N  18°E"));
    EXPECT_EQ(Widget("latlongmap")->pos(), QPoint(0, 160));
    EXPECT_TRUE(Timer("Timer3")->Enabled());

    // The expiry hides cross-hair and read-out and stops; the next movement starts again.
    Form->Timer3Timer();
    for (const char* Name : {"vansterhoger1", "vansterhoger2", "uppner1", "uppner2", "latlongmap"})
        EXPECT_TRUE(Widget(Name)->isHidden()) << Name;
    // The handler stops its own timer, so the expiry runs once per movement and not repeatedly
    // while the pointer rests.
    EXPECT_FALSE(Timer("Timer3")->Enabled());
    MoveOverMap(200, 40);
    EXPECT_FALSE(Widget("latlongmap")->isHidden());
    EXPECT_TRUE(Timer("Timer3")->Enabled());
    EXPECT_EQ(Text("latlongmap"), QStringLiteral("50°N  20°E"));
}

// Uses Build and Show instead of Start, because Start also runs the first Timer4 tick, and that
// would hide the marker this test has to hit.
TEST_F(Location, ReadOutMarkerAndPiecesTakeThePointerTheLinesLetItThrough) {
    WriteSettings(StockholmLines);
    Build();
    Show();  // no blink tick yet: the marker is shown at 196,29
    ASSERT_FALSE(Widget("prick")->isHidden());
    // 18°E is column 198 and 59°N is row 31; less two pixels each way gives 196,29.
    ASSERT_EQ(PieceAt("prick"), QPoint(196, 29));

    MoveOverMap(197, 30);  // on the marker
    EXPECT_FALSE(Form->PickFromMap()) << "the map got no movement under the marker";
    SpoilLine0();
    // The click is sent to the window and not to a widget, so the control on top at that point
    // gets it. Clicking the map widget directly would bypass the marker.
    QTest::mouseClick(Form->windowHandle(), Qt::LeftButton, Qt::NoModifier, MapPoint(197, 30));
    EXPECT_FALSE(MapClickRan()) << "a click on the marker applies nothing";
    // Restores the real entry after the spoiling, so the rest of the test runs with a valid
    // latitude line.
    Form->Settings().SetLine(slLatitudeEntry, "30");

    MoveOverMap(100, 45);
    ASSERT_EQ(Form->LatDegrees(), 45);
    // The read-out's corner is at 0,160, so this point is inside it. Had the map received the
    // movement, row 168 would have given -78 instead of 45.
    MoveOverMap(3, 168);  // on the shown read-out
    EXPECT_EQ(Form->LatDegrees(), 45) << "the read-out takes the movement";

    // The movement to row 45 put this line at 45 + 5 = 50. The map below must still receive the
    // pointer, giving 90 - 50 = 40.
    MoveOverMap(100, 50);  // on vansterhoger2, which the last movement put at row 50
    EXPECT_EQ(Form->LatDegrees(), 40) << "the cross-hair lines let the pointer through";

    // One tick moves the left piece from 191 (the marker's 196 less 5) to 190.
    Form->TimerprickrorligTimer();  // prickvanst now at 190,30 (5 x 2)
    ASSERT_EQ(PieceAt("prickvanst"), QPoint(190, 30));
    // Hides the read-out first, so that it staying hidden is a second sign that the map got no
    // movement at row 30, which would have given 60.
    Form->Timer3Timer();
    MoveOverMap(191, 30);
    EXPECT_EQ(Form->LatDegrees(), 40) << "an arrow piece takes the movement";
    EXPECT_TRUE(Widget("latlongmap")->isHidden());
}

// Lat1 and Long1 are the entries selected in the degree lists. The degrees and the calendar values
// are signed, north and west positive.
struct TClickCase {
    const char* Name;
    int X, Y;
    const char *Lat1, *Long1;
    int LatDegrees, LongDegrees;
    float Latitude, Longitude;  // with hundredths 33 and 05 kept
};

// The calendar's value is degrees plus hundredths plus one thousandth, then the sign: 59 + 0.33 +
// 0.001 = 59.331, and 18°E with 05 is -18.051. At zero degrees the entry decides the sign, so 00°S
// gives -0.331.
const TClickCase ClickCases[] = {
    {"59°N 18°E", 198, 31, "59°N", "18°E", 59, -18, 59.331f, -18.051f},
    {"row 90 selects 00°S, column 180 00°E", 180, 90, "00°S", "00°E", 0, 0, -0.331f, -0.051f},
    {"row 179 is 89°S", 300, 179, "89°S", "120°E", -89, -120, -89.331f, -120.051f},
    {"column 0 is 180°W, the hundredths kept on row 45", 0, 45, "45°N", "180°W", 45, 180, 45.331f,
     180.051f},
    {"column 359 is 179°E", 359, 120, "30°S", "179°E", -30, -179, -30.331f, -179.051f},
    {"row 0 asks for 90°N: the nearest entry 89°N", 180, 0, "89°N", "00°E", 89, 0, 89.331f,
     -0.051f},
};

TEST_F(Location, AMapClickTakesTheDegreesAndKeepsTheHundredths) {
    WriteSettings(StockholmLines);
    Start();
    // One form serves all cases, so the hundredths 33 and 05 have to survive six clicks in a row.
    for (const TClickCase& C : ClickCases) {
        SCOPED_TRACE(C.Name);
        Form->Timer3Timer();  // no read-out over the map's lower left corner
        ClickMap(C.X, C.Y);
        EXPECT_EQ(CurrentText("ListLat1"), QString::fromUtf8(C.Lat1));
        EXPECT_EQ(CurrentText("ListLong1"), QString::fromUtf8(C.Long1));
        EXPECT_EQ(List("ListLat2")->currentRow(), 33);
        EXPECT_EQ(List("ListLong2")->currentRow(), 5);
        EXPECT_EQ(Form->LatDegrees(), C.LatDegrees);
        EXPECT_EQ(Form->LongDegrees(), C.LongDegrees);
        EXPECT_FLOAT_EQ(Cal()->Latitude(), C.Latitude);
        EXPECT_FLOAT_EQ(Cal()->Longitude(), C.Longitude);
        // The settings keep the row of the list, not the degrees: 59°N is saved as 30 and 18°E as
        // 199.
        EXPECT_EQ(Form->Settings().Line(slLatitudeEntry),
                  std::to_string(List("ListLat1")->currentRow()));
        EXPECT_EQ(Form->Settings().Line(slLongitudeEntry),
                  std::to_string(List("ListLong1")->currentRow()));
        EXPECT_EQ(Form->Settings().Line(slLatitudeHundredths), "33");
        // The hundredths are saved as a plain row number, so entry 05 becomes "5" without the
        // leading zero.
        EXPECT_EQ(Form->Settings().Line(slLongitudeHundredths), "5");
        // The marker centred on the pixel corner of the place.
        EXPECT_EQ(PieceAt("prick"), QPoint(180 - C.LongDegrees - 2, 90 - C.LatDegrees - 2));
        EXPECT_FALSE(Widget("prick")->isHidden());
    }
}

TEST_F(Location, TheMarkerShowsOneSecondAndHidesTwoAndAClickShowsItAtOnce) {
    WriteSettings(StockholmLines);
    // The form is shown without a Timer4 tick, so the test starts in the visible phase and runs
    // the ticks itself.
    Build();
    Show();
    const int L = 196, T = 29;
    EXPECT_FALSE(Widget("prick")->isHidden());
    // At rest the left and upper pieces begin five pixels before the marker's corner, the right
    // and lower ones four after it, right at the edge of the 4 x 4 marker.
    EXPECT_EQ(PieceAt("prickvanst").x(), L - 5);
    EXPECT_EQ(PieceAt("prickhoger").x(), L + 4);
    EXPECT_EQ(PieceAt("prickupp").y(), T - 5);
    EXPECT_EQ(PieceAt("prickner").y(), T + 4);

    // Each tick switches the phase and sets the interval for the new one: 2000 ms while hidden,
    // 1000 ms while shown.
    Form->Timer4Timer();
    EXPECT_TRUE(Widget("prick")->isHidden());
    EXPECT_EQ(Timer("Timer4")->Interval(), 2000);
    // Seven ticks take the left piece from 191 to 184, so the checks below can tell a real return
    // to the start from pieces that never moved.
    for (int I = 0; I < 7; ++I) Form->TimerprickrorligTimer();
    Form->Timer4Timer();
    EXPECT_FALSE(Widget("prick")->isHidden());
    EXPECT_EQ(Timer("Timer4")->Interval(), 1000);
    EXPECT_EQ(PieceAt("prickvanst").x(), L - 5) << "the pieces start again from the marker";
    EXPECT_EQ(PieceAt("prickhoger").x(), L + 4);
    EXPECT_EQ(PieceAt("prickupp").y(), T - 5);
    EXPECT_EQ(PieceAt("prickner").y(), T + 4);

    Form->Timer4Timer();
    ASSERT_TRUE(Widget("prick")->isHidden());
    Form->Timer3Timer();
    // The click must also restart the visible phase at its full second; otherwise the marker could
    // vanish again after whatever was left of the hidden one.
    ClickMap(100, 45);
    EXPECT_FALSE(Widget("prick")->isHidden()) << "a click in the hidden phase shows it at once";
    EXPECT_EQ(Timer("Timer4")->Interval(), 1000);
    EXPECT_EQ(PieceAt("prick"), QPoint(98, 43));
}

// Computes the four positions independently of the form and compares them after every tick, over
// enough ticks for each piece to return at least twice.
TEST_F(Location, TheArrowPiecesCreepOutwardAndComeBackAtTheirOwnPoints) {
    WriteSettings(StockholmLines);
    Build();
    // The marker's corner and its size. The right and lower limits are measured from its far
    // edges, hence the added W and H.
    const int L = 196, T = 29, W = 4, H = 4;
    // The pieces as the table of put-back points moves them, one pixel a tick.
    int Left = L - 5, Right = L + 4, Up = T - 5, Down = T + 4;
    for (int Tick = 1; Tick <= 260; ++Tick) {
        // The limit is tested before the step. The left piece passes 96, reaches 95 and on the
        // next tick starts from 191 again, giving 190.
        Left = (Left < L - 100 ? L - 5 : Left) - 1;
        // The right piece starts at 200 but comes back from 205, so its later rounds are shorter
        // than the first: past the limit at 301, the next tick puts it at 206.
        Right = (Right > L + W + 100 ? L + W + 5 : Right) + 1;
        // The upper piece comes back from 9, well above its start at 24. Its positions go negative
        // before that, down to -72.
        Up = (Up < T - 100 ? T - 20 : Up) - 1;
        // The lower piece comes back from 33, the same point it started from.
        Down = (Down > T + H + 100 ? T + H : Down) + 1;
        Form->TimerprickrorligTimer();
        // An assertion that ends the test, since one wrong step would shift that piece on all the
        // ticks after it.
        ASSERT_EQ(PieceAt("prickvanst"), QPoint(Left, T + 1)) << "tick " << Tick;
        ASSERT_EQ(PieceAt("prickhoger"), QPoint(Right, T + 1)) << "tick " << Tick;
        ASSERT_EQ(PieceAt("prickupp"), QPoint(L + 1, Up)) << "tick " << Tick;
        ASSERT_EQ(PieceAt("prickner"), QPoint(L + 1, Down)) << "tick " << Tick;
    }
    // Each piece went past its limit at least once in 260 ticks.
    EXPECT_GT(Left, L - 100);
    // The upper piece returns to 9 and steps on from there, so after its first round it stays
    // above that row; at tick 260 it is at 7.
    EXPECT_LT(Up, T - 20);
}

// The lists are named by their controls, and IsLatitude chooses which of the form's values and
// settings lines are compared.
struct TListCase {
    const char* Name;
    const char* DegreeList;
    int DegreeRow;
    const char* HundredthsList;
    int HundredthsRow;
    bool IsLatitude;
    int Degrees;
    float Value;
};

// The thousandth keeps every value off a whole degree and gives 00°S and 00°E their sign.
const TListCase ListCases[] = {
    {"00°N 00", "ListLat1", 89, "ListLat2", 0, true, 0, 0.001f},
    {"00°S 00", "ListLat1", 90, "ListLat2", 0, true, 0, -0.001f},
    {"00°W 00", "ListLong1", 180, "ListLong2", 0, false, 0, 0.001f},
    {"00°E 00", "ListLong1", 181, "ListLong2", 0, false, 0, -0.001f},
    {"180°W 99", "ListLong1", 0, "ListLong2", 99, false, 180, 180.991f},
    {"180°E 99", "ListLong1", 361, "ListLong2", 99, false, -180, -180.991f},
    {"89°S 99", "ListLat1", 179, "ListLat2", 99, true, -89, -89.991f},
    {"89°N 01", "ListLat1", 0, "ListLat2", 1, true, 89, 89.011f},
};

// Covers both zeros of each axis and the ends of the lists. The largest longitude is 180 + 0.99 +
// 0.001 = 180.991, beyond 180 and not wrapped.
TEST_F(Location, TheListsGiveThePlaceWithItsSign) {
    for (const TListCase& C : ListCases) {
        SCOPED_TRACE(C.Name);
        WriteSettings(StockholmLines);
        Start();
        // Sets PickFromMap first; without this movement the check that a list handler clears it
        // would pass for nothing.
        Form->mapMouseMove(10, 10);
        SelectRow(C.DegreeList, C.DegreeRow);
        EXPECT_FALSE(Form->PickFromMap()) << "a list handler clears it";
        SelectRow(C.HundredthsList, C.HundredthsRow);
        if (C.IsLatitude) {
            EXPECT_EQ(Form->LatDegrees(), C.Degrees);
            EXPECT_FLOAT_EQ(Cal()->Latitude(), C.Value);
            EXPECT_EQ(Form->Settings().Line(slLatitudeEntry), std::to_string(C.DegreeRow));
            EXPECT_EQ(Form->Settings().Line(slLatitudeHundredths), std::to_string(C.HundredthsRow));
        } else {
            EXPECT_EQ(Form->LongDegrees(), C.Degrees);
            EXPECT_FLOAT_EQ(Cal()->Longitude(), C.Value);
            EXPECT_EQ(Form->Settings().Line(slLongitudeEntry), std::to_string(C.DegreeRow));
            EXPECT_EQ(Form->Settings().Line(slLongitudeHundredths),
                      std::to_string(C.HundredthsRow));
        }
        // Drops the form so that the next case builds a new one from the settings file written for
        // it.
        Form.reset();
    }
}

// LatDegrees is 0 for both entries, so the hemisphere has to come from the row: 89 is 00°N and 90
// is 00°S. With hundredths 40 the calendar goes from 0.401 to -0.401.
TEST_F(Location, FromZeroNorthToZeroSouthTheSignTurnsAndLine0Moves) {
    WriteSettings({"89", "199", "1", "13", "0", "0", "0", "40", "5", "0", "0", "0"});
    Start();
    ASSERT_EQ(CurrentText("ListLat1"), QStringLiteral("00°N"));
    EXPECT_EQ(Form->LatDegrees(), 0);
    EXPECT_FLOAT_EQ(Cal()->Latitude(), 0.401f);
    SelectRow("ListLat1", 90);
    EXPECT_EQ(Form->LatDegrees(), 0);
    EXPECT_FLOAT_EQ(Cal()->Latitude(), -0.401f);
    EXPECT_EQ(Form->Settings().Line(slLatitudeEntry), "90");
}

TEST_F(Location, TheReadOutsInBothFormats) {
    WriteSettings(StockholmLines);
    Start();
    // The decimal text keeps two digits (05), while the minutes are written plain. Hundredths 33
    // show 20 minutes, as 1.67 x 20 = 33.4 rounds to 33, and 05 shows 3, as 1.67 x 3 = 5.01.
    EXPECT_EQ(Text("latlongdec"), QStringLiteral("59°N.33  18°E.05"));
    EXPECT_EQ(Text("latlongdeg"), QStringLiteral("59°N°20  18°E°3"));
    ClickMap(300, 179);
    EXPECT_EQ(Text("latlongdec"), QStringLiteral("89°S.33  120°E.05"));
    EXPECT_EQ(Text("latlongdeg"), QStringLiteral("89°S°20  120°E°3"));
    // The right-aligned read-out keeps its right edge while its text grows.
    EXPECT_EQ(Widget("latlongdeg")->geometry().right() + 1, 671);
    // This read-out is checked by its left corner, which stays put although the longitude text has
    // become longer.
    EXPECT_EQ(Widget("latlongdec")->pos(), QPoint(314, 415));
}

TEST_F(Location, AHundredthsChangeAloneRewritesTheFourLinesAndTheCalendar) {
    WriteSettings(StockholmLines);
    Start();
    // Spoils the four lines of the place. One change in one list must restore them all, which
    // shows that the handler writes them from the lists and not just its own line.
    for (int I : {0, 1, 7, 8}) Form->Settings().SetLine(I, "x");
    const QString SunRise = Text("soluppgang");
    SelectRow("ListLong2", 6);
    EXPECT_EQ(Form->Settings().Line(slLatitudeEntry), "30");
    EXPECT_EQ(Form->Settings().Line(slLongitudeEntry), "199");
    EXPECT_EQ(Form->Settings().Line(slLatitudeHundredths), "33");
    EXPECT_EQ(Form->Settings().Line(slLongitudeHundredths), "6");
    EXPECT_FLOAT_EQ(Cal()->Longitude(), -18.061f);
    // Far to the west the Sun rises at another universal time: the labels follow the place.
    SelectRow("ListLong1", 60);  // 120°W
    EXPECT_NE(Text("soluppgang"), SunRise);
}

// A row of a minute list and the row it selects in the hundredths list.
struct TMinuteCase {
    int Minute, Hundredths;
};

// Round(1.67 m), halves to even: 83.5 gives 84; every minute comes back unchanged.
const TMinuteCase MinuteCases[] = {{0, 0}, {1, 2}, {2, 3}, {30, 50}, {50, 84}, {59, 99}};

TEST_F(Location, MinutesSelectHundredthsAndComeBackUnchanged) {
    WriteSettings(StockholmLines);
    Start();
    Radio("Degrees, Minutes")->click();
    for (const TMinuteCase& C : MinuteCases) {
        SCOPED_TRACE(C.Minute);
        // Goes to another row first, because selecting the row that is already current is no
        // change and would not run the handler. Row 59 serves for minute 0, row 0 for the others.
        SelectRow("Listlatdeg", C.Minute == 0 ? 59 : 0);
        SelectRow("Listlatdeg", C.Minute);
        EXPECT_EQ(List("ListLat2")->currentRow(), C.Hundredths);
        EXPECT_EQ(List("Listlatdeg")->currentRow(), C.Minute);
        // The two blanks after the number belong to the check: without them minute 2 would also
        // match a text showing 20.
        EXPECT_TRUE(Text("latlongdeg").startsWith(QStringLiteral("59°N°%1  ").arg(C.Minute)))
            << Text("latlongdeg").toStdString();
        EXPECT_EQ(Form->Settings().Line(slLatitudeHundredths), std::to_string(C.Hundredths));

        SelectRow("Listlongdeg", C.Minute == 0 ? 59 : 0);
        SelectRow("Listlongdeg", C.Minute);
        EXPECT_EQ(List("ListLong2")->currentRow(), C.Hundredths);
        EXPECT_TRUE(Text("latlongdeg").endsWith(QStringLiteral("  18°E°%1").arg(C.Minute)));
    }
    // Hundredths 1, which no minute gives, shows minute 1; picking minute 1 gives 2.
    Radio("Decimal Degrees")->click();
    SelectRow("ListLat2", 1);
    EXPECT_EQ(List("Listlatdeg")->currentRow(), 1);
    Radio("Degrees, Minutes")->click();
    // Minute 1 is already current at this point, so the test leaves it before picking it again.
    SelectRow("Listlatdeg", 0);
    SelectRow("Listlatdeg", 1);
    // Choosing the minute replaces the finer value: 1.67 rounds to 2, so the hundredths do not go
    // back to 1.
    EXPECT_EQ(List("ListLat2")->currentRow(), 2);
}

TEST_F(Location, TheDisplayFormatChangesOnlyColoursListsAndLine11) {
    WriteSettings(StockholmLines);
    Start();
    const QColor White(255, 255, 255), Silver(192, 192, 192);
    EXPECT_TRUE(Radio("Decimal Degrees")->isChecked());
    EXPECT_EQ(Colour("latlongdec"), White);
    EXPECT_EQ(Colour("Labeldec"), White);
    EXPECT_EQ(Colour("latlongdeg"), Silver);
    EXPECT_EQ(Colour("Labeldeg"), Silver);
    EXPECT_TRUE(List("Listlatdeg")->isHidden());
    EXPECT_TRUE(List("Listlongdeg")->isHidden());
    // Taken before the switch; the later comparisons show that the format is a matter of display
    // and leaves the place alone.
    const std::vector<std::string> LinesBefore = Lines();
    const float Lat = Cal()->Latitude(), Long = Cal()->Longitude();
    const QString Dec = Text("latlongdec"), Deg = Text("latlongdeg");

    QRadioButton* Minutes = Radio("Degrees, Minutes");
    // A real click near the left edge, at half the height, where the button's indicator is. The
    // other switches in these tests use click(), which needs no position.
    QTest::mouseClick(Minutes, Qt::LeftButton, Qt::NoModifier, QPoint(6, Minutes->height() / 2));
    EXPECT_EQ(Form->RadioGroup1Index(), 1);
    EXPECT_EQ(Colour("latlongdeg"), White);
    EXPECT_EQ(Colour("Labeldeg"), White);
    EXPECT_EQ(Colour("latlongdec"), Silver);
    EXPECT_EQ(Colour("Labeldec"), Silver);
    EXPECT_FALSE(List("Listlatdeg")->isHidden());
    EXPECT_FALSE(List("Listlongdeg")->isHidden());
    std::vector<std::string> Expected = LinesBefore;
    Expected[11] = "1";
    EXPECT_EQ(Lines(), Expected);
    EXPECT_EQ(Cal()->Latitude(), Lat);
    EXPECT_EQ(Cal()->Longitude(), Long);
    EXPECT_EQ(Text("latlongdec"), Dec);
    EXPECT_EQ(Text("latlongdeg"), Deg);

    Radio("Decimal Degrees")->click();
    EXPECT_EQ(Form->RadioGroup1Index(), 0);
    EXPECT_EQ(Lines(), LinesBefore);
    EXPECT_TRUE(List("Listlatdeg")->isHidden());
    EXPECT_EQ(Colour("latlongdec"), White);
}

TEST_F(Location, TheCoordinateListsHoldTheirEntries) {
    Build();
    struct TEntry {
        const char* List;
        int Count, Row;
        const char* Text;
    };
    // Zero appears once per hemisphere, so the latitudes are two runs of 90 (0 to 89) and the
    // longitudes two runs of 181 (0 to 180). Degrees are padded to two digits, and 100 and above
    // take three.
    const TEntry Entries[] = {
        {"ListLat1", 180, 0, "89°N"},     {"ListLat1", 180, 89, "00°N"},
        {"ListLat1", 180, 90, "00°S"},    {"ListLat1", 180, 179, "89°S"},
        {"ListLong1", 362, 0, "180°W"},   {"ListLong1", 362, 171, "09°W"},
        {"ListLong1", 362, 180, "00°W"},  {"ListLong1", 362, 181, "00°E"},
        {"ListLong1", 362, 281, "100°E"}, {"ListLong1", 362, 361, "180°E"},
        {"ListLat2", 100, 5, "05"},       {"ListLong2", 100, 99, "99"},
        {"Listlatdeg", 60, 0, "00"},      {"Listlongdeg", 60, 59, "59"},
    };
    for (const TEntry& E : Entries) {
        QListWidget* L = List(E.List);
        // Stops at a wrong count, because item(E.Row) returns null beyond the end and the next
        // line uses it.
        ASSERT_EQ(L->count(), E.Count) << E.List;
        EXPECT_EQ(L->item(E.Row)->text(), QString::fromUtf8(E.Text)) << E.List << " " << E.Row;
        EXPECT_EQ(L->visualItemRect(L->item(0)).height(), 13) << E.List;
    }
    // Without a settings file the format is decimal degrees, so the minute lists exist with their
    // entries but stay hidden.
    EXPECT_TRUE(List("Listlatdeg")->isHidden());
    EXPECT_TRUE(List("Listlongdeg")->isHidden());
}
