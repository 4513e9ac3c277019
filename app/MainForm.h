// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TForm1: the program's one window. It owns every control, the six timers, the tray icon
// with its 28 phase icons, the settings lines and the form state shared by its handlers.
// Constructing it runs the whole creation of the form: the controls with their design
// settings and then FormCreate (the tray icon's Loaded() follows the first frame or comes
// with the start-up tick, AfterFirstFrame), so a built form is the started
// program (shown or not).
//
// Handlers are public and named as the controls and events they serve; they are grouped
// in files by those controls:
//   MainForm.cpp          the constructor, the getters, the window's own events
//   MainFormStartup.cpp   the window and its static controls, FormCreate, the start-up tick
//   MainFormMonthView.cpp phase display, animation, calendar, year, month and fish-day lists
//   MainFormTray.cpp      tray icon and menu, hiding and showing, the four-hour restart
//   MainFormButtons.cpp   the picture buttons and the help panel
//   MainFormLocation.cpp  the world map, the marker and the coordinate lists
//   MainFormTimeZone.cpp  the zone list and the summer-time and half-hour boxes

#include <QIcon>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "DayFigures.h"
#include "FormStart.h"
#include "LocalDay.h"
#include "LunarPhase.h"
#include "MonthInstants.h"
#include "ReminderFile.h"
#include "Settings.h"

class QButtonGroup;
class QCheckBox;
class QCloseEvent;
class QGroupBox;
class QHideEvent;
class QLabel;
class QListWidget;
class QMenu;
class QAction;
class QShowEvent;
class QTimer;
class TImage;
class TMapMarker;
class TTimer;
class TTrayIcon;
class TUrlLabel;
class TVXCalendar;

class TForm1 : public QWidget {
public:
    // The interval of the restart timer, four hours (RestartInterval.cpp); a test program
    // of the build may link its own shorter one instead.
    static const int RestartIntervalMs;

    // Start: the settings folder, the restart's arguments and the seams to the desktop.
    explicit TForm1(const TFormStart& Start = {}, QWidget* Parent = nullptr);
    ~TForm1() override;

    // ---- form state (read by tests) ----
    int PhaseIndex() const { return PhaseIndex_; }
    int ShownIndex() const { return ShownIndex_; }
    double TimeOffset() const { return TimeOffset_; }
    std::uint16_t SelDay() const { return SelDay_; }
    std::uint16_t SelMonth() const { return SelMonth_; }
    std::uint16_t SelYear() const { return SelYear_; }
    const LunarPhase::TPhaseDate& PhaseDate() const { return PhaseDate_; }
    bool StartupDone() const { return StartupDone_; }
    bool HiddenToTray() const { return HiddenToTray_; }
    bool MinimizePending() const { return MinimizePending_; }
    bool RestartPending() const { return RestartPending_; }
    int LatDegrees() const { return LatDegrees_; }
    int LongDegrees() const { return LongDegrees_; }
    bool PickFromMap() const { return PickFromMap_; }
    // The twelve settings lines (the form's Memospara).
    TSettings& Settings() { return Settings_; }
    const TSettings& Settings() const { return Settings_; }
    TVXCalendar* Calendar() const { return VXCalendar; }
    TTrayIcon* TrayMoon() const { return Traymoon; }
    // The picture of phase slot 1..31.
    TImage* PhaseImage(int Slot) const { return PhaseImages_[Slot]; }
    // The icon that belongs to phase slot 1..31 (the icon table of the tray).
    QIcon PhaseIcon(int Slot) const;
    // The path the four-hour restart starts: this program's own executable, taken at
    // start-up.
    const QString& OwnExecutable() const { return OwnExecutable_; }

    // Runs a handler at the boundary of a Qt event (a click, a list change, a timer tick)
    // through the one guard of Guarded.h.
    void Guarded(void (TForm1::*Handler)());

    // ---- start-up (MainFormStartup.cpp) ----
    void FormCreate();
    void Timer4Timer();  // the marker blink, then the start-up duties of the first tick

    // ---- month view (MainFormMonthView.cpp) ----
    void Button1Click();  // the phase display
    void Timer1Timer();
    void CalendarChange();
    void ListBox1Click();
    void ListBox2Click();
    void CheckfiskeClick();

    // ---- settings (MainFormStartup.cpp) ----
    void ButtonSparaClick();
    // svpref.ini in the settings folder, loaded by FormCreate and written by the save.
    QString SettingsFilePath() const;

    // ---- tray presence and restart (MainFormTray.cpp) ----
    void UpdateTrayIcon();  // the icon of PhaseIndex, removed and added again
    void Button2Click();    // hide to the notification area
    void Open1Click();
    void Close1Click();
    void Button3Click();
    void CheckStartClick();
    void TimerstartaomTimer();
    void FormClose();

    // ---- the Moon now: the tray tip and the phase reminders (MainFormMoonNow.cpp) ----
    // The tip and the reminders are checked against the wall clock at the next change of
    // the tip or the next reminder due, and at least once a minute, so that a suspend or a
    // change of the clock is found again.
    void StartMoonNow();
    void MoonNowTick();
    void RemindersClick();  // the dialog, from the tray menu and Ctrl+R
    // The longest wait between two checks.
    static constexpr int MoonNowCheckMs = 60000;
    const ReminderFile::TState& Reminders() const { return Reminders_; }
    int RemindersSent() const { return RemindersSent_; }  // by this window

    // ---- picture buttons and help (MainFormButtons.cpp) ----
    void exitknappClick();
    void hideknappClick();
    void saveknappClick();
    void changeknappClick();
    void helpknappClick();
    void exitknappMouseMove();
    void hideknappMouseMove();
    void saveknappMouseMove();
    void changeknappMouseMove();
    void helpknappMouseMove();
    void exitknappMouseDown();
    void hideknappMouseDown();
    void saveknappMouseDown();
    void changeknappMouseDown();
    void helpknappMouseDown();
    void exitknappMouseUp();
    void hideknappMouseUp();
    void saveknappMouseUp();
    void changeknappMouseUp();
    void helpknappMouseUp();
    void Timer5Timer();
    void ButtonweekClick();
    void ButtonHelpknappClick();

    // ---- map and coordinate lists (MainFormLocation.cpp) ----
    void mapMouseMove(int X, int Y);
    void mapClick();
    void Timer3Timer();
    void BlinkMarker();  // the blink part of Timer4Timer
    void TimerprickrorligTimer();
    void ListLat1Click();
    void ListLong1Click();
    void ListLat2Click();
    void ListLong2Click();
    void ListlatdegClick();
    void ListlongdegClick();
    void RadioGroup1Click();
    // The map by keyboard (MainFormKeyboard.cpp): an arrow key moves the point by a degree
    // (ten with Shift); true when the key was one of them. Leaving the map without Enter
    // puts the marker back on the chosen place.
    bool mapKeyDown(int Key, Qt::KeyboardModifiers Shift);
    void mapExit();
    // Selects item Index of RadioGroup1 from code (under a signal blocker) and runs
    // RadioGroup1Click, as a form's item write with its handler does.
    void SetRadioGroup1Index(int Index);
    int RadioGroup1Index() const;

    // ---- time zone (MainFormTimeZone.cpp) ----
    void ListBox3Click();
    void ChecksommarClick();
    void Check05Click();

    // The window's icon and the tray icon's end of loading, after the first frame
    // (MainForm.cpp).
    void AfterFirstFrame();

protected:
    void closeEvent(QCloseEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    // ---- builders, in stacking order (MainFormStartup.cpp unless noted); each connects
    // its controls' user events to their handlers after their design settings ----
    void CreateWindowFrame();  // size, title, icon, background Image29
    void CreatePhaseGroup();   // Panel1, the 28 pictures, Label9
    void CreateHelpPanel();    // PanelHelp, hidden (MainFormButtons.cpp)
    void FillHelpPanel();      // its seventeen lines, when it is first shown
    void CreatePrincipalPhaseGroup();
    void CreateDateGroup();        // ListBox1, ListBox2, VXCalendar, Checkfiske
    void CreateDataGroup();        // the Moon and Sun read-outs
    void CreatePictureButtons();   // the five buttons and the two marks (MainFormButtons.cpp)
    void CreateOptions();          // CheckStart
    void CreateAboutGroup();       // Label10, Label3, Label15 and the three links
    void CreateMapGroup();         // Panelmap and its children (MainFormLocation.cpp)
    void CreateCoordinateGroup();  // the coordinate lists and read-outs (MainFormLocation.cpp)
    void CreateTimeZoneGroup();    // (MainFormTimeZone.cpp)
    void CreateTray();             // Traymoon, the icon holders, PopupMenu1 (MainFormTray.cpp)
    void CreateTimers();
    void CreateKeyboardAccess();     // tab order, shortcuts, focus marks (MainFormKeyboard.cpp)
    void CreateScreenReaderNames();  // (MainFormScreenReaders.cpp)
    // What screen readers say of the Moon picture ("Waxing gibbous, 85 % lit"), and the
    // news that it changed.
    QString MoonPictureText() const;
    void DescribeMoonPicture();

    // Visual timers (marker blink, hover) pause while the window is hidden.
    void PauseVisualTimers();
    void ResumeVisualTimers();
    // Places the marker and its arrow pieces for LatDegrees and LongDegrees (map click
    // step 3) and puts the pieces back against it.
    void PlaceMarker();
    // The steps of mapClick after the degrees: the pointer's place into the whole-degree
    // lists, the four list positions into their settings lines, the place to the calendar,
    // the two read-outs of the place (and what screen readers say of the map).
    void SelectPointedPlace();
    void RecordPlaceLines();
    void HandPlaceToCalendar();
    void ShowPlaceReadOuts();
    void DescribeChosenPlace();
    // The six time labels from the calendar.
    void ShowRiseTransitSet();
    // The dark hours of the selected day's night as the sun rows' tooltip
    // (MainFormDarkHours.cpp): marked out of date by every day shown, computed when a tip
    // of the rows is asked for, so that a day change costs nothing for it.
    void ShowDarkHours();
    DayModel::TEventCache DarkHoursCache_;
    bool DarkHoursStale_ = true;
    QObject* DarkHoursTipFilter_ = nullptr;
    void UpdateTrayTip(TDateTime LocalNow);
    void SendDueReminder(TDateTime LocalNow);
    QTimer* MoonNowTimer_ = nullptr;
    // The tray tip's events and instants; its instants serve the phase tips too, so that the
    // months both ask for (the present one, while it is shown) are computed once.
    DayModel::TDayCaches MoonNowCaches_;
    TDateTime TipChangesAt_ = 0;  // local; the tip is made again from then on
    DayModel::TPlace TipPlace_;
    double TipOffset_ = 0;
    ReminderFile::TState Reminders_;
    int RemindersSent_ = 0;
    // The year and month lists run their handlers on every click and keyboard change.
    void ConnectDateLists();
    // Selects the calendar's year and month in the lists when the calendar moved there.
    void SelectCalendarMonthInLists();
    bool ListsWritingDate_ = false;  // the year or month list is writing the calendar's date

    // ---- form state ----
    std::array<TImage*, 32> PhaseImages_{};  // slots 1..31
    int PhaseIndex_ = 0;
    int ShownIndex_ = 0;
    double TimeOffset_ = 0;
    std::uint16_t SelDay_ = 0, SelMonth_ = 0, SelYear_ = 0;
    LunarPhase::TPhaseDate PhaseDate_{0, 0, 0};
    bool StartupDone_ = false;
    bool HiddenToTray_ = false;
    bool MinimizePending_ = false;
    bool RestartPending_ = false;
    int LatDegrees_ = 0;
    int LongDegrees_ = 0;
    bool PickFromMap_ = false;
    // The point the arrow keys moved over the map, not yet applied.
    bool MapKeyMoved_ = false;
    int MapKeyX_ = 0, MapKeyY_ = 0;
    TSettings Settings_;
    // The folder of the settings file; empty: the current directory.
    QString SettingsFolder_;
    QString OwnExecutable_;

    // ---- controls (named as in the form; each carries its name as objectName) ----
    TImage* Image29 = nullptr;
    QWidget* Panel1 = nullptr;
    std::array<TImage*, 29> Images{};  // Image1 .. Image28
    QLabel* Label9 = nullptr;
    QWidget* PanelHelp = nullptr;

    QLabel *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
    QLabel *newmoon = nullptr, *firstq = nullptr, *fullmoon = nullptr, *lastq = nullptr;
    TImage *newimg = nullptr, *firstimg = nullptr, *fullimg = nullptr, *lastimg = nullptr;

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label4 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QListWidget* ListBox2 = nullptr;
    TVXCalendar* VXCalendar = nullptr;
    QCheckBox* Checkfiske = nullptr;

    QLabel *Label11 = nullptr, *Label14 = nullptr, *Label13 = nullptr, *Label19 = nullptr,
           *Label22 = nullptr, *Label16 = nullptr, *Label21 = nullptr, *Label18 = nullptr;
    QLabel *uppgang = nullptr, *hogstupp = nullptr, *nedgang = nullptr, *ManFasVarde = nullptr,
           *mandistans = nullptr, *soluppgang = nullptr, *solhogstupp = nullptr,
           *solnedgang = nullptr;
    TImage *Imagestrack2 = nullptr, *Imagedstrack = nullptr;

    TImage *exitimg = nullptr, *exitimg2 = nullptr, *exitknapp = nullptr;
    TImage *hideimg = nullptr, *hideimg2 = nullptr, *hideknapp = nullptr;
    TImage *saveimg = nullptr, *saveimg2 = nullptr, *saveknapp = nullptr;
    TImage *changeimg = nullptr, *changeimg2 = nullptr, *changeknapp = nullptr;
    TImage *Helpimg = nullptr, *helpimg2 = nullptr, *helpknapp = nullptr;

    QCheckBox* CheckStart = nullptr;

    QLabel *Label10 = nullptr, *Label3 = nullptr, *Label15 = nullptr;
    TUrlLabel *UrlLabel1 = nullptr, *UrlLabel2 = nullptr, *UrlLabel3 = nullptr;

    QWidget* Panelmap = nullptr;
    TImage* map = nullptr;
    QLabel* latlongmap = nullptr;
    // prick, its bars prickvanst, prickhoger, prickupp, prickner and the cross-hair lines
    // vansterhoger1, vansterhoger2, uppner1, uppner2, with the bars' Timerprickrorlig.
    TMapMarker* Marker = nullptr;

    TImage *Imagelat = nullptr, *Imagelong = nullptr;
    QListWidget *ListLat1 = nullptr, *ListLat2 = nullptr, *ListLong1 = nullptr,
                *ListLong2 = nullptr, *Listlatdeg = nullptr, *Listlongdeg = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QButtonGroup* RadioGroup1Items = nullptr;
    QLabel *latlongdec = nullptr, *latlongdeg = nullptr, *Labeldec = nullptr, *Labeldeg = nullptr;

    QLabel* Label17 = nullptr;
    QListWidget* ListBox3 = nullptr;
    QCheckBox *Checksommar = nullptr, *Check05 = nullptr;

    TTrayIcon* Traymoon = nullptr;
    std::array<QIcon, 29> TrayIcons{};  // the holders TrayIcon1 .. TrayIcon28
    QMenu* PopupMenu1 = nullptr;
    QAction *Open1 = nullptr, *Reminders1 = nullptr, *N1 = nullptr, *Close1 = nullptr;

    TTimer *Timer1 = nullptr, *Timer3 = nullptr, *Timer4 = nullptr, *Timer5 = nullptr,
           *Timerprickrorlig = nullptr, *Timerstartaom = nullptr;

    // ---- buttons, location, time zone ----
    // Selects, from code and without running its handler, the entry of List nearest to
    // Index: the first entry for an index before the list, the last for one past it. A
    // stored or computed index that names no entry so still leaves the list a selection.
    static void SelectNearestRow(QListWidget* List, int Index);
    // Gives each coordinate list that has no current row the entry nearest to the index
    // its settings line holds (lines 0, 1, 7, 8).
    void SelectStoredCoordinates();
    // LatDegrees and LongDegrees from the entries selected in ListLat1 and ListLong1.
    void TakeDegreesFromLists();

    // ---- month view, start-up, tray (core) ----
    // The picture number k (Image k, TrayIcon k) of phase slot 1..31; 0 for another slot.
    static int PictureOfSlot(int Slot);
    // The slot pictures hold their decoded picture only while shown: it is read when a
    // picture is shown and let go when it is hidden, so a window waiting in the tray keeps
    // one of the 28 in memory, and start-up decodes none. Keep is hidden but keeps it.
    void HideSlotPictures(const TImage* Keep = nullptr);
    void ShowSlotPicture(TImage* Picture);
    // Holder K's icon (TrayIcon K), read on first use.
    const QIcon& HolderIcon(int K);
    bool Centred_ = false;             // centred on the screen at the first show
    bool WindowIconSet_ = false;       // by AfterFirstFrame
    bool VisualTimersPaused_ = false;  // hidden: marker blink, arrow pieces, hover stopped
    bool CloseRefused_ = false;        // FormClose keeps the program running

    // ---- start record (SettingsFolder_ above) ----
    QStringList RestartArguments_;
    std::function<void(const QString&)> ShowMessageHook_;
    TLaunchHook Launch_;
    std::function<bool()> TrayAvailable_;
    // Every box of the window: the start record's.
    void ShowMessage(const QString& Text) const { ShowMessageHook_(Text); }

    // ---- phase instants (MainFormPhaseTips.cpp) ----
public:
    // The tooltips of newmoon, firstq, fullmoon and lastq: the true instants of their kind
    // in the month of the phase display (SelYear, SelMonth), in local time by TimeOffset,
    // one line each; and, while the calendar shows that month, the same lines as the hints
    // of the day cells they fall on. Changes no text; a month the library cannot compute
    // gets no tips.
    void UpdatePhaseTips();
    // The same, when they are out of date: the tooltip event of the four labels and of the
    // calendar runs it first, so that a new month or offset computes no instants until a
    // tip is asked for.
    void EnsurePhaseTips();
    // The sun rows' tooltip for the day shown, when it is out of date (their tooltip
    // event runs it first).
    void UpdateDarkHoursTip();
    // A time format of hours and minutes from a locale's time format: its seconds (with
    // the separator before them) and its zone field dropped. "HH:mm:ss" gives "HH:mm".
    static QString HourMinuteFormat(const QString& TimeFormat);

private:
    // Marks the phase tips out of date (the phase display and an offset change do).
    void PhaseTipsOutOfDate();
    bool PhaseTipsStale_ = false;
    QObject* PhaseTipFilter_ = nullptr;
};
