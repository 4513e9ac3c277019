// SPDX-License-Identifier: GPL-3.0-or-later
// Random user actions on the real window: clicks (left, right, double) and pointer moves
// anywhere on what is shown, keys on the lists, the calendar and the boxes, selections in
// the nine lists, ticks of the form's timers, clicks on the tray icon (its menu closed
// again) and "Open" from the tray menu while hidden. Each step must leave no message box
// but the save's own, no handler stopped on an exception and no launch of the program
// itself; every file a save writes, and the file of a last save at the end, must load with
// each line in its range. Under the sanitizer build a memory or undefined-behaviour fault
// ends the run at once.
//
//   form_monkey [--steps=N] [--seed=S] [--trace]   (defaults 10000 steps; the seed also
//                                                    from SELVANE_MONKEY_SEED, else
//                                                    20261221; --trace prints each action)
//
// The actions depend on the seed alone (the clock is fixed, the form's timers tick only
// when the run ticks them), so the printed seed replays a failing run step by step; only
// the toolkit's own wall-time timers (tool tips, scrolling) can make a replay differ in a
// detail, and --trace shows where two runs part. Left out, because they end the program
// or build a new form: the EXIT button, the tray menu's "Exit", the four-hour restart.

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSystemTrayIcon>
#include <QTest>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "DateUtils.h"
#include "FormHarness.h"
#include "Settings.h"
#include "Timer.h"
#include "TrayIcon.h"
#include "VXCal.h"

namespace {

std::mt19937_64 Rng;

int Pick(int N) { return static_cast<int>(Rng() % static_cast<std::uint64_t>(N)); }

std::deque<std::string> Recent;  // the last actions, printed with a fault
long Step = 0;
int Faults = 0;

std::map<std::string, long> Counts;  // actions by kind
bool Trace = false;                  // every action printed as it runs

void Did(const std::string& Action) {
    ++Counts[Action.substr(0, Action.find(' ', Action.find(' ') + 1))];
    Recent.push_back(std::to_string(Step) + ": " + Action);
    if (Trace) std::printf("%s\n", Recent.back().c_str());
    if (Recent.size() > 25) Recent.pop_front();
}

void Fault(const std::string& What) {
    ++Faults;
    std::printf("FAULT at step %ld: %s\n", Step, What.c_str());
    if (Faults == 1) {
        std::printf("last actions:\n");
        for (const std::string& A : Recent) std::printf("  %s\n", A.c_str());
    }
    std::fflush(stdout);
}

const char* const Lists[] = {"ListBox1",  "ListBox2",  "ListBox3",   "ListLat1",   "ListLat2",
                             "ListLong1", "ListLong2", "Listlatdeg", "Listlongdeg"};
const char* const Timers[] = {"Timer1", "Timer3", "Timer4", "Timer5", "Timerprickrorlig"};
const Qt::Key Keys[] = {Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Left, Qt::Key_Right,
                        Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End,
                        Qt::Key_Space,  Qt::Key_Return,   Qt::Key_Tab,  Qt::Key_Backtab,
                        Qt::Key_Escape, Qt::Key_A,        Qt::Key_5,    Qt::Key_Delete};

// Each line of a saved file as the window writes it.
bool LineInRange(int Index, const std::string& Text) {
    static const QRegularExpression Integer(QStringLiteral("^-?[0-9]{1,4}$"));
    const auto InRange = [&](int Low, int High) {
        if (!Integer.match(QString::fromStdString(Text)).hasMatch()) return false;
        const int V = std::atoi(Text.c_str());
        return V >= Low && V <= High;
    };
    switch (Index) {
        case slLatitudeEntry:
            return InRange(0, 179);  // ListLat1
        case slLongitudeEntry:
            return InRange(0, 361);  // ListLong1
        case slOffsetHours:
            return InRange(-12, 13);  // whole hours of the offset
        case slZoneRow:
            return InRange(0, 24);  // ListBox3
        case slHalfHour:
            return Text == "0" || Text == "0.5";
        case slLatitudeHundredths:
        case slLongitudeHundredths:
            return InRange(0, 99);  // ListLat2, ListLong2
        default:
            return Text == "0" || Text == "1";
    }
}

void CheckSettingsFile(const char* When) {
    TSettings S;
    if (S.Load(TSettings::FileName) != lrLoaded)
        return Fault(std::string(When) + ": svpref.ini does not load");
    if (S.Count() != TSettings::DesignLineCount)
        return Fault(std::string(When) + ": svpref.ini has " + std::to_string(S.Count()) +
                     " lines");
    for (int I = 0; I < S.Count(); ++I)
        if (!LineInRange(I, S.Line(I)))
            Fault(std::string(When) + ": line " + std::to_string(I) + " reads \"" + S.Line(I) +
                  "\"");
}

long Saves = 0;

void CheckStep(Reliability::TFormHarness& H, TForm1& Form) {
    for (const QString& M : H.Messages) {
        if (M == QStringLiteral("Settings saved")) {
            ++Saves;
            CheckSettingsFile("after a save");
        } else {
            Fault("message box \"" + M.toStdString() + "\"");
        }
    }
    H.Messages.clear();
    for (const QString& W : H.Warnings) Fault("handler stopped: " + W.toStdString());
    H.Warnings.clear();
    for (const QString& L : H.Launches)
        if (L == Form.OwnExecutable()) Fault("the program started itself");
    H.Launches.clear();
    const int Slot = Form.ShownIndex();
    if (Form.PhaseIndex() < 1 || Form.PhaseIndex() > 31 || Slot < 0 || Slot > 31)
        Fault("phase slots " + std::to_string(Form.PhaseIndex()) + " " + std::to_string(Slot));
}

// A point on the shown window, over a visible control picked at random (so that small
// controls are hit as often as the large background), never on the EXIT button.
bool PickPoint(TForm1& Form, QWidget*& Target, QPoint& Local) {
    const QList<QWidget*> All = Form.findChildren<QWidget*>();
    const QWidget* Exit = Form.findChild<QWidget*>(QStringLiteral("exitknapp"));
    const QRect ExitRect = Exit ? QRect(Exit->mapTo(&Form, QPoint(0, 0)), Exit->size()) : QRect();
    for (int Try = 0; Try < 20; ++Try) {
        QWidget* W = All.value(Pick(static_cast<int>(All.size())));
        if (!W || !W->isVisibleTo(&Form) || W->width() <= 0 || W->height() <= 0) continue;
        // One draw after the other: the order of a call's arguments differs by compiler.
        const int X = Pick(W->width());
        const int Y = Pick(W->height());
        const QPoint OnForm = W->mapTo(&Form, QPoint(X, Y));
        if (!Form.rect().contains(OnForm) || ExitRect.contains(OnForm)) continue;
        QWidget* Top = Form.childAt(OnForm);
        Target = Top ? Top : &Form;
        Local = Target->mapFrom(&Form, OnForm);
        return true;
    }
    return false;
}

std::string NameOf(const QWidget* W) {
    const QWidget* Named = W;
    while (Named && Named->objectName().isEmpty()) Named = Named->parentWidget();
    return Named ? Named->objectName().toStdString() : std::string("?");
}

void OneStep(Reliability::TFormHarness& H, TForm1& Form, std::uint64_t Seed) {
    // Each step draws from its own stream of the seed, so that a state that differs in a
    // detail (the toolkit's own timers run on wall time: tool tips, scrolling, layouts)
    // changes that step's target at most and not every later draw.
    Rng.seed(Seed + 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(Step));
    if (!Form.isVisible()) {
        if (Pick(2) == 0) {
            Did("Open (tray menu)");
            Form.Open1Click();
            return;
        }
    }
    const int Kind = Form.isVisible() ? Pick(100) : 60 + Pick(40);
    if (Kind < 35) {
        QWidget* Target = nullptr;
        QPoint At;
        if (!PickPoint(Form, Target, At)) return;
        const int Button = Pick(10);
        Did((Button < 8    ? "left click "
             : Button == 8 ? "right click "
                           : "double click ") +
            NameOf(Target) + " " + std::to_string(At.x()) + "," + std::to_string(At.y()));
        if (Button < 8)
            QTest::mouseClick(Target, Qt::LeftButton, Qt::NoModifier, At);
        else if (Button == 8)
            QTest::mouseClick(Target, Qt::RightButton, Qt::NoModifier, At);
        else
            QTest::mouseDClick(Target, Qt::LeftButton, Qt::NoModifier, At);
    } else if (Kind < 45) {
        QWidget* Target = nullptr;
        QPoint At;
        if (!PickPoint(Form, Target, At)) return;
        Did("move over " + NameOf(Target) + " " + std::to_string(At.x()) + "," +
            std::to_string(At.y()));
        QTest::mouseMove(Target, At);
    } else if (Kind < 60) {
        // Keys go to a control that takes the keyboard, as after a click or Tab to it.
        std::vector<QWidget*> Takers;
        for (const char* L : Lists)
            if (QWidget* W = H.List(L); W->isVisibleTo(&Form)) Takers.push_back(W);
        Takers.push_back(Form.Calendar());
        for (QCheckBox* B : Form.findChildren<QCheckBox*>()) Takers.push_back(B);
        for (QRadioButton* B : Form.findChildren<QRadioButton*>()) Takers.push_back(B);
        QWidget* W = Takers[static_cast<std::size_t>(Pick(static_cast<int>(Takers.size())))];
        const Qt::Key Key = Keys[Pick(static_cast<int>(std::size(Keys)))];
        const Qt::KeyboardModifiers Mods =
            Pick(5) == 0 ? Qt::ShiftModifier
                         : (Pick(8) == 0 ? Qt::ControlModifier : Qt::NoModifier);
        Did("key " + std::to_string(Key) + " mods " + std::to_string(Mods.toInt()) + " on " +
            NameOf(W));
        W->setFocus();
        QTest::keyClick(W, Key, Mods);
    } else if (Kind < 75) {
        QListWidget* L = H.List(Lists[Pick(static_cast<int>(std::size(Lists)))]);
        const int Row = Pick(L->count());
        Did("select " + NameOf(L) + " row " + std::to_string(Row));
        L->setCurrentRow(Row);
    } else if (Kind < 97) {
        TTimer* T = H.Child<TTimer>(Timers[Pick(static_cast<int>(std::size(Timers)))]);
        if (!T || !T->Enabled()) T = H.Child<TTimer>("Timer4");  // always on
        Did("tick " + T->objectName().toStdString());
        if (T->OnTimer) T->OnTimer(T);
    } else if (Kind < 99) {
        // A click on the tray icon opens its menu; the menu is closed again at once, so that
        // no later click can land on its "Exit".
        const QSystemTrayIcon::ActivationReason Reasons[] = {
            QSystemTrayIcon::Trigger, QSystemTrayIcon::Context, QSystemTrayIcon::DoubleClick,
            QSystemTrayIcon::MiddleClick};
        const auto Reason = Reasons[Pick(static_cast<int>(std::size(Reasons)))];
        Did("tray icon " + std::to_string(Reason));
        Form.TrayMoon()->TrayActivated(Reason);
        QApplication::processEvents();
        while (QWidget* Popup = QApplication::activePopupWidget()) Popup->close();
    } else {
        Did("process events");
        QApplication::processEvents();
    }
}

}  // namespace

int main(int argc, char** argv) {
    Reliability::PrepareEnvironment();
    QApplication App(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Selvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Selvane 3.3"));
    QApplication::setQuitOnLastWindowClosed(false);
    long Steps = 10000;
    std::uint64_t Seed = 20261221;
    if (const char* E = std::getenv("SELVANE_MONKEY_SEED"); E && *E)
        Seed = std::strtoull(E, nullptr, 10);
    for (int I = 1; I < argc; ++I) {
        if (std::strncmp(argv[I], "--steps=", 8) == 0)
            Steps = std::strtol(argv[I] + 8, nullptr, 10);
        else if (std::strncmp(argv[I], "--seed=", 7) == 0)
            Seed = std::strtoull(argv[I] + 7, nullptr, 10);
        else if (std::strcmp(argv[I], "--trace") == 0)
            Trace = true;
        else {
            std::fprintf(stderr, "usage: form_monkey [--steps=N] [--seed=S] [--trace]\n");
            return 2;
        }
    }
    std::printf("form_monkey: seed %llu, %ld steps (replay: form_monkey --seed=%llu --steps=%ld)\n",
                static_cast<unsigned long long>(Seed), Steps, static_cast<unsigned long long>(Seed),
                Steps);
    std::fflush(stdout);
    {
        Reliability::TFormHarness H;
        TForm1& Form = H.Start(DateUtils::EncodeDate(2000, 1, 1) + 0.5, true);
        for (Step = 1; Step <= Steps && Faults < 20; ++Step) {
            OneStep(H, Form, Seed);
            CheckStep(H, Form);
        }
        Step = Steps + 1;
        Did("SAVE SETTINGS at the end");
        Form.ButtonSparaClick();
        if (!H.Messages.contains(QStringLiteral("Settings saved"))) Fault("the last save failed");
        CheckStep(H, Form);
        CheckSettingsFile("at the end");
        TSettings Loaded;
        if (Loaded.Load(TSettings::FileName) == lrLoaded && Loaded.Text() != Form.Settings().Text())
            Fault("the file differs from the window's lines");
        std::printf("form_monkey: %ld steps, %ld saves checked, window %s, %d faults\n", Steps,
                    Saves, Form.isVisible() ? "shown" : "hidden", Faults);
        for (const auto& [Kind, Count] : Counts) std::printf("  %-24s %ld\n", Kind.c_str(), Count);
    }
    return Faults == 0 ? 0 : 1;
}
