// SPDX-License-Identifier: GPL-3.0-or-later
// The window and its static controls, the create handler FormCreate, the start-up duties of
// the first tick of Timer4, and saving the settings.

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QStringList>

#include "FormControls.h"
#include "Guarded.h"
#include "Image.h"
#include "MainForm.h"
#include "SettingsPlace.h"
#include "StartSettings.h"
#include "Timer.h"
#include "UrlLabel.h"
#include "VXCal.h"

// The about line's links, set when the program is built; an empty one is not shown.
#ifndef SELVANE_HOMEPAGE_URL
#define SELVANE_HOMEPAGE_URL ""
#endif
#ifndef SELVANE_CONTACT_EMAIL
#define SELVANE_CONTACT_EMAIL ""
#endif

using namespace FormControls;

namespace {

const QString ProgramTitle = QStringLiteral("Selvane 3.3");

QStringList NumberEntries(int First, int Last) {
    QStringList Entries;
    Entries.reserve(Last - First + 1);
    for (int N = First; N <= Last; ++N) Entries << QString::number(N);
    return Entries;
}

// A hyperlink label as the form has them: yellow, underlined, the window's face, over the
// background, sized to its caption.
TUrlLabel* MakeLink(QWidget* Parent, const char* Name, int X, int Y, const QString& Caption,
                    const QString& Target) {
    auto* Link = new TUrlLabel(Parent);
    Link->setObjectName(QString::fromLatin1(Name));
    QFont Font = UiFont();
    Font.setUnderline(true);
    Link->setFont(Font);
    Link->SetFontColor(QColor(255, 255, 0));
    Link->setAutoFillBackground(false);
    Link->setAttribute(Qt::WA_TranslucentBackground);
    Link->setTextFormat(Qt::PlainText);
    Link->setContentsMargins(0, 0, 0, 0);
    Link->move(X, Y);
    Link->SetURL(Target);
    Link->setText(Caption);
    Link->adjustSize();
    if (Caption.isEmpty()) Link->hide();
    return Link;
}

// The line under the program's name. With a home page or an e-mail address configured it
// names them ("Web:", "Mail:") in front of their links (at 372 and 494); without either it is
// a credit for the astronomy.
QString AboutLine(const QString& HomePage, const QString& Mail) {
    constexpr int Left = 314, MailLink = 494;
    if (HomePage.isEmpty() && Mail.isEmpty())
        return QStringLiteral("GPL-3.0-or-later \u00b7 astronomy after J. Meeus (1991)");
    QString Line = HomePage.isEmpty() ? QString() : QStringLiteral("Web:");
    if (Mail.isEmpty()) return Line;
    const QFontMetrics Metrics(UiFont());
    const QString MailPrefix = QStringLiteral("Mail:");
    // Blanks move the prefix up to a few pixels before its link.
    const int Room = MailLink - Left - 3;
    while (Metrics.horizontalAdvance(Line + QLatin1Char(' ') + MailPrefix) <= Room)
        Line += QLatin1Char(' ');
    return Line + MailPrefix;
}

}  // namespace

void TForm1::CreateWindowFrame() {
    setObjectName(QStringLiteral("Form1"));
    // A fixed single border with the close button only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(800, 480);
    setWindowTitle(ProgramTitle);
    setFont(UiFont());
    Image29 = MakePicture(this, "Image29", QRect(0, 0, 800, 480), QStringLiteral("Image29"), true);
}

void TForm1::CreatePhaseGroup() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 310, 310);
    QPalette Black = Panel1->palette();
    Black.setColor(QPalette::Window, Qt::black);
    Panel1->setPalette(Black);
    Panel1->setAutoFillBackground(true);
    for (int K = 1; K <= 28; ++K) {
        // Image25 and Image28 stand 3 pixels lower and higher; their pictures make up for it.
        // Each reads its picture, named as the control, when it is first shown.
        const int Top = K == 25 ? 8 : K == 28 ? 2 : 5;
        const QByteArray Name = QStringLiteral("Image%1").arg(K).toLatin1();
        Images[static_cast<std::size_t>(K)] =
            MakePicture(Panel1, Name.constData(), QRect(5, Top, 300, 300), QString());
    }
    Label9 = MakeLabel(Panel1, "Label9", 2, 294, QStringLiteral("+/- 1 day"), false);
}

void TForm1::CreatePrincipalPhaseGroup() {
    struct TRow {
        QLabel** Caption;
        const char* CaptionName;
        const char* CaptionText;
        QLabel** Value;
        const char* ValueName;
        TImage** Icon;
        const char* IconName;
        int Top;
    };
    const TRow Rows[] = {
        {&Label5, "Label5", "New Moon:", &newmoon, "newmoon", &newimg, "newimg", 320},
        {&Label6, "Label6", "First Quarter:", &firstq, "firstq", &firstimg, "firstimg", 360},
        {&Label7, "Label7", "Full Moon:", &fullmoon, "fullmoon", &fullimg, "fullimg", 400},
        {&Label8, "Label8", "Last Quarter:", &lastq, "lastq", &lastimg, "lastimg", 440},
    };
    for (const TRow& Row : Rows) {
        *Row.Caption =
            MakeLabel(this, Row.CaptionName, 40, Row.Top, QString::fromLatin1(Row.CaptionText));
        // The design caption is the label's own name, until the first phase display.
        *Row.Value =
            MakeLabel(this, Row.ValueName, 114, Row.Top, QString::fromLatin1(Row.ValueName));
        *Row.Icon = MakePicture(this, Row.IconName, QRect(8, Row.Top - 9, 30, 30),
                                QString::fromLatin1(Row.IconName));
    }
}

void TForm1::CreateDateGroup() {
    Label1 = MakeLabel(this, "Label1", 311, 87, QStringLiteral("Year:"));
    Label2 = MakeLabel(this, "Label2", 363, 87, QStringLiteral("Month:"));
    Label4 = MakeLabel(this, "Label4", 409, 87, QStringLiteral("Day:"));
    ListBox1 = MakeList(this, "ListBox1", QRect(311, 104, 50, 129), NumberEntries(1600, 2999));
    ListBox2 = MakeList(this, "ListBox2", QRect(363, 104, 41, 129), NumberEntries(1, 12));

    // The calendar's settings in the order the form applies them, its events after them.
    // The Moon and Sun data of the places the settings pass through (-1/-1, 150/-1) are
    // never read and cost several milliseconds each: the astronomy option is held back
    // until after the last write, and then computes the place the settings end at once.
    VXCalendar = new TVXCalendar(this);
    VXCalendar->setObjectName(QStringLiteral("VXCalendar"));
    const TCalendarOptions Options{coAutoDeleteMarks, coCalcAstroData, coGridLines,
                                   coFrameSelection,  coShowMarks,     coUseCurrentDate};
    const auto WithoutAstronomy = [](TCalendarOptions Set) {
        Set.Exclude(coCalcAstroData);
        return Set;
    };
    VXCalendar->SetCalendarOptions(WithoutAstronomy(VXCalendar->CalendarOptions()));
    VXCalendar->setGeometry(406, 104, 265, 129);
    VXCalendar->BackgroundColors().Marked = clLime;
    VXCalendar->TextColors().Marked = clGray;
    VXCalendar->SetGermanState(gsNone);
    VXCalendar->SetCalendarOptions(WithoutAstronomy(Options));
    VXCalendar->SetDrawStyle(cdsColorGrid);
    VXCalendar->SetLatitude(150);
    VXCalendar->SetLongitude(150);
    VXCalendar->SetSaturdayAsSunday(false);
    VXCalendar->SetStartOfWeek(dowSunday);
    VXCalendar->SetCalendarOptions(Options);
    VXCalendar->OnChange = [this](QObject*) {
        ::Guarded([this] {
            CalendarChange();
            DescribeMoonPicture();
        });
    };
    VXCalendar->OnClick = [this](QObject*) { Guarded(&TForm1::Button1Click); };

    Checkfiske = MakeCheckBox(this, "Checkfiske", QRect(518, 214, 153, 19),
                              QStringLiteral("Show Good Fish Days"));

    ConnectDateLists();
    QObject::connect(Checkfiske, &QCheckBox::toggled, this,
                     [this] { Guarded(&TForm1::CheckfiskeClick); });
}

void TForm1::CreateDataGroup() {
    struct TRow {
        QLabel** Caption;
        const char* CaptionName;
        const char* CaptionText;
        int CaptionTop;
        QLabel** Value;
        const char* ValueName;
        int ValueLeft;
        bool Sun;  // the sun rows lie on the light part of the background: black text
    };
    const TRow Rows[] = {
        {&Label11, "Label11", "Moon Rise:", 169, &uppgang, "uppgang", 698, false},
        {&Label14, "Label14", "Moon Transit:", 201, &hogstupp, "hogstupp", 698, false},
        {&Label13, "Label13", "Moon Set:", 233, &nedgang, "nedgang", 698, false},
        {&Label19, "Label19", "Moon Phase:", 265, &ManFasVarde, "ManFasVarde", 711, false},
        {&Label22, "Label22", "Moon Distance:", 297, &mandistans, "mandistans", 711, false},
        {&Label16, "Label16", "Sun Rise:", 343, &soluppgang, "soluppgang", 698, true},
        {&Label21, "Label21", "Sun Transit:", 374, &solhogstupp, "solhogstupp", 698, true},
        {&Label18, "Label18", "Sun Set:", 406, &solnedgang, "solnedgang", 698, true},
    };
    for (const TRow& Row : Rows) {
        const QColor Color = Row.Sun ? QColor(Qt::black) : QColor(Qt::white);
        *Row.Caption = MakeLabel(this, Row.CaptionName, 698, Row.CaptionTop,
                                 QString::fromLatin1(Row.CaptionText), true, Color);
        *Row.Value = MakeLabel(this, Row.ValueName, Row.ValueLeft, Row.CaptionTop + 13,
                               QStringLiteral("1-"), true, Color);
    }
}

void TForm1::CreateOptions() {
    CheckStart = MakeCheckBox(this, "CheckStart", QRect(516, 88, 156, 14),
                              QStringLiteral("Start Program Minimized"));
    QObject::connect(CheckStart, &QCheckBox::toggled, this,
                     [this] { Guarded(&TForm1::CheckStartClick); });
}

void TForm1::CreateAboutGroup() {
    const QString HomePage = QString::fromUtf8(SELVANE_HOMEPAGE_URL).trimmed();
    const QString Mail = QString::fromUtf8(SELVANE_CONTACT_EMAIL).trimmed();
    Label10 = MakeLabel(this, "Label10", 314, 448, ProgramTitle);
    Label3 = MakeLabel(this, "Label3", 314, 461, AboutLine(HomePage, Mail), false);
    Label15 = MakeLabel(this, "Label15", 678, 454, QStringLiteral("Map:"), false);
    // A link's caption is its target without "mailto:".
    UrlLabel1 = MakeLink(this, "UrlLabel1", 372, 461, HomePage, HomePage);
    UrlLabel2 = MakeLink(this, "UrlLabel2", 711, 454, QStringLiteral("Natural Earth"),
                         QStringLiteral("https://www.naturalearthdata.com/"));
    UrlLabel3 = MakeLink(this, "UrlLabel3", 494, 461, Mail,
                         Mail.isEmpty() ? QString() : QStringLiteral("mailto:") + Mail);
}

void TForm1::CreateTimers() {
    struct TDesign {
        TTimer** Timer;
        const char* Name;
        int Interval;
        bool Enabled;
        void (TForm1::*Handler)();
    };
    const TDesign Designs[] = {
        {&Timer1, "Timer1", 100, false, &TForm1::Timer1Timer},
        {&Timer3, "Timer3", 10000, true, &TForm1::Timer3Timer},
        {&Timer4, "Timer4", 1000, false, &TForm1::Timer4Timer},
        {&Timer5, "Timer5", 300, true, &TForm1::Timer5Timer},
        {&Timerstartaom, "Timerstartaom", RestartIntervalMs, true, &TForm1::TimerstartaomTimer},
    };
    for (const TDesign& Design : Designs) {
        auto* Timer = new TTimer(this);
        Timer->setObjectName(QString::fromLatin1(Design.Name));
        Timer->SetEnabled(Design.Enabled);
        Timer->SetInterval(Design.Interval);
        const auto Handler = Design.Handler;
        Timer->OnTimer = [this, Handler](QObject*) { Guarded(Handler); };
        *Design.Timer = Timer;
    }
}

void TForm1::FormCreate() {
    RestartPending_ = false;
    PickFromMap_ = false;
    StartupDone_ = false;
    MinimizePending_ = false;

    // Timer1 and Timer4 are still off here, so the box's own event loop runs neither the
    // animation nor the start-up tick.
    // No file is a first start, which takes its place and zone from the system's and says
    // nothing; only a file that is there and cannot be read is reported.
    if (StartSettings::Load(Settings_, SettingsFilePath()) == lrUnreadable)
        ShowMessage(QStringLiteral("An error occurred while loading preferences"));

    SelectRow(ListLat1, Settings_.IntLine(slLatitudeEntry));
    SelectRow(ListLong1, Settings_.IntLine(slLongitudeEntry));
    SelectRow(ListLat2, Settings_.IntLine(slLatitudeHundredths));
    SelectRow(ListLong2, Settings_.IntLine(slLongitudeHundredths));

    // Provisional: line 2 already holds a stored summer hour, so this counts it twice until
    // the summer box's handler recomputes the offset from the zone list.
    TimeOffset_ = SettingsPlace::ProvisionalOffset(Settings_);
    SelectRow(ListBox3, Settings_.IntLine(slZoneRow));

    // Checking a box runs its handler, as a user's click would.
    Checksommar->setChecked(Settings_.SummerTime());
    Checkfiske->setChecked(Settings_.FishDays());
    Check05->setChecked(Settings_.HalfHourBox());
    // Without a box checked no recomputation has given the zone list a row for a stored
    // index that names none; the nearest is selected, and the offset stays line 2's.
    if (ListBox3->currentRow() < 0) SelectRow(ListBox3, SettingsPlace::ZoneRowOf(Settings_));
    if (Settings_.StartMinimized()) {
        CheckStart->setChecked(true);
        MinimizePending_ = true;
    }

    VXCalendar->SetStartOfWeek(Settings_.WeekStartsOnSunday() ? dowSunday : dowMonday);
    HiddenToTray_ = false;

    for (int Slot = 1; Slot <= 31; ++Slot)
        PhaseImages_[static_cast<std::size_t>(Slot)] =
            Images[static_cast<std::size_t>(PictureOfSlot(Slot))];
    ShownIndex_ = 1;
    HideSlotPictures();

    // Each of the rest runs whatever the one before it met: without the last step the
    // start-up tick never comes.
    Guarded(&TForm1::Button1Click);
    Guarded(&TForm1::ListLat1Click);
    if (Settings_.DegreesAndMinutes()) {
        ::Guarded([this] { SetRadioGroup1Index(1); });
    }
    Timer4->SetEnabled(true);
}

void TForm1::Timer4Timer() {
    AfterFirstFrame();
    BlinkMarker();
    if (MinimizePending_) {
        MinimizePending_ = false;
        Timer1->SetEnabled(true);
        Button2Click();
    }
    if (!StartupDone_) {
        StartupDone_ = true;
        CalendarChange();
        DescribeMoonPicture();
        StartMoonNow();
    }
    // Hidden during the start-up tick itself: the blink pauses only now that the tick's
    // duties are done.
    if (VisualTimersPaused_) Timer4->SetEnabled(false);
}

QString TForm1::SettingsFilePath() const { return StartSettings::FilePath(SettingsFolder_); }

void TForm1::ButtonSparaClick() {
    ShowMessage(StartSettings::Save(Settings_, SettingsFilePath())
                    ? QStringLiteral("Settings saved")
                    : QStringLiteral("An error occurred during saving settings"));
}
