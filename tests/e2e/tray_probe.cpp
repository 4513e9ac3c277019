// SPDX-License-Identifier: GPL-3.0-or-later
// A small program for the end-to-end check of the notification-area icon: a window with a
// TTrayIcon set up as the main window sets up its own (tip, popup menu, LeftPopup,
// StartMinimized). It reports what happens as lines "PROBE ..." on standard output.
//
//   tray_probe [--quit-after MS]
//
// Lines on standard input are commands: "hide" hides the window to the notification area
// (HideApplication), "show" brings it back (ShowApplication) as the menu's "Open" does,
// "exit" ends the program as the menu's "Exit" does.
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QSocketNotifier>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>

#include "TrayIcon.h"

namespace {

void Say(const QString& Line) {
    std::printf("PROBE %s\n", qPrintable(Line));
    std::fflush(stdout);
}

// Magenta with a cyan centre: colours no tray host draws by itself, so the driver can find
// the icon's pixels in a screenshot.
QIcon ProbeIcon() {
    QIcon Icon;
    for (int Size : {16, 22, 24, 32}) {
        QPixmap P(Size, Size);
        P.fill(QColor(255, 0, 255));
        QPainter(&P).fillRect(Size / 4, Size / 4, Size / 2, Size / 2, QColor(0, 255, 255));
        Icon.addPixmap(P);
    }
    return Icon;
}

const char* ButtonName(Qt::MouseButton B) {
    return B == Qt::LeftButton ? "left" : B == Qt::RightButton ? "right" : "middle";
}

void ReportItem(QMenu& Menu, QAction* Item) {
    const QRect R(Menu.mapToGlobal(Menu.actionGeometry(Item).topLeft()),
                  Menu.actionGeometry(Item).size());
    Say(QStringLiteral("menu_item %1 %2 %3 %4 %5")
            .arg(Item->text())
            .arg(R.x())
            .arg(R.y())
            .arg(R.width())
            .arg(R.height()));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QCommandLineParser Parser;
    const QCommandLineOption QuitAfter(QStringLiteral("quit-after"),
                                       QStringLiteral("End after <ms> whatever happens."),
                                       QStringLiteral("ms"), QStringLiteral("90000"));
    Parser.addOption(QuitAfter);
    Parser.process(App);

    QWidget Window;
    Window.setWindowTitle(QStringLiteral("Tray Probe"));
    Window.setFixedSize(260, 120);
    Window.move(40, 40);
    auto* Layout = new QVBoxLayout(&Window);
    Layout->addWidget(new QLabel(QStringLiteral("Selvane tray probe"), &Window));

    QMenu Menu;
    QAction* Open = Menu.addAction(QStringLiteral("Open"));
    Menu.addSeparator();
    QAction* Exit = Menu.addAction(QStringLiteral("Exit"));

    TTrayIcon Tray(&Window);
    Tray.SetIcon(ProbeIcon());
    Tray.SetHint(
        QStringLiteral("Selvane tray probe: a tip shows only the first 63 characters of its hint"));
    Tray.SetShowHint(true);
    Tray.SetPopupMenu(&Menu);
    Tray.SetLeftPopup(true);
    Tray.SetStartMinimized(true);
    Tray.SetIconVisible(true);
    Tray.OnMouseDown = [](QObject*, Qt::MouseButton B, Qt::KeyboardModifiers, int X, int Y) {
        Say(QStringLiteral("down %1 %2,%3").arg(QLatin1String(ButtonName(B))).arg(X).arg(Y));
    };
    Tray.OnMouseUp = [](QObject*, Qt::MouseButton B, Qt::KeyboardModifiers, int, int) {
        Say(QStringLiteral("up %1").arg(QLatin1String(ButtonName(B))));
    };
    Tray.OnClick = [](QObject*) { Say(QStringLiteral("click")); };
    Tray.OnDblClick = [](QObject*) { Say(QStringLiteral("dblclick")); };
    Tray.Loaded();

    QObject::connect(&Menu, &QMenu::aboutToShow, [] { Say(QStringLiteral("menu_shown")); });
    QObject::connect(&Menu, &QMenu::aboutToHide, [] { Say(QStringLiteral("menu_hidden")); });
    // Where the items are once the menu is on screen, for the driver's clicks.
    QObject::connect(&Menu, &QMenu::aboutToShow, [&] {
        QTimer::singleShot(200, &Menu, [&] {
            if (!Menu.isVisible()) return;
            ReportItem(Menu, Open);
            ReportItem(Menu, Exit);
        });
    });
    QObject::connect(Open, &QAction::triggered, [&] {
        Tray.ShowApplication();
        Say(QStringLiteral("action=open visible=%1").arg(Window.isVisible() ? 1 : 0));
    });
    QObject::connect(Exit, &QAction::triggered, [] {
        Say(QStringLiteral("action=exit"));
        QApplication::quit();
    });

    // The tip as the notification area shows it.
    QTimer TipWatch;
    bool TipShown = false;
    QObject::connect(&TipWatch, &QTimer::timeout, [&] {
        const bool Now = QToolTip::isVisible();
        if (Now && !TipShown) Say(QStringLiteral("tooltip text=%1").arg(QToolTip::text()));
        TipShown = Now;
    });
    TipWatch.start(50);

    Window.show();
    Say(QStringLiteral("ready tray_available=%1 tip_length=%2")
            .arg(QSystemTrayIcon::isSystemTrayAvailable() ? 1 : 0)
            .arg(Tray.Tip().size()));

    QSocketNotifier Commands(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray Pending;
    QObject::connect(&Commands, &QSocketNotifier::activated, [&] {
        char Buffer[256];
        const ssize_t N = ::read(STDIN_FILENO, Buffer, sizeof Buffer);
        if (N <= 0) {
            Commands.setEnabled(false);  // the driver closed its end
            return;
        }
        Pending.append(Buffer, N);
        for (qsizetype End; (End = Pending.indexOf('\n')) >= 0;) {
            const QByteArray Command = Pending.left(End).trimmed();
            Pending.remove(0, End + 1);
            if (Command == "hide") {
                Tray.HideApplication();
                Say(QStringLiteral("hidden visible=%1 minimized=%2")
                        .arg(Window.isVisible() ? 1 : 0)
                        .arg(Window.isMinimized() ? 1 : 0));
            } else if (Command == "show") {
                Tray.ShowApplication();
                Say(QStringLiteral("shown visible=%1 minimized=%2")
                        .arg(Window.isVisible() ? 1 : 0)
                        .arg(Window.isMinimized() ? 1 : 0));
            } else if (Command == "exit") {
                Say(QStringLiteral("exit"));
                QApplication::quit();
            } else {
                Say(QStringLiteral("unknown_command %1").arg(QString::fromUtf8(Command)));
            }
        }
    });
    QTimer::singleShot(Parser.value(QuitAfter).toInt(), [] {
        Say(QStringLiteral("quit_timer"));
        QApplication::exit(3);
    });
    return App.exec();
}
