// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real TForm1 for the reliability programs: built offscreen in a temporary current
// directory, with message boxes, launches and opened links recorded instead of shown or
// started, the form's own timers held back (their ticks are run by calling them), and the
// toolkit's warnings collected, since a handler that stops on an exception reports it there.

#include <QLabel>
#include <QListWidget>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

#include "DateUtils.h"
#include "MainForm.h"

namespace Reliability {

// The process as the window tests set it up, before the application object exists: the
// offscreen platform, the C locale (long time format "HH:mm:ss") and UTC.
void PrepareEnvironment();

class THeldTimers : public QObject {
protected:
    bool eventFilter(QObject* Receiver, QEvent* Event) override;
};

// Takes the links the window opens (QDesktopServices) instead of a browser or mail program.
class TUrlRecorder : public QObject {
    Q_OBJECT
public:
    QStringList* Into = nullptr;
public slots:
    void Open(const QUrl& Url);
};

class TFormHarness {
public:
    TFormHarness();
    ~TFormHarness();
    TFormHarness(const TFormHarness&) = delete;
    TFormHarness& operator=(const TFormHarness&) = delete;

    // Builds the form with "today" at Now, as the program does, then runs the first tick
    // of Timer4 that finishes start-up. Shown only when Show is set.
    TForm1& Start(TDateTime Now, bool Show);
    TForm1& Form() const { return *Form_; }
    QString Folder() const { return Dir.path(); }

    QLabel* Label(const char* Name) const;
    QListWidget* List(const char* Name) const;
    template <class T>
    T* Child(const char* Name) const {
        return Form_->findChild<T*>(QString::fromLatin1(Name));
    }

    QStringList Messages;  // message box texts in order
    QStringList Launches;  // file names the program asked to start, links it opened
    QStringList Warnings;  // the toolkit's warnings and errors that name the program

private:
    QTemporaryDir Dir;
    QString OldDir;
    THeldTimers Held;
    TUrlRecorder Links;
    std::unique_ptr<TForm1> Form_;
};

}  // namespace Reliability
