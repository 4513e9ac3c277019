// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared pieces of the window tests: a fixture that builds the real TForm1 with its settings
// in a temporary folder (also the current directory), a fixed clock and a given system time
// zone, records message
// boxes and launches instead of showing or starting them, and finds the form's controls by
// their names.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Image.h"
#include "LocalClock.h"
#include "MainForm.h"
#include "Timer.h"
#include "VXCal.h"

// Texts in failure messages as text.
inline void PrintTo(const QString& Text, std::ostream* Out) {
    *Out << '"' << Text.toStdString() << '"';
}

namespace FormTest {

// A tooltip event on Shower, as the pointer resting on it sends: tips made when asked for
// are made then.
inline void AskForTip(QWidget* Shower) {
    QHelpEvent Help(QEvent::ToolTip, QPoint(2, 2), Shower->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(Shower, &Help);
}

inline TDateTime At(int Y, int M, int D, int H = 12, int Min = 0) {
    return DateUtils::EncodeDate(Y, M, D) + DateUtils::EncodeTime(H, Min, 0, 0);
}

// "Today" unless a test says otherwise: Saturday 1 January 2000, 12:00.
inline TDateTime DefaultNow() { return At(2000, 1, 1); }

// The design defaults of the twelve settings lines.
inline const std::vector<std::string> DesignLines = {"59", "-18", "1",  "12", "0", "0",
                                                     "0",  "00",  "00", "0",  "0", "0"};

// A message box as the program showed it, with what was true when it was shown.
struct TMessage {
    QString Text;
    bool WindowShown;  // a TForm1 was visible
    bool Timer1On;     // the form's Timer1 was enabled (false when no form existed yet)
    bool Timer4On;
};

// A start of a program as the window asked for it: what QProcess::startDetached gets.
struct TLaunch {
    QString Program;
    QStringList Arguments;
    QString Directory;
    QString CurrentDirectory;  // the process's current directory at the launch
};

// Holds back the ticks of the form's timers while installed, so that a test that lets the
// event loop run (a QTest mouse action processes events) sees only the ticks it runs by
// calling the handlers. A TTimer runs on a QTimer of its own without a parent; Qt's own
// timers have parents or are no QTimer, and QTimer::singleShot is not held back.
class THeldTimers : public QObject {
protected:
    bool eventFilter(QObject* Receiver, QEvent* Event) override;
};

class TFormTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes svpref.ini into the current directory: the lines joined and ended by CR LF.
    void WriteSettings(const std::vector<std::string>& Lines);
    // Writes svpref.ini with exactly these bytes.
    void WriteSettingsText(const std::string& Text);
    // The bytes of svpref.ini; empty when there is none.
    std::string SettingsFileText() const;
    // The zone tables a first start reads ($TZDIR): a zone.tab with these rows, and a
    // tzdata.zi with these lines (its links).
    void WriteZoneTab(const std::string& Rows);
    void WriteZoneLinks(const std::string& Lines);
    // The design lines with some replaced: {{slStartMinimized, "1"}, {slCoordinateFormat, "1"}}.
    static std::vector<std::string> LinesWith(
        std::initializer_list<std::pair<int, std::string>> Changes);

    // The form as the program builds it from FormStart, "today" being Now. Not shown.
    void Build(TDateTime Now = DefaultNow());
    // Build, show as main() does, then the first tick of Timer4 (about a second later).
    void Start(TDateTime Now = DefaultNow());
    void Show();

    // A child of the form by its name; the test fails when there is none of that type.
    template <class T>
    T* Child(const char* Name) const {
        QObject* Found = Form->findChild<QObject*>(QString::fromLatin1(Name));
        T* Typed = dynamic_cast<T*>(Found);
        if (!Typed) {
            ADD_FAILURE() << "the form has no " << Name << " of the expected kind"
                          << (Found ? " (found another kind)" : "");
            throw std::runtime_error(Name);
        }
        return Typed;
    }
    QLabel* Label(const char* Name) const { return Child<QLabel>(Name); }
    QString Text(const char* Name) const { return Label(Name)->text(); }
    QListWidget* List(const char* Name) const { return Child<QListWidget>(Name); }
    QCheckBox* Box(const char* Name) const { return Child<QCheckBox>(Name); }
    TImage* Picture(const char* Name) const { return Child<TImage>(Name); }
    TTimer* Timer(const char* Name) const { return Child<TTimer>(Name); }
    QWidget* Widget(const char* Name) const { return Child<QWidget>(Name); }
    TVXCalendar* Cal() const { return Form->Calendar(); }

    // The entry text of the current row; empty without one.
    QString CurrentText(const char* ListName) const;
    // A user's selection of a row: the list's current row changes (as a click or a key).
    void SelectRow(const char* ListName, int Row);
    // A left click in the middle of a row, scrolled into view first.
    void ClickRow(const char* ListName, int Row);
    // A left click on a check box's indicator.
    void ClickBox(const char* Name);
    // A left click on the calendar's cell of Day in the displayed month.
    void ClickDay(int Day);
    // The pointer moved to X, Y of the map (no button held), delivered through the window
    // as the platform delivers it: the control on top at that point receives it. The form
    // must be shown.
    void MoveOverMap(int X, int Y);
    // The pointer moved to X, Y of the map, then a left click there, through the window.
    void ClickMap(int X, int Y);
    // X, Y of the map in the window's coordinates.
    QPoint MapPoint(int X, int Y) const;
    // The phase pictures Image1 .. Image28 not hidden now.
    std::vector<TImage*> ShownPhasePictures() const;
    // The lines as the form holds them.
    std::vector<std::string> Lines() const;
    // Texts of the message boxes so far.
    std::vector<QString> MessageTexts() const;

    // The start record the form is built with: the settings in Dir, no restart arguments,
    // and hooks that record boxes and launches and answer the tray question by TrayHost.
    TFormStart FormStart;
    std::unique_ptr<TForm1> Form;
    std::vector<TMessage> Messages;
    std::vector<TLaunch> Launches;
    bool LaunchSucceeds = true;  // what the recorded launch reports
    bool TrayHost = true;        // whether a notification area exists
    QByteArray ZoneId = "UTC";   // the system's time zone, as a first start sees it
    QTemporaryDir Dir;
    QTemporaryDir ZoneDir;  // $TZDIR: no zone tables unless a test writes them

private:
    void WriteZoneTable(const char* Name, const std::string& Text);
    QString OldDir;
    QByteArray OldTzDir;
    THeldTimers Held;
};

}  // namespace FormTest
