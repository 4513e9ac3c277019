// SPDX-License-Identifier: GPL-3.0-or-later
// The sound forms of faults the window would otherwise have: the restart by the program's
// own path, a program that really ends (and only then), list indices that name no entry,
// a short settings file, and a window minimized without a notification area.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <limits>

#include "Dialogs.h"
#include "FormTestSupport.h"
#include "TimeText.h"
#include "TrayIcon.h"

using namespace FormTest;

namespace {

constexpr int StillRunning = 99;

// Runs Action from the event loop and returns the loop's exit code: 0 when the program
// quit, StillRunning when it was still running WaitMs later.
int RunLoop(const std::function<void()>& Action, int WaitMs) {
    QObject Context;
    QTimer::singleShot(0, &Context, Action);
    QTimer::singleShot(WaitMs, &Context, [] { QCoreApplication::exit(StillRunning); });
    return QCoreApplication::exec();
}

}  // namespace

class Mends : public TFormTest {};

TEST_F(Mends, TheRestartStartsTheProgramsOwnPathInTheSameFolderAndEnds) {
    Start();
    ClickBox("Checkfiske");  // an unsaved change
    const int Code = RunLoop([this] { Form->TimerstartaomTimer(); }, 10000);
    EXPECT_EQ(Code, 0) << "this instance ends";
    ASSERT_EQ(Launches.size(), 1u);
    const TLaunch& L = Launches[0];
    EXPECT_EQ(L.Program, QCoreApplication::applicationFilePath());
    EXPECT_EQ(L.Program, Form->OwnExecutable());
    EXPECT_TRUE(QFileInfo(L.Program).isAbsolute());
    EXPECT_TRUE(L.Arguments.isEmpty()) << "the start record's arguments, none here";
    EXPECT_TRUE(L.Directory.isEmpty() || QFileInfo(L.Directory) == QFileInfo(Dir.path()))
        << L.Directory.toStdString();
    EXPECT_EQ(QFileInfo(L.CurrentDirectory), QFileInfo(Dir.path()));
    EXPECT_TRUE(Form->RestartPending());
    EXPECT_FALSE(Form->isVisible());
    EXPECT_EQ(SettingsFileText(), "") << "the restart saves nothing";
}

TEST_F(Mends, AFailedRestartKeepsTheProgramRunning) {
    LaunchSucceeds = false;
    Start();
    const int Code = RunLoop([this] { Form->TimerstartaomTimer(); }, 500);
    EXPECT_EQ(Code, StillRunning) << "no silent exit";
    EXPECT_EQ(Launches.size(), 1u);
    EXPECT_TRUE(Form->isVisible());
}

TEST_F(Mends, ExitEndsTheProgramShownOrHidden) {
    struct TWay {
        const char* Name;
        bool Hidden;
        std::function<void(TForm1&)> Exit;
    };
    const TWay Ways[] = {
        {"the tray menu's Exit while hidden", true,
         [](TForm1& F) { F.TrayMoon()->PopupMenu()->actions().last()->trigger(); }},
        {"the EXIT picture button", false,
         [](TForm1& F) {
             QTest::mouseClick(F.findChild<QWidget*>(QStringLiteral("exitknapp")), Qt::LeftButton);
         }},
        {"the window's close button", false, [](TForm1& F) { F.close(); }},
    };
    for (const TWay& W : Ways) {
        SCOPED_TRACE(W.Name);
        Start();
        if (W.Hidden) Form->Button2Click();
        ASSERT_EQ(Form->isVisible(), !W.Hidden);
        EXPECT_EQ(RunLoop([&] { W.Exit(*Form); }, 10000), 0);
        EXPECT_FALSE(Form->isVisible());
        EXPECT_TRUE(Launches.empty()) << "no restart without the restart timer";
        Form.reset();
    }
}

TEST_F(Mends, AMessageBoxClosedWhileTheWindowIsHiddenDoesNotEndTheProgram) {
    bool RealBox = false;
    FormStart.ShowMessage = [&RealBox](const QString& Text) {
        if (RealBox) ::ShowMessage(Text);
    };
    Start();
    RealBox = true;  // the real box this time
    QString Title;
    QObject Context;
    QTimer Closer(&Context);
    QObject::connect(&Closer, &QTimer::timeout, &Context, [&] {
        for (QWidget* W : QApplication::topLevelWidgets())
            if (auto* Box = qobject_cast<QMessageBox*>(W); Box && Box->isVisible()) {
                Title = Box->windowTitle();
                Box->done(0);
            }
    });
    Closer.start(20);
    const int Code = RunLoop(
        [this] {
            Form->Button2Click();
            Form->ButtonSparaClick();  // "Settings saved", closed by the closer
        },
        1000);
    EXPECT_EQ(Code, StillRunning);
    EXPECT_EQ(Title, QStringLiteral("Selvane 3.3"));
    EXPECT_TRUE(Form->HiddenToTray());
}

struct TIndexCase {
    const char* Name;
    std::vector<std::pair<int, std::string>> Changes;
    const char *Lat1, *Long1;
    int Lat2, Long2;
    std::vector<std::string> LocationLines;  // lines 0, 1, 7, 8 after start-up
};

// Each index names the nearest entry of its list; the degrees and the lines follow it. The
// two hundredths lists reach opposite ends, so that each list is seen to take its own line.
const TIndexCase IndexCases[] = {
    {"the default \"-18\" of line 1", {}, "30°N", "180°W", 0, 0, {"59", "0", "0", "0"}},
    {"indices past the end, the longitude hundredths before it",
     {{slLatitudeEntry, "500"},
      {slLongitudeEntry, "400"},
      {slLatitudeHundredths, "150"},
      {slLongitudeHundredths, "-3"}},
     "89°S",
     "180°E",
     99,
     0,
     {"179", "361", "99", "0"}},
    {"negative indices, the longitude hundredths past the end",
     {{slLatitudeEntry, "-1"},
      {slLongitudeEntry, "-400"},
      {slLatitudeHundredths, "-3"},
      {slLongitudeHundredths, "100"}},
     "89°N",
     "180°W",
     0,
     99,
     {"0", "0", "0", "99"}},
};

TEST_F(Mends, AStoredIndexThatNamesNoEntrySelectsTheNearest) {
    for (const TIndexCase& C : IndexCases) {
        SCOPED_TRACE(C.Name);
        std::vector<std::string> L = DesignLines;
        for (const auto& [I, Text] : C.Changes) L[static_cast<std::size_t>(I)] = Text;
        WriteSettings(L);
        Start();
        EXPECT_EQ(CurrentText("ListLat1"), QString::fromUtf8(C.Lat1));
        EXPECT_EQ(CurrentText("ListLong1"), QString::fromUtf8(C.Long1));
        EXPECT_EQ(List("ListLat2")->currentRow(), C.Lat2);
        EXPECT_EQ(List("ListLong2")->currentRow(), C.Long2);
        const std::vector<std::string> Got = {Form->Settings().Line(slLatitudeEntry),
                                              Form->Settings().Line(slLongitudeEntry),
                                              Form->Settings().Line(slLatitudeHundredths),
                                              Form->Settings().Line(slLongitudeHundredths)};
        EXPECT_EQ(Got, C.LocationLines);
        EXPECT_LE(std::abs(Form->LatDegrees()), 89);
        EXPECT_LE(std::abs(Form->LongDegrees()), 180);
        EXPECT_LT(std::abs(Cal()->Latitude()), 90.0f) << "never a place past the pole";
        EXPECT_LT(std::abs(Cal()->Longitude()), 181.0f);
        EXPECT_FALSE(Text("latlongdec").contains(QStringLiteral("-----")));
        Form.reset();
    }
}

struct TZoneRowCase {
    const char* Name;
    std::vector<std::pair<int, std::string>> Changes;
    int Row;        // the zone list's row after start-up
    double Offset;  // TimeOffset after start-up
    const char* Line2;
};

// A stored zone row that names no entry selects the nearest one: in the recomputation that
// a box checked at start-up runs, and without a box at the end of start-up, which keeps
// line 2's offset as it does for a row in the list.
const TZoneRowCase ZoneRowCases[] = {
    {"past the end, summer time: +12 and the summer hour",
     {{slOffsetHours, "13"}, {slZoneRow, "99"}, {slSummerTime, "1"}},
     24,
     13.0,
     "13"},
    {"before the start, the half hour: -12 and the half hour",
     {{slOffsetHours, "-11"}, {slZoneRow, "-5"}, {slHalfHour, "0.5"}},
     0,
     -11.5,
     "-11"},
    {"past the end, no box: the row is the nearest, the offset line 2's",
     {{slOffsetHours, "5"}, {slZoneRow, "40"}},
     24,
     5.0,
     "5"},
};

TEST_F(Mends, AStoredZoneRowThatNamesNoEntrySelectsTheNearest) {
    for (const TZoneRowCase& C : ZoneRowCases) {
        SCOPED_TRACE(C.Name);
        std::vector<std::string> L = DesignLines;
        for (const auto& [I, Text] : C.Changes) L[static_cast<std::size_t>(I)] = Text;
        WriteSettings(L);
        Start();
        EXPECT_EQ(List("ListBox3")->currentRow(), C.Row);
        EXPECT_EQ(Form->TimeOffset(), C.Offset);
        EXPECT_EQ(Form->Settings().Line(slOffsetHours), C.Line2);
        Form.reset();
    }
}

TEST_F(Mends, PointerCoordinatesOutsideTheMapDuringAPressSelectTheNearestEntries) {
    WriteSettings({"30", "199", "1", "13", "0", "0", "0", "33", "5", "0", "0", "0"});
    Start();
    TImage* Map = Picture("map");
    // Pressed on the map, dragged far above and to the right of it (the map keeps the
    // pointer while the button is down), released back on it without a movement between.
    QTest::mousePress(Map, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QTest::mouseMove(Map, QPoint(400, -30));
    ASSERT_EQ(Form->LatDegrees(), 120);
    ASSERT_EQ(Form->LongDegrees(), -220);
    QTest::mouseRelease(Map, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_EQ(CurrentText("ListLat1"), QStringLiteral("89°N"));
    EXPECT_EQ(CurrentText("ListLong1"), QStringLiteral("180°E"));
    EXPECT_EQ(Form->LatDegrees(), 89);
    EXPECT_EQ(Form->LongDegrees(), -180);
    EXPECT_FLOAT_EQ(Cal()->Latitude(), 89.331f);
    EXPECT_FLOAT_EQ(Cal()->Longitude(), -180.051f);
    EXPECT_EQ(Form->Settings().Line(slLatitudeEntry), "0");
    EXPECT_EQ(Form->Settings().Line(slLongitudeEntry), "361");
}

TEST_F(Mends, AShortSettingsFileIsFilledWithTheDefaultsSoLaterChangesAreSaved) {
    WriteSettingsText("45\r\n200\r\n2\r\n14\r\n0");  // five lines, no final break
    Start();
    EXPECT_TRUE(Messages.empty());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"45", "200", "2", "14", "0", "0", "0", "0", "0",
                                                 "0", "0", "0"}));
    EXPECT_EQ(CurrentText("ListLat1"), QStringLiteral("44°N"));
    EXPECT_EQ(CurrentText("ListLong1"), QStringLiteral("19°E"));
    ClickBox("Checkfiske");
    QTest::mouseClick(Picture("changeknapp"), Qt::LeftButton);
    QTest::mouseClick(Picture("saveknapp"), Qt::LeftButton);
    EXPECT_EQ(MessageTexts(), std::vector<QString>{QStringLiteral("Settings saved")});
    QStringList Saved = QString::fromStdString(SettingsFileText()).split(QStringLiteral("\r\n"));
    if (!Saved.isEmpty() && Saved.back().isEmpty()) Saved.removeLast();
    EXPECT_EQ(Saved, (QStringList{"45", "200", "2", "14", "0", "1", "0", "0", "0", "1", "0", "0"}));
    Form.reset();
    Build();
    EXPECT_TRUE(Box("Checkfiske")->isChecked()) << "line 5 reached the file";
    EXPECT_EQ(Cal()->StartOfWeek(), dowMonday) << "line 9 reached the file";
    EXPECT_EQ(Form->Settings().Count(), 12);
}

TEST_F(Mends, RestoredFromTheTaskbarWithoutANotificationAreaTheWindowStaysRestored) {
    TrayHost = false;
    Start(At(2000, 1, 10));
    Form->Button2Click();
    EXPECT_TRUE(Form->isMinimized()) << "without a notification area hiding minimizes";
    EXPECT_TRUE(Form->isVisible()) << "and keeps the taskbar entry";
    // The user restores it from the taskbar.
    Form->setWindowState(Form->windowState() & ~Qt::WindowMinimized);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Form->HiddenToTray());
    ClickDay(21);
    for (int Tick = 0; Tick < 40 && Timer("Timer1")->Enabled(); ++Tick) Form->Timer1Timer();
    EXPECT_FALSE(Timer("Timer1")->Enabled());
    EXPECT_FALSE(Form->isMinimized()) << "the animation's end leaves it restored";
    EXPECT_TRUE(Form->isVisible());
}

// The times of the labels: the locale's long format without its zone field, and "-" for a
// value that is no number, so that no value can stop a handler.
TEST(TimeText, NonFiniteValuesGiveADash) {
    EXPECT_EQ(TimeText(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("-"));
    EXPECT_EQ(TimeText(std::numeric_limits<double>::infinity()), QStringLiteral("-"));
    EXPECT_EQ(TimeText(-std::numeric_limits<double>::infinity()), QStringLiteral("-"));
    // The C locale of these tests: "HH:mm:ss t" without its zone.
    EXPECT_EQ(TimeText(36526.75), QStringLiteral("18:00:00"));
    EXPECT_EQ(TimeText(DateUtils::EncodeTime(4, 32, 13, 0)), QStringLiteral("04:32:13"));
}

TEST(TimeText, TheZoneFieldIsDroppedWhereverTheFormatHasIt) {
    // Long formats of Qt 6.4's locales: C, en_US, my_MM, zh_HK, ca_ES, nds_DE, zh_TW, be_BY.
    const std::pair<const char*, const char*> Formats[] = {
        {"HH:mm:ss t", "HH:mm:ss"},
        {"h:mm:ss AP t", "h:mm:ss AP"},
        {"t HH:mm:ss", "HH:mm:ss"},
        {"t APh:mm:ss", "APh:mm:ss"},
        {"H:mm:ss (t)", "H:mm:ss"},
        {"'Klock' H.mm:ss (t)", "'Klock' H.mm:ss"},
        {"Bh:mm:ss [t]", "Bh:mm:ss"},
        {"HH:mm:ss, t", "HH:mm:ss"},
        {"'kl'. HH:mm:ss tttt", "'kl'. HH:mm:ss"},
        {"H 'h' mm 'min' ss 's'", "H 'h' mm 'min' ss 's'"},
        // Only ASCII blanks and commas go with the field: a no-break space stays.
        {"HH t\u00a0mm, ss", "HH \u00a0mm, ss"},
        {"HH,\t[t]\n mm", "HH mm"},
    };
    for (const auto& [Format, Expected] : Formats)
        EXPECT_EQ(WithoutTimeZone(QString::fromUtf8(Format)), QString::fromUtf8(Expected))
            << Format;
}

// The settings live in the start record's folder, whatever the current directory: the load
// reads that folder's file and SAVE SETTINGS writes there, leaving the current directory's
// own file alone.
TEST_F(Mends, TheSettingsLiveInTheStartRecordsFolderNotTheCurrentDirectory) {
    QTemporaryDir Elsewhere;
    ASSERT_TRUE(Elsewhere.isValid());
    const QString Path = QDir(Elsewhere.path()).filePath(QStringLiteral("svpref.ini"));
    const std::string Stored = "30\r\n199\r\n2\r\n13\r\n1\r\n0\r\n0\r\n33\r\n05\r\n1\r\n0\r\n0\r\n";
    {
        QFile File(Path);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Stored.data(), static_cast<qint64>(Stored.size()));
    }
    WriteSettings(DesignLines);  // the current directory's file, which must not count
    FormStart.SettingsFolder = Elsewhere.path();
    Start();
    EXPECT_TRUE(Messages.empty()) << "the folder's file loads";
    EXPECT_EQ(Lines().at(0), "30");
    EXPECT_EQ(Lines().at(1), "199");

    ClickBox("Checkfiske");
    Form->ButtonSparaClick();
    EXPECT_EQ(MessageTexts(), std::vector<QString>{QStringLiteral("Settings saved")});
    QFile Saved(Path);
    ASSERT_TRUE(Saved.open(QIODevice::ReadOnly));
    // The fish-day line set; the place's lines as the start-up writes them from the lists.
    EXPECT_EQ(Saved.readAll().toStdString(),
              "30\r\n199\r\n2\r\n13\r\n1\r\n1\r\n0\r\n33\r\n5\r\n1\r\n0\r\n0\r\n");
    std::string Design;
    for (const std::string& L : DesignLines) Design += L + "\r\n";
    EXPECT_EQ(SettingsFileText(), Design) << "the current directory's file stays as it was";
}
