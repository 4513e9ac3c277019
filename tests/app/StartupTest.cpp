// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the window and its controls, the settings load with its message box, the lists
// and boxes set from the lines, the two-stage time offset and the first tick of Timer4.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QRegularExpression>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "AssetIcons.h"
#include "FormTestSupport.h"
#include "TrayIcon.h"
#include "UrlLabel.h"

using namespace FormTest;

namespace {

const QString LoadError = QStringLiteral("An error occurred while loading preferences");

QImage IconImage(const QIcon& Icon) { return Icon.pixmap(16, 16).toImage(); }

}  // namespace

class Startup : public TFormTest {};

// A file that is there but cannot be read (a folder in its place) is told before the
// window, and the window starts with the design defaults.
TEST_F(Startup, AnUnreadableFileShowsTheBoxBeforeTheWindowAndStartsWithTheDefaults) {
    ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("svpref.ini")));
    Build();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Text, LoadError);
    EXPECT_FALSE(Messages[0].WindowShown) << "the box comes before the window";
    EXPECT_FALSE(Messages[0].Timer1On) << "no animation runs behind the box";
    EXPECT_FALSE(Messages[0].Timer4On) << "no start-up tick can come while the box is open";

    // Line 0 "59" selects 30°N; line 3 "12" the UTC entry, while TimeOffset is line 2 "1"
    // plus line 4 "0": the two disagree until the user touches a time-zone control.
    EXPECT_EQ(List("ListLat1")->currentRow(), 59);
    EXPECT_EQ(CurrentText("ListLat1"), QStringLiteral("30°N"));
    EXPECT_EQ(List("ListBox3")->currentRow(), 12);
    EXPECT_EQ(CurrentText("ListBox3"),
              QStringLiteral("0   UTC, Britain, Ireland, Portugal, Western Africa "));
    EXPECT_DOUBLE_EQ(Form->TimeOffset(), 1.0);
    EXPECT_EQ(Form->Settings().Line(slOffsetHours), "1");
    for (const char* Name : {"Checksommar", "Checkfiske", "Check05", "CheckStart"})
        EXPECT_FALSE(Box(Name)->isChecked()) << Name;
    EXPECT_EQ(Cal()->StartOfWeek(), dowSunday);
    EXPECT_EQ(Form->RadioGroup1Index(), 0);

    // The first phase display selected today's year and month and set slot 27 for
    // 1 January 2000 (the lunar model's slot of that day).
    EXPECT_EQ(CurrentText("ListBox1"), QStringLiteral("2000"));
    EXPECT_EQ(CurrentText("ListBox2"), QStringLiteral("1"));
    EXPECT_EQ(Form->PhaseIndex(), 27);
    EXPECT_EQ(Form->ShownIndex(), 1);
    EXPECT_TRUE(ShownPhasePictures().empty()) << "no picture before the first animation tick";

    EXPECT_FALSE(Form->StartupDone());
    EXPECT_FALSE(Form->HiddenToTray());
    EXPECT_FALSE(Form->MinimizePending());
    EXPECT_FALSE(Form->RestartPending());
    EXPECT_FALSE(Form->PickFromMap());
    EXPECT_TRUE(Timer("Timer1")->Enabled());
    EXPECT_TRUE(Timer("Timer4")->Enabled());
    EXPECT_EQ(Timer("Timer4")->Interval(), 1000);

    Show();
    EXPECT_TRUE(Form->isVisible());
    Form->Timer4Timer();
    EXPECT_TRUE(Form->StartupDone());
    EXPECT_EQ(Messages.size(), 1u);
}

// Rows of tzdata's zone.tab (2025b) for the zones of the first-start cases.
const std::string ZoneRows =
    "# tzdb timezone descriptions\n"
    "SE\t+5920+01803\tEurope/Stockholm\n"
    "US\t+404251-0740023\tAmerica/New_York\tEastern (most areas)\n"
    "CA\t+4734-05243\tAmerica/St_Johns\tNewfoundland; Labrador (southeast)\n"
    "AR\t-3436-05827\tAmerica/Argentina/Buenos_Aires\tBuenos Aires (BA, CF)\n"
    "NZ\t-3652+17446\tPacific/Auckland\tmost of New Zealand\n";
// And links of tzdata.zi: the old names by which Windows names two of those zones (its
// system zone is read as the ids the Unicode consortium's table of Windows zones gives).
const std::string ZoneLinks =
    "L America/Argentina/Buenos_Aires America/Buenos_Aires\n"
    "L Asia/Kolkata Asia/Calcutta\n";

struct TFirstStartCase {
    const char* Zone;
    TDateTime Now;
    const char *Lat1, *Long1;  // the whole-degree entries
    int Lat2, Long2;           // the hundredths
    int ZoneRow;
    bool Summer, Half;
    double Offset;
    const char* Source;
};

// The place: the nearest entries of the zone's row (hundredths the nearest 36"). The zone
// controls: summer time when the zone keeps daylight time then, the zone and half hour
// nearest to the rest of its offset. No row: Greenwich, 51°N.48 00°E.00.
const TFirstStartCase FirstStartCases[] = {
    {"Europe/Stockholm", At(2000, 1, 1), "59°N", "18°E", 33, 5, 13, false, false, 1.0,
     "59°20' N 18°03' E, +1 in winter"},
    {"Europe/Stockholm", At(2004, 6, 21), "59°N", "18°E", 33, 5, 13, true, false, 2.0,
     "+2 with daylight time in June"},
    {"America/New_York", At(2026, 12, 21), "40°N", "74°W", 71, 1, 7, false, false, -5.0,
     "40°42'51\" N 74°00'23\" W, -5"},
    {"America/St_Johns", At(2000, 1, 1), "47°N", "52°W", 57, 72, 8, false, true, -3.5,
     "47°34' N 52°43' W, -3:30: zone -4 and the half hour"},
    {"America/Buenos_Aires", At(2020, 1, 1), "34°S", "58°W", 60, 45, 9, false, false, -3.0,
     "34°36' S 58°27' W by the link to America/Argentina/Buenos_Aires, -3 (no daylight time "
     "since 2009)"},
    {"Pacific/Auckland", At(2000, 1, 1), "36°S", "174°E", 87, 77, 24, true, false, 13.0,
     "36°52' S 174°46' E, +13 with daylight time in January"},
    {"Etc/UTC", At(2000, 1, 1), "51°N", "00°E", 48, 0, 12, false, false, 0.0,
     "no row: Greenwich at 0"},
    {"Asia/Calcutta", At(2000, 1, 1), "51°N", "00°E", 48, 0, 17, false, true, 5.5,
     "a link to a zone without a row in the table: Greenwich at +5:30"},
};

// Without a file nothing failed: no box. The place and zone come from the system's time
// zone, the lines hold what the controls show, as their handlers would have written it,
// and nothing is written until SAVE SETTINGS.
TEST_F(Startup, AFirstStartIsQuietAndTakesPlaceAndZoneFromTheSystemsTimeZone) {
    WriteZoneTab(ZoneRows);
    WriteZoneLinks(ZoneLinks);
    for (const TFirstStartCase& C : FirstStartCases) {
        SCOPED_TRACE(C.Source);
        ZoneId = C.Zone;
        Start(C.Now);
        EXPECT_TRUE(Messages.empty()) << "no box on a first start";
        EXPECT_EQ(CurrentText("ListLat1"), QString::fromUtf8(C.Lat1));
        EXPECT_EQ(CurrentText("ListLong1"), QString::fromUtf8(C.Long1));
        EXPECT_EQ(List("ListLat2")->currentRow(), C.Lat2);
        EXPECT_EQ(List("ListLong2")->currentRow(), C.Long2);
        EXPECT_EQ(List("ListBox3")->currentRow(), C.ZoneRow);
        EXPECT_EQ(Box("Checksommar")->isChecked(), C.Summer);
        EXPECT_EQ(Box("Check05")->isChecked(), C.Half);
        EXPECT_DOUBLE_EQ(Form->TimeOffset(), C.Offset);

        // The lines as the controls' handlers hold them.
        const std::vector<std::string> Held = Lines();
        ASSERT_EQ(Held.size(), 12u);
        EXPECT_EQ(Held[slLatitudeEntry], std::to_string(List("ListLat1")->currentRow()));
        EXPECT_EQ(Held[slLongitudeEntry], std::to_string(List("ListLong1")->currentRow()));
        EXPECT_EQ(Held[slLatitudeHundredths], std::to_string(C.Lat2));
        EXPECT_EQ(Held[slLongitudeHundredths], std::to_string(C.Long2));
        EXPECT_EQ(Held[slOffsetHours], std::to_string(static_cast<int>(std::trunc(C.Offset))));
        EXPECT_EQ(Held[slZoneRow], std::to_string(C.ZoneRow));
        EXPECT_EQ(Held[slSummerTime], C.Summer ? "1" : "0");
        EXPECT_EQ(Held[slHalfHour], C.Half ? "0.5" : "0");
        for (TSettingsLine L : {slFishDays, slWeekStart, slStartMinimized, slCoordinateFormat})
            EXPECT_EQ(Held[L], "0") << "line " << L;
        EXPECT_EQ(SettingsFileText(), "") << "start-up writes no file";

        QTest::mouseClick(Picture("saveknapp"), Qt::LeftButton);
        EXPECT_EQ(MessageTexts(), std::vector<QString>{QStringLiteral("Settings saved")});
        std::string Saved;
        for (const std::string& L : Held) Saved += L + "\r\n";
        EXPECT_EQ(SettingsFileText(), Saved) << "SAVE SETTINGS writes what is held";
        QFile::remove(QDir(Dir.path()).filePath(QStringLiteral("svpref.ini")));
        Messages.clear();
        Form.reset();
    }
}

TEST_F(Startup, TheStoredSettingsSelectTheListsBoxesWeekStartAndFormat) {
    WriteSettings({"30", "199", "3", "14", "1", "1", "0", "33", "5", "1", "0", "1"});
    Build();
    EXPECT_TRUE(Messages.empty());
    EXPECT_EQ(CurrentText("ListLat1"), QStringLiteral("59°N"));
    EXPECT_EQ(CurrentText("ListLong1"), QStringLiteral("18°E"));
    EXPECT_EQ(List("ListLat2")->currentRow(), 33);
    EXPECT_EQ(List("ListLong2")->currentRow(), 5);
    EXPECT_EQ(List("ListBox3")->currentRow(), 14);
    EXPECT_TRUE(Box("Checksommar")->isChecked());
    EXPECT_TRUE(Box("Checkfiske")->isChecked());
    EXPECT_FALSE(Box("Check05")->isChecked());
    EXPECT_FALSE(Box("CheckStart")->isChecked());
    EXPECT_EQ(Cal()->StartOfWeek(), dowMonday);
    EXPECT_EQ(Form->RadioGroup1Index(), 1);
    EXPECT_FALSE(List("Listlatdeg")->isHidden());
    EXPECT_FALSE(List("Listlongdeg")->isHidden());

    // The stored place reaches the calendar: 59°N + 0.33 + 0.001, 18°E + 0.05 + 0.001.
    EXPECT_EQ(Form->LatDegrees(), 59);
    EXPECT_EQ(Form->LongDegrees(), -18);
    EXPECT_FLOAT_EQ(Cal()->Latitude(), 59.331f);
    EXPECT_FLOAT_EQ(Cal()->Longitude(), -18.051f);
    EXPECT_EQ(Text("latlongdec"), QStringLiteral("59°N.33  18°E.05"));
    EXPECT_EQ(Text("latlongdeg"), QStringLiteral("59°N°20  18°E°3"));
    EXPECT_DOUBLE_EQ(Form->TimeOffset(), 3.0);
    // Every line read back as it was (the location lines rewritten with the same indices).
    EXPECT_EQ(Lines(), (std::vector<std::string>{"30", "199", "3", "14", "1", "1", "0", "33", "5",
                                                 "1", "0", "1"}));
}

struct TOffsetCase {
    const char* Name;
    std::vector<std::pair<int, std::string>> Changes;  // lines other than the defaults
    double Offset;                                     // TimeOffset after start-up
    bool Summer, Half;                                 // the boxes after start-up
    const char* Line2;                                 // line 2 after start-up
    double OffsetAtZone13;                             // after the user picks "+1" in the zone list
};

// From the two-stage rule: TimeOffset = line 2 + line 4, then recomputed (zone + summer +
// half) exactly when a box becomes checked; a later recomputation adds the half hour for
// any line 6 other than "0".
const TOffsetCase OffsetCases[] = {
    {"summer time stored: zone +2, line 2 holding zone + summer",
     {{slOffsetHours, "3"}, {slZoneRow, "14"}, {slSummerTime, "1"}},
     3.0,
     true,
     false,
     "3",
     2.0},
    {"both boxes off: line 2 kept although line 3 names another zone",
     {{slOffsetHours, "5"}, {slZoneRow, "12"}},
     5.0,
     false,
     false,
     "5",
     1.0},
    {"half hour stored: zone -4 gives -3.5",
     {{slOffsetHours, "-3"}, {slZoneRow, "8"}, {slHalfHour, "0.5"}},
     -3.5,
     false,
     true,
     "-3",
     1.5},
    {"line 6 \"1\": the box stays off, yet the recomputation adds the half hour",
     {{slOffsetHours, "0"}, {slZoneRow, "12"}, {slHalfHour, "1"}},
     0.0,
     false,
     false,
     "0",
     1.5},
    {"both stored: zone +5 with summer and half hour",
     {{slOffsetHours, "6"}, {slZoneRow, "17"}, {slSummerTime, "1"}, {slHalfHour, "0.5"}},
     6.5,
     true,
     true,
     "6",
     2.5},
};

TEST_F(Startup, TheTimeOffsetIsSetInTwoStages) {
    for (const TOffsetCase& C : OffsetCases) {
        SCOPED_TRACE(C.Name);
        std::vector<std::string> L = DesignLines;
        for (const auto& [Index, Value] : C.Changes) L[static_cast<std::size_t>(Index)] = Value;
        WriteSettings(L);
        Build();
        EXPECT_DOUBLE_EQ(Form->TimeOffset(), C.Offset);
        EXPECT_EQ(Box("Checksommar")->isChecked(), C.Summer);
        EXPECT_EQ(Box("Check05")->isChecked(), C.Half);
        EXPECT_EQ(Form->Settings().Line(slOffsetHours), C.Line2);
        SelectRow("ListBox3", 13);
        EXPECT_DOUBLE_EQ(Form->TimeOffset(), C.OffsetAtZone13);
        Form.reset();
    }
}

TEST_F(Startup, StartMinimizedHidesTheWindowOnTheFirstTickWithTodaysIcon) {
    WriteSettings(LinesWith({{slStartMinimized, "1"}}));
    Build();
    EXPECT_TRUE(Box("CheckStart")->isChecked());
    EXPECT_TRUE(Form->MinimizePending());
    EXPECT_FALSE(Timer("Timer1")->Enabled()) << "the animation waits for the tick";
    Show();
    EXPECT_TRUE(Form->isVisible()) << "shown first, for about a second";

    Form->Timer4Timer();
    EXPECT_FALSE(Form->MinimizePending());
    EXPECT_TRUE(Form->HiddenToTray());
    EXPECT_TRUE(Form->StartupDone());
    EXPECT_FALSE(Form->isVisible());
    EXPECT_TRUE(Timer("Timer1")->Enabled());

    TTrayIcon* Tray = Form->TrayMoon();
    EXPECT_TRUE(Tray->IconVisible());
    // What the Moon is doing at noon of 1 January 2000 at the design place (30 N 180 W) and
    // offset (+1): the day's 27 %, the new moon of 6 January 18:13 UT, and the Moon down
    // until its rise at 15:36:59 as the window's Moon Rise shows it.
    EXPECT_EQ(Tray->Tip(), QStringLiteral("Selvane \u2014 waning crescent, 27 %\n"
                                          "New moon in 5 days: Thu 6 Jan, 19:13\n"
                                          "Moon down, rises 15:37"));
    EXPECT_EQ(Form->PhaseIndex(), 27);
    EXPECT_EQ(IconImage(Tray->Icon()), IconImage(Form->PhaseIcon(27)))
        << "the icon shows today's phase";

    // The animation's end hides the application once more: the window stays hidden.
    for (int Tick = 0; Tick < 40 && Form->ShownIndex() != Form->PhaseIndex(); ++Tick)
        Form->Timer1Timer();
    Form->Timer1Timer();
    EXPECT_EQ(Form->ShownIndex(), 27);
    EXPECT_FALSE(Timer("Timer1")->Enabled());
    EXPECT_FALSE(Form->isVisible());
}

TEST_F(Startup, TheFirstPhaseDisplaySetsTheTrayIconAndTheFirstTickFinishesStartUp) {
    Build(At(2000, 1, 21));
    // 21 January 2000 is slot 17, whose icon is TrayIcon13's (the full moon).
    EXPECT_EQ(Form->PhaseIndex(), 17);
    EXPECT_EQ(IconImage(Form->TrayMoon()->Icon()),
              IconImage(SelvaneAssets::IconSet(QStringLiteral("TrayIcon13"))));
    Show();
    Form->Timer4Timer();
    EXPECT_TRUE(Form->StartupDone());
    EXPECT_TRUE(Form->isVisible()) << "no start-minimized: the tick does not hide";
    EXPECT_FALSE(Form->HiddenToTray());
    EXPECT_TRUE(Timer("Timer1")->Enabled());
    // Every time label holds a time "HH:mm:ss" or "-" after the start-up.
    for (const char* Name :
         {"uppgang", "hogstupp", "nedgang", "soluppgang", "solhogstupp", "solnedgang"}) {
        const QString T = Text(Name);
        EXPECT_TRUE(
            T == QStringLiteral("-") ||
            QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(T).hasMatch())
            << Name << " = " << T.toStdString();
    }
    EXPECT_TRUE(Text("ManFasVarde").endsWith(QStringLiteral("%")));
    EXPECT_TRUE(Text("mandistans").endsWith(QStringLiteral(" km")));
}

TEST_F(Startup, TheWindowIsFixedAt800By480WithTitleIconAndCloseButtonOnly) {
    Build();
    EXPECT_TRUE(Form->windowIcon().isNull()) << "the icon is no part of the first frame";
    Show();
    QCoreApplication::processEvents();  // what follows the first frame
    EXPECT_EQ(Form->size(), QSize(800, 480));
    EXPECT_EQ(Form->minimumSize(), QSize(800, 480));
    EXPECT_EQ(Form->maximumSize(), QSize(800, 480));
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Selvane 3.3"));
    const Qt::WindowFlags Flags = Form->windowFlags();
    EXPECT_TRUE(Flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(Flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(Flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(Form->windowIcon().pixmap(32, 32).toImage(),
              SelvaneAssets::IconSet(QStringLiteral("Traymoon")).pixmap(32, 32).toImage());
    // Centred with its frame, as a window is centred on the screen; on a screen narrower
    // than the frame (the offscreen screen is 800 wide, the frame 804) the platform keeps
    // its left edge on the screen.
    const QRect Screen = Form->screen()->availableGeometry();
    const QRect Frame = Form->frameGeometry();
    QRect Centred = Frame;
    Centred.moveCenter(Screen.center());
    const int WantedLeft = std::max(Centred.left(), Screen.left());
    const int WantedTop = std::max(Centred.top(), Screen.top());
    EXPECT_LE(std::abs(Frame.left() - WantedLeft), 1) << "frame left " << Frame.left();
    EXPECT_LE(std::abs(Frame.top() - WantedTop), 1) << "frame top " << Frame.top();
}

struct TPlaceCase {
    const char* Name;
    QRect Geometry;  // in the coordinates of the control's parent
};

// Positions and sizes as laid out for the window (children of Panel1, PanelHelp and
// Panelmap in their panel's coordinates).
const TPlaceCase PlaceCases[] = {
    {"Image29", {0, 0, 800, 480}},
    {"Panel1", {0, 0, 310, 310}},
    {"Image1", {5, 5, 300, 300}},
    {"Image24", {5, 5, 300, 300}},
    {"Image25", {5, 8, 300, 300}},
    {"Image28", {5, 2, 300, 300}},
    {"PanelHelp", {2, 3, 307, 305}},
    {"newimg", {8, 311, 30, 30}},
    {"firstimg", {8, 351, 30, 30}},
    {"fullimg", {8, 391, 30, 30}},
    {"lastimg", {8, 431, 30, 30}},
    {"ListBox1", {311, 104, 50, 129}},
    {"ListBox2", {363, 104, 41, 129}},
    {"VXCalendar", {406, 104, 265, 129}},
    {"Checkfiske", {518, 214, 153, 19}},
    {"Imagestrack2", {699, 281, 10, 7}},
    {"Imagedstrack", {699, 313, 10, 7}},
    {"exitimg", {690, 16, 99, 16}},
    {"exitknapp", {688, 15, 105, 19}},
    {"hideknapp", {688, 44, 105, 19}},
    {"saveknapp", {688, 72, 105, 20}},
    {"changeimg", {690, 101, 98, 18}},
    {"changeknapp", {688, 100, 105, 20}},
    {"helpknapp", {688, 129, 105, 20}},
    {"CheckStart", {516, 88, 156, 14}},
    {"Panelmap", {311, 235, 360, 180}},
    {"map", {0, 0, 360, 180}},
    {"ListLat1", {179, 310, 73, 52}},
    {"ListLong1", {179, 362, 73, 52}},
    {"ListLat2", {253, 310, 56, 52}},
    {"ListLong2", {253, 362, 56, 52}},
    {"Listlatdeg", {253, 310, 56, 52}},
    {"Listlongdeg", {253, 362, 56, 52}},
    {"RadioGroup1", {176, 415, 133, 59}},
    {"Check05", {388, 8, 110, 14}},
    {"Checksommar", {516, 8, 100, 14}},
    {"ListBox3", {310, 24, 360, 61}},
};

TEST_F(Startup, ControlsStandWhereTheWindowIsLaidOut) {
    Build();
    for (const TPlaceCase& C : PlaceCases)
        EXPECT_EQ(Widget(C.Name)->geometry(), C.Geometry) << C.Name;
    // Labels size themselves; their top left corner is fixed.
    const std::pair<const char*, QPoint> LabelCorners[] = {
        {"Label5", {40, 320}},      {"newmoon", {114, 320}},     {"Label8", {40, 440}},
        {"lastq", {114, 440}},      {"Label1", {311, 87}},       {"Label2", {363, 87}},
        {"Label4", {409, 87}},      {"Label11", {698, 169}},     {"uppgang", {698, 182}},
        {"Label19", {698, 265}},    {"ManFasVarde", {711, 278}}, {"mandistans", {711, 310}},
        {"Label18", {698, 406}},    {"solnedgang", {698, 419}},  {"Label17", {313, 7}},
        {"latlongdec", {314, 415}}, {"Labeldec", {314, 432}},    {"Label9", {2, 294}},
    };
    for (const auto& [Name, Corner] : LabelCorners) EXPECT_EQ(Widget(Name)->pos(), Corner) << Name;
    // Right-aligned read-outs keep their right edge at 671.
    for (const char* Name : {"latlongdeg", "Labeldeg"})
        EXPECT_EQ(Widget(Name)->geometry().right() + 1, 671) << Name;
    // No push button is visible; the hot areas stand for them.
    for (const char* Name :
         {"Button1", "Button2", "Button3", "ButtonSpara", "Buttonweek", "ButtonHelpknapp"}) {
        const auto* W = Form->findChild<QWidget*>(QString::fromLatin1(Name));
        EXPECT_TRUE(!W || W->isHidden()) << Name;
    }
}

// With the window's face (a metric-compatible substitute of "MS Sans Serif"), no caption is
// cut by its control or runs into its neighbour.
TEST_F(Startup, CaptionsFitTheirControlsAndLeaveTheirNeighboursFree) {
    Build();
    Show();
    // The substitute the layout is measured with (Debian's fonts-liberation2).
    EXPECT_EQ(QFontInfo(Label("Label11")->font()).family(), QStringLiteral("Liberation Sans"));
    for (const char* Name : {"Checkfiske", "CheckStart", "Check05", "Checksommar"}) {
        QCheckBox* B = Box(Name);
        EXPECT_LE(B->sizeHint().width(), B->width())
            << Name << " \"" << B->text().toStdString() << "\" is cut";
    }
    // Left label, the control or label to its right on the same row.
    const std::pair<const char*, const char*> Rows[] = {
        {"Label5", "newmoon"},    {"Label6", "firstq"},       {"Label7", "fullmoon"},
        {"Label8", "lastq"},      {"Label1", "Label2"},       {"Label2", "Label4"},
        {"Label17", "Check05"},   {"Check05", "Checksommar"}, {"Label3", "Label15"},
        {"Label15", "UrlLabel2"}, {"Labeldec", "Labeldeg"},   {"latlongdec", "latlongdeg"},
    };
    for (const auto& [Left, Right] : Rows) {
        const QRect L = Widget(Left)->geometry(), R = Widget(Right)->geometry();
        EXPECT_LT(L.right(), R.left()) << Left << " runs into " << Right;
    }
    // The right column and the bottom line end inside the window.
    for (const char* Name : {"Label11", "Label14", "Label13", "Label19", "Label22", "Label16",
                             "Label21", "Label18", "uppgang", "mandistans", "UrlLabel2"})
        EXPECT_LE(Widget(Name)->geometry().right(), 799) << Name;
    QWidget* Group = Widget("RadioGroup1");
    for (QWidget* Item : Group->findChildren<QWidget*>()) {
        if (!Item->inherits("QRadioButton")) continue;
        EXPECT_LE(Item->geometry().x() + Item->sizeHint().width(), Group->width())
            << Item->objectName().toStdString();
    }
}

// The about lines: the program's name, the map credit linking to its source, and no link
// that the build did not configure.
TEST_F(Startup, TheAboutLinesNameTheProgramAndCreditTheMap) {
    Build();
    EXPECT_EQ(Text("Label10"), QStringLiteral("Selvane 3.3"));
    auto* Map = Child<TUrlLabel>("UrlLabel2");
    EXPECT_EQ(Map->text(), QStringLiteral("Natural Earth"));
    EXPECT_EQ(Map->URL(), QStringLiteral("https://www.naturalearthdata.com/"));
    EXPECT_FALSE(Map->isHidden());
    EXPECT_EQ(Map->FontColor(), QColor(255, 255, 0));
    EXPECT_TRUE(Map->font().underline());
    for (const char* Name : {"UrlLabel1", "UrlLabel3"}) {
        auto* Link = Child<TUrlLabel>(Name);
        EXPECT_EQ(Link->isHidden(), Link->URL().isEmpty()) << Name << " without a target is hidden";
    }
    // Without a home page or an address the line states the licence, and ends before the
    // map credit.
    if (Child<TUrlLabel>("UrlLabel1")->URL().isEmpty() &&
        Child<TUrlLabel>("UrlLabel3")->URL().isEmpty()) {
        EXPECT_TRUE(Text("Label3").startsWith(QStringLiteral("GPL-3.0-or-later")))
            << Text("Label3").toStdString();
        EXPECT_LT(Child<QLabel>("Label3")->geometry().right(), Child<QLabel>("Label15")->x());
    }
}

struct TCaptionCase {
    const char* Name;
    const char* Text;
    bool Bold;
    QRgb Colour;
};

const TCaptionCase CaptionCases[] = {
    {"Label1", "Year:", true, 0xffffffff},
    {"Label2", "Month:", true, 0xffffffff},
    {"Label4", "Day:", true, 0xffffffff},
    {"Label5", "New Moon:", true, 0xffffffff},
    {"Label6", "First Quarter:", true, 0xffffffff},
    {"Label7", "Full Moon:", true, 0xffffffff},
    {"Label8", "Last Quarter:", true, 0xffffffff},
    {"Label9", "+/- 1 day", false, 0xffffffff},
    {"Label11", "Moon Rise:", true, 0xffffffff},
    {"Label14", "Moon Transit:", true, 0xffffffff},
    {"Label13", "Moon Set:", true, 0xffffffff},
    {"Label19", "Moon Phase:", true, 0xffffffff},
    {"Label22", "Moon Distance:", true, 0xffffffff},
    {"Label16", "Sun Rise:", true, 0xff000000},
    {"Label21", "Sun Transit:", true, 0xff000000},
    {"Label18", "Sun Set:", true, 0xff000000},
    {"soluppgang", nullptr, true, 0xff000000},
    {"uppgang", nullptr, true, 0xffffffff},
    {"Label17", "Time Zone:", true, 0xffffffff},
    {"Labeldec", "Decimal Degrees", true, 0xffffffff},
    {"Labeldeg", "Degrees, Minutes", true, 0xffc0c0c0},
};

TEST_F(Startup, StaticCaptionsReadAsDesigned) {
    Build();
    for (const TCaptionCase& C : CaptionCases) {
        SCOPED_TRACE(C.Name);
        QLabel* L = Label(C.Name);
        if (C.Text) {
            EXPECT_EQ(L->text(), QString::fromUtf8(C.Text));
        }
        EXPECT_EQ(L->font().bold(), C.Bold);
        EXPECT_EQ(L->font().pixelSize(), 11);
        EXPECT_EQ(L->palette().color(QPalette::WindowText).rgba(), C.Colour);
    }
    EXPECT_EQ(Box("Checkfiske")->text(), QStringLiteral("Show Good Fish Days"));
    EXPECT_EQ(Box("CheckStart")->text(), QStringLiteral("Start Program Minimized"));
    EXPECT_EQ(Child<QGroupBox>("RadioGroup1")->title(), QStringLiteral("Show Lat. / Long."));
}

// The pictures of the first frame are there once the window is built (they are decoded
// while it is built), each the compiled picture of its name; a picture that starts hidden
// (a hover look, a cross-hair line) is read when it is first shown or asked for.
TEST_F(Startup, TheBuiltWindowHoldsThePicturesOfItsControls) {
    Build();
    const char* Shown[] = {"Image29", "map",     "newimg",   "firstimg",  "fullimg",
                           "lastimg", "exitimg", "hideimg",  "saveimg",   "changeimg",
                           "Helpimg", "prick",   "Imagelat", "Imagelong", "Imagestrack2"};
    const char* Hidden[] = {"exitimg2", "hideimg2", "helpimg2", "vansterhoger1", "uppner2"};
    const auto Expected = [](const char* Name) {
        return QPixmap::fromImage(SelvaneAssets::DecodePicture(QString::fromLatin1(Name)))
            .toImage();
    };
    for (const char* Name : Shown) {
        SCOPED_TRACE(Name);
        ASSERT_FALSE(Picture(Name)->Picture().isNull());
        EXPECT_EQ(Picture(Name)->Picture().toImage(), Expected(Name));
    }
    for (const char* Name : Hidden) {
        SCOPED_TRACE(Name);
        EXPECT_TRUE(Picture(Name)->isHidden());
        EXPECT_EQ(Picture(Name)->Picture().toImage(), Expected(Name));
    }
}
