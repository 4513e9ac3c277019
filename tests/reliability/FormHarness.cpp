// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormHarness.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>

#include "Dialogs.h"
#include "FmxUtils.h"
#include "TrayIcon.h"

namespace Reliability {

namespace {

// Qt's message handler is a plain function pointer and cannot capture, so the live harness is
// reached through this global; it is null when no harness exists.
QStringList* CurrentWarnings = nullptr;

// Echoes every message to stderr, but records only those above debug and info level whose text
// contains "Selvane".
void CollectMessage(QtMsgType Type, const QMessageLogContext&, const QString& Text) {
    std::fprintf(stderr, "%s\n", qPrintable(Text));
    if (CurrentWarnings && Type != QtDebugMsg && Type != QtInfoMsg &&
        Text.contains(QStringLiteral("Selvane")))
        CurrentWarnings->append(Text);
}

}  // namespace

// Has to run before the QApplication is constructed, which is when Qt picks its platform plugin. A
// platform already set is kept, while locale and time zone are overwritten.
void PrepareEnvironment() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("LANG", "C.UTF-8", 1);
    setenv("TZ", "UTC", 1);
    tzset();
}

// Returning true swallows the tick, so a held timer's handler runs only when called directly, as
// Start does with Timer4Timer.
bool THeldTimers::eventFilter(QObject* Receiver, QEvent* Event) {
    // A TTimer runs on a QTimer without a parent; the toolkit's own timers have parents.
    return Event->type() == QEvent::Timer && qobject_cast<QTimer*>(Receiver) && !Receiver->parent();
}

void TUrlRecorder::Open(const QUrl& Url) {
    if (Into) Into->append(Url.toString());
}

TFormHarness::TFormHarness() {
    if (!Dir.isValid()) throw std::runtime_error("no temporary directory");
    OldDir = QDir::currentPath();
    QDir::setCurrent(Dir.path());
    QCoreApplication::instance()->installEventFilter(&Held);
    CurrentWarnings = &Warnings;
    qInstallMessageHandler(CollectMessage);
    SetShowMessageHook([this](const QString& Text) { Messages.append(Text); });
    SetLaunchFileHook([this](const QString& FileName, const QString&, const QString&, int) {
        Launches.append(FileName);
        return true;
    });
    SetTrayAvailableHook([] { return true; });
    // Opened links and launched files land in the same list, in the order they happen.
    Links.Into = &Launches;
    for (const char* Scheme : {"http", "https", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(Scheme), &Links, "Open");
}

TFormHarness::~TFormHarness() {
    // The form goes first, while the hooks, clock and directory it may use are still in place.
    Form_.reset();
    for (const char* Scheme : {"http", "https", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(Scheme));
    SetTrayAvailableHook({});
    SetLaunchFileHook({});
    SetShowMessageHook({});
    DateUtils::SetClock({});
    qInstallMessageHandler(nullptr);
    CurrentWarnings = nullptr;
    QCoreApplication::instance()->removeEventFilter(&Held);
    QDir::setCurrent(OldDir);
}

TForm1& TFormHarness::Start(TDateTime Now, bool Show) {
    // Set before the form is built, so its constructor already sees Now; the clock then stands
    // still.
    DateUtils::SetClock([Now] { return Now; });
    // On a second call the new form is built before the old one is destroyed, and earlier
    // references dangle.
    Form_ = std::make_unique<TForm1>();
    if (Show) {
        Form_->show();
        QApplication::processEvents();
    }
    Form_->Timer4Timer();
    return *Form_;
}

// Throws instead of returning null, so a wrong name is reported by that name.
QLabel* TFormHarness::Label(const char* Name) const {
    auto* Found = Child<QLabel>(Name);
    if (!Found) throw std::runtime_error(std::string("no label ") + Name);
    return Found;
}

QListWidget* TFormHarness::List(const char* Name) const {
    auto* Found = Child<QListWidget>(Name);
    if (!Found) throw std::runtime_error(std::string("no list ") + Name);
    return Found;
}

}  // namespace Reliability
