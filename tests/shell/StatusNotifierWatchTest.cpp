// SPDX-License-Identifier: GPL-3.0-or-later
// The watch of the StatusNotifierItem host on a private session bus (the test runs under
// dbus-run-session), against a watcher of this test's own: the watch asks once, then
// follows the watcher's signals and its coming and going, and a tray icon's updates ask
// the bus nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <memory>

#include "StatusNotifierWatch.h"
#include "TrayIcon.h"

namespace {

const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString WatcherInterface = QStringLiteral("org.kde.StatusNotifierWatcher");

// The watcher's property and signals, answered in a thread of its own on a connection of
// its own, so that it also answers while the test's thread waits for a reply.
class TFakeWatcher : public QDBusVirtualObject {
public:
    std::atomic<bool> HostRegistered = false;
    std::atomic<int> Gets = 0;

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& Message, const QDBusConnection& Connection) override {
        if (Message.interface() != QLatin1String("org.freedesktop.DBus.Properties") ||
            Message.member() != QLatin1String("Get"))
            return false;
        ++Gets;
        const QVariant Value = QVariant::fromValue(QDBusVariant(HostRegistered.load()));
        Connection.send(Message.createReply(Value));
        return true;
    }
};

class TWatcherOnTheBus {
public:
    explicit TWatcherOnTheBus(bool HostRegistered)
        : Bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                             QStringLiteral("fake-watcher"))) {
        Watcher_.HostRegistered = HostRegistered;
        Thread_.start();
        Watcher_.moveToThread(&Thread_);
        EXPECT_TRUE(Bus_.registerVirtualObject(WatcherPath, &Watcher_));
        Join();
    }
    ~TWatcherOnTheBus() {
        Leave();
        Bus_.unregisterObject(WatcherPath);
        Thread_.quit();
        Thread_.wait();
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-watcher"));
    }
    void Join() { EXPECT_TRUE(Bus_.registerService(WatcherService)); }
    void Leave() { Bus_.unregisterService(WatcherService); }
    int Gets() const { return Watcher_.Gets; }
    // A host comes or goes as the watcher reports it: the property first, then the signal.
    void SetHost(bool Registered) {
        Watcher_.HostRegistered = Registered;
        Bus_.send(QDBusMessage::createSignal(
            WatcherPath, WatcherInterface,
            Registered ? QStringLiteral("StatusNotifierHostRegistered")
                       : QStringLiteral("StatusNotifierHostUnregistered")));
    }

private:
    QDBusConnection Bus_;
    QThread Thread_;
    TFakeWatcher Watcher_;
};

// Runs the event loop until Condition holds, for at most five seconds.
template <typename F>
bool Eventually(F Condition) {
    return QTest::qWaitFor(Condition, 5000);
}

}  // namespace

TEST(StatusNotifierWatch, TheFirstAnswerIsTheWatchersWithoutAnEventLoop) {
    for (const bool Host : {true, false}) {
        SCOPED_TRACE(Host ? "a host registered" : "no host");
        TWatcherOnTheBus Watcher(Host);
        TStatusNotifierWatch Watch;
        EXPECT_EQ(Watch.HostRegistered(), Host);
        EXPECT_EQ(Watch.Questions(), 1);
        EXPECT_EQ(Watcher.Gets(), 1);
    }
}

TEST(StatusNotifierWatch, FollowsTheWatchersSignalsAndItsComingAndGoing) {
    TStatusNotifierWatch Watch;
    EXPECT_FALSE(Watch.HostRegistered()) << "no watcher on the bus: no host";
    QSignalSpy Changes(&Watch, &TStatusNotifierWatch::HostRegisteredChanged);
    {
        TWatcherOnTheBus Watcher(true);
        EXPECT_TRUE(Eventually([&] { return Watch.HostRegistered(); }));
        EXPECT_EQ(Watch.Questions(), 2) << "a new watcher is asked";

        Watcher.SetHost(false);
        EXPECT_TRUE(Eventually([&] { return !Watch.HostRegistered(); }));
        EXPECT_EQ(Watch.Questions(), 3) << "a host gone: another one may be left";

        const int Gets = Watcher.Gets();
        Watcher.SetHost(true);
        EXPECT_TRUE(Eventually([&] { return Watch.HostRegistered(); }));
        EXPECT_EQ(Watcher.Gets(), Gets) << "a host registered needs no question";
    }
    EXPECT_TRUE(Eventually([&] { return !Watch.HostRegistered(); })) << "the watcher left the bus";
    ASSERT_EQ(Changes.size(), 4);
    EXPECT_EQ(Changes[0][0].toBool(), true);
    EXPECT_EQ(Changes[3][0].toBool(), false);
}

TEST(StatusNotifierWatch, ATrayIconsShowsAndUpdatesAskTheBusNothing) {
    TWatcherOnTheBus Watcher(true);
    QMenu Menu;
    TTrayIcon Tray(nullptr);
    Tray.SetPopupMenu(&Menu);
    Tray.Loaded();
    ASSERT_NE(Tray.NativeIcon(), nullptr);
    EXPECT_EQ(Tray.NativeIcon()->contextMenu(), &Menu) << "a host draws the exported menu";
    const int Gets = Watcher.Gets();
    EXPECT_LE(Gets, 1);
    for (int i = 0; i < 20; ++i) {
        Tray.SetHint(QStringLiteral("day %1").arg(i));
        Tray.SetIconVisible(false);
        Tray.SetIconVisible(true);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(Watcher.Gets(), Gets);

    Watcher.SetHost(false);
    EXPECT_TRUE(Eventually([&] { return Tray.NativeIcon()->contextMenu() == nullptr; }));
    Watcher.SetHost(true);
    EXPECT_TRUE(Eventually([&] { return Tray.NativeIcon()->contextMenu() == &Menu; }));
}

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (!QDBusConnection::sessionBus().isConnected()) {
        fprintf(stderr, "no session bus: run under dbus-run-session\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
