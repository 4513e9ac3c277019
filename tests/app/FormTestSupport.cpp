// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

#include "SystemZone.h"

namespace FormTest {

namespace {

// The form is looked up among the application's windows because the fixture's Form is set only
// after the constructor has returned. A message shown during construction can still find it this
// way.
TForm1* ExistingForm() {
    for (QWidget* W : QApplication::topLevelWidgets())
        if (auto* F = dynamic_cast<TForm1*>(W)) return F;
    return nullptr;
}

// A missing form, an unknown name, an object of another type and a stopped timer all give false.
bool TimerOn(const TForm1* F, const char* Name) {
    if (!F) return false;
    const auto* T = dynamic_cast<const TTimer*>(F->findChild<QObject*>(QString::fromLatin1(Name)));
    return T && T->Enabled();
}

}  // namespace

// Returning true swallows the event, so a QTimer without a parent does not fire while the filter
// is installed. Timers with a parent and timer events of other objects pass. Tests call the form's
// timer handlers themselves, which makes their order certain.
bool THeldTimers::eventFilter(QObject* Receiver, QEvent* Event) {
    return Event->type() == QEvent::Timer && qobject_cast<QTimer*>(Receiver) && !Receiver->parent();
}

// The hooks are set before a test can build a form. They capture this fixture, so TearDown has to
// destroy the form and clear the global hooks while the fixture still exists.
void TFormTest::SetUp() {
    QCoreApplication::instance()->installEventFilter(&Held);
    ASSERT_TRUE(Dir.isValid());
    OldDir = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Dir.path()));
    FormStart.SettingsFolder = Dir.path();
    // The form's visibility and two of its timers are noted at the moment of the message, since
    // they may have changed by the time a test looks. Without a form the three flags are false.
    FormStart.ShowMessage = [this](const QString& Text) {
        const TForm1* F = ExistingForm();
        Messages.push_back({Text, F && F->isVisible(), TimerOn(F, "Timer1"), TimerOn(F, "Timer4")});
    };
    // No process is started. LaunchSucceeds lets a test play a failed start, and the current
    // directory is recorded beside the one that was asked for.
    FormStart.Launch = [this](const QString& Program, const QStringList& Arguments,
                              const QString& Directory) {
        Launches.push_back({Program, Arguments, Directory, QDir::currentPath()});
        return LaunchSucceeds;
    };
    // The member is read at each call, so a test can change TrayHost after the form has been
    // built. ZoneId below works the same way.
    FormStart.TrayAvailable = [this] { return TrayHost; };
    SetSystemZoneIdHook([this] { return ZoneId; });
    ASSERT_TRUE(ZoneDir.isValid());
    OldTzDir = qgetenv("TZDIR");
    // The zone tables are looked for in an empty temporary folder, which WriteZoneTable fills, so
    // results do not depend on the tables of the machine.
    qputenv("TZDIR", QFile::encodeName(ZoneDir.path()));
}

void TFormTest::TearDown() {
    // The form goes first, while the clock, the hooks and the folders it was built with are still
    // in place.
    Form.reset();
    // A null value means the variable was not set, while an empty one was set to nothing; the two
    // are restored differently.
    if (OldTzDir.isNull())
        qunsetenv("TZDIR");
    else
        qputenv("TZDIR", OldTzDir);
    SetSystemZoneIdHook({});
    LocalClock::SetClock({});
    // The process must leave the temporary folder before the fixture removes it, as Windows does
    // not delete a current directory.
    QDir::setCurrent(OldDir);
    QCoreApplication::instance()->removeEventFilter(&Held);
}

// The last line gets its line break too, and an empty list gives an empty file.
void TFormTest::WriteSettings(const std::vector<std::string>& Lines) {
    std::string Text;
    for (const std::string& L : Lines) Text += L + "\r\n";
    WriteSettingsText(Text);
}

// The file is opened without text mode, so the bytes arrive unchanged and "\r\n" is not expanded
// on Windows. A failed assertion here leaves this helper but not the calling test.
void TFormTest::WriteSettingsText(const std::string& Text) {
    QFile File(QDir(Dir.path()).filePath(QStringLiteral("svpref.ini")));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(File.write(Text.data(), static_cast<qint64>(Text.size())),
              static_cast<qint64>(Text.size()));
}

void TFormTest::WriteZoneTable(const char* Name, const std::string& Text) {
    QFile File(QDir(ZoneDir.path()).filePath(QString::fromLatin1(Name)));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(File.write(Text.data(), static_cast<qint64>(Text.size())),
              static_cast<qint64>(Text.size()));
}

void TFormTest::WriteZoneTab(const std::string& Rows) { WriteZoneTable("zone.tab", Rows); }

void TFormTest::WriteZoneLinks(const std::string& Lines) { WriteZoneTable("tzdata.zi", Lines); }

// A missing file and an empty one both give an empty string.
std::string TFormTest::SettingsFileText() const {
    QFile File(QDir(Dir.path()).filePath(QStringLiteral("svpref.ini")));
    if (!File.open(QIODevice::ReadOnly)) return {};
    return File.readAll().toStdString();
}

// Works on a copy, so DesignLines stays as it is. An index outside the lines throws, also a
// negative one, which becomes huge in the cast. If an index is given twice, the later text wins.
std::vector<std::string> TFormTest::LinesWith(
    std::initializer_list<std::pair<int, std::string>> Changes) {
    std::vector<std::string> L = DesignLines;
    for (const auto& [Index, Text] : Changes) L.at(static_cast<std::size_t>(Index)) = Text;
    return L;
}

// The clock is set first so that the constructor already sees it. It stands still at Now until a
// test sets another.
void TFormTest::Build(TDateTime Now) {
    LocalClock::SetClock([Now] { return Now; });
    Form = std::make_unique<TForm1>(FormStart);
}

// Handling the pending events lets the window be laid out before a test clicks in it or takes its
// picture.
void TFormTest::Show() {
    Form->show();
    QCoreApplication::processEvents();
}

void TFormTest::Start(TDateTime Now) {
    Build(Now);
    Show();
    // Timer4's handler is run by hand as the last step of the start, instead of waiting for the
    // timer.
    Form->Timer4Timer();
}

QString TFormTest::CurrentText(const char* ListName) const {
    const QListWidgetItem* Item = List(ListName)->currentItem();
    return Item ? Item->text() : QString();
}

// Changes the current row without a mouse event; ClickRow goes the way of a real click.
void TFormTest::SelectRow(const char* ListName, int Row) { List(ListName)->setCurrentRow(Row); }

void TFormTest::ClickRow(const char* ListName, int Row) {
    QListWidget* L = List(ListName);
    QListWidgetItem* Item = L->item(Row);
    ASSERT_NE(Item, nullptr) << ListName << " has no row " << Row;
    // The item's rectangle is in viewport coordinates, so a row scrolled out of sight would be
    // clicked outside the list.
    L->scrollToItem(Item);
    QTest::mouseClick(L->viewport(), Qt::LeftButton, Qt::NoModifier,
                      L->visualItemRect(Item).center());
}

void TFormTest::ClickBox(const char* Name) {
    QCheckBox* B = Box(Name);
    // The click goes to the left end, where the check mark is. The middle of a box wider than its
    // caption can lie outside the part that reacts.
    QTest::mouseClick(B, Qt::LeftButton, Qt::NoModifier, QPoint(6, B->height() / 2));
}

// The whole text is compared, so day 1 does not match 11. The first match gets a click at its
// centre; a day that is not found fails the test without a click.
void TFormTest::ClickDay(int Day) {
    TVXCalendar* C = Cal();
    for (int Row = 1; Row <= 6; ++Row)
        for (int Col = 0; Col < 7; ++Col)
            if (C->CellText(Col, Row) == QString::number(Day)) {
                const TRect R = C->CellRect(Col, Row);
                QTest::mouseClick(C, Qt::LeftButton, Qt::NoModifier,
                                  QPoint((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2));
                return;
            }
    ADD_FAILURE() << "day " << Day << " is not in the calendar's grid";
}

QPoint TFormTest::MapPoint(int X, int Y) const {
    return Picture("map")->mapTo(Form.get(), QPoint(X, Y));
}

void TFormTest::MoveOverMap(int X, int Y) {
    // The event goes to the window and not to the picture, so Qt chooses the receiver as with a
    // real mouse. The window handle exists once the form has been shown.
    QTest::mouseMove(Form->windowHandle(), MapPoint(X, Y));
}

void TFormTest::ClickMap(int X, int Y) {
    // The pointer is moved there first, so the form has seen the position before the button goes
    // down.
    MoveOverMap(X, Y);
    QTest::mouseClick(Form->windowHandle(), Qt::LeftButton, Qt::NoModifier, MapPoint(X, Y));
}

std::vector<TImage*> TFormTest::ShownPhasePictures() const {
    std::vector<TImage*> Shown;
    for (int K = 1; K <= 28; ++K) {
        TImage* P = Picture(("Image" + std::to_string(K)).c_str());
        // isHidden() tells whether a picture itself was hidden, so the answer is also right before
        // the window is shown, when isVisible() would be false for all 28.
        if (!P->isHidden()) Shown.push_back(P);
    }
    return Shown;
}

// Reads the settings the form holds in memory, whereas SettingsFileText reads what has reached the
// file.
std::vector<std::string> TFormTest::Lines() const {
    std::vector<std::string> L;
    for (int I = 0; I < Form->Settings().Count(); ++I) L.push_back(Form->Settings().Line(I));
    return L;
}

std::vector<QString> TFormTest::MessageTexts() const {
    std::vector<QString> T;
    for (const TMessage& M : Messages) T.push_back(M.Text);
    return T;
}

}  // namespace FormTest
