// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatusNotifierWatch.h"

#ifdef SELVANE_HAVE_DBUS_TRAY
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <future>
#endif

namespace {

#ifdef SELVANE_HAVE_DBUS_TRAY
const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString WatcherInterface = QStringLiteral("org.kde.StatusNotifierWatcher");
// A watcher that does not answer within this time is taken for none.
constexpr int ReplyTimeoutMs = 500;

std::future<void> BusAhead;  // ConnectAhead's connection, until the watch is made
bool WatchMade = false;
#endif

}  // namespace

#ifdef SELVANE_HAVE_DBUS_TRAY
struct TStatusNotifierWatch::TBus {
    QDBusConnection Connection = QDBusConnection::sessionBus();
    QDBusServiceWatcher* OwnerWatch = nullptr;  // owned by the watch
    std::unique_ptr<QDBusPendingCallWatcher> Pending;
    bool Answered = false;
};
#else
struct TStatusNotifierWatch::TBus {};
#endif

TStatusNotifierWatch::TStatusNotifierWatch() {
#ifdef SELVANE_HAVE_DBUS_TRAY
    Bus_ = std::make_unique<TBus>();
    QDBusConnection& Bus = Bus_->Connection;
    if (!Bus.isConnected()) {
        Bus_.reset();
        return;
    }
    Bus_->OwnerWatch = new QDBusServiceWatcher(WatcherService, Bus,
                                               QDBusServiceWatcher::WatchForOwnerChange, this);
    QObject::connect(Bus_->OwnerWatch, &QDBusServiceWatcher::serviceOwnerChanged, this,
                     [this](const QString&, const QString&, const QString& NewOwner) {
                         WatcherOwnerChanged(NewOwner);
                     });
    // A bus signal reaches a slot named in a string: QDBusConnection::connect has no form
    // that takes a function.
    Bus.connect(WatcherService, WatcherPath, WatcherInterface,
                QStringLiteral("StatusNotifierHostRegistered"), this,
                SLOT(WatcherHostRegistered()));
    Bus.connect(WatcherService, WatcherPath, WatcherInterface,
                QStringLiteral("StatusNotifierHostUnregistered"), this,
                SLOT(WatcherHostUnregistered()));
    Ask();
#endif
}

TStatusNotifierWatch::~TStatusNotifierWatch() = default;

TStatusNotifierWatch& TStatusNotifierWatch::Instance() {
#ifdef SELVANE_HAVE_DBUS_TRAY
    if (BusAhead.valid()) BusAhead.get();
    WatchMade = true;
#endif
    static TStatusNotifierWatch* Watch = new TStatusNotifierWatch;  // lives as long as the bus
    return *Watch;
}

void TStatusNotifierWatch::ConnectAhead() {
#ifdef SELVANE_HAVE_DBUS_TRAY
    if (WatchMade || BusAhead.valid()) return;
    BusAhead = std::async(std::launch::async, [] { QDBusConnection::sessionBus(); });
#endif
}

bool TStatusNotifierWatch::HostRegistered() {
#ifdef SELVANE_HAVE_DBUS_TRAY
    // Only the first answer is waited for: later questions leave the last answer standing
    // until their reply arrives.
    if (Bus_ && !Bus_->Answered && Bus_->Pending) {
        Bus_->Pending->waitForFinished();
        ReadReply();
    }
#endif
    return Registered_;
}

void TStatusNotifierWatch::Ask() {
#ifdef SELVANE_HAVE_DBUS_TRAY
    if (!Bus_) return;
    // The question Qt's own choice of tray asks: a registered host means that the icons are
    // StatusNotifierItems.
    QDBusMessage Get = QDBusMessage::createMethodCall(
        WatcherService, WatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    Get << WatcherInterface << QStringLiteral("IsStatusNotifierHostRegistered");
    ++Questions_;
    // A newer question replaces an older one still open: its reply is no longer wanted.
    Bus_->Pending =
        std::make_unique<QDBusPendingCallWatcher>(Bus_->Connection.asyncCall(Get, ReplyTimeoutMs));
    QObject::connect(Bus_->Pending.get(), &QDBusPendingCallWatcher::finished, this,
                     [this] { ReadReply(); });
#endif
}

void TStatusNotifierWatch::ReadReply() {
#ifdef SELVANE_HAVE_DBUS_TRAY
    if (!Bus_ || !Bus_->Pending) return;
    // Taken out first, so that a question asked from a handler of the answer stands; the
    // call is deleted once the handlers of its signal are done with it.
    QDBusPendingCallWatcher* Call = Bus_->Pending.release();
    Call->deleteLater();
    const QDBusPendingReply<QDBusVariant> Reply = *Call;
    // No watcher, or one that does not answer in time: no host.
    Answer(!Reply.isError() && Reply.value().variant().toBool());
#endif
}

void TStatusNotifierWatch::Answer(bool Registered) {
#ifdef SELVANE_HAVE_DBUS_TRAY
    if (Bus_) Bus_->Answered = true;
#endif
    if (Registered == Registered_) return;
    Registered_ = Registered;
    emit HostRegisteredChanged(Registered_);
}

void TStatusNotifierWatch::WatcherHostRegistered() { Answer(true); }

// Another host may still be registered: the watcher knows.
void TStatusNotifierWatch::WatcherHostUnregistered() { Ask(); }

void TStatusNotifierWatch::WatcherOwnerChanged(const QString& NewOwner) {
    // A watcher that leaves the bus takes its hosts with it; a new one is asked.
    if (NewOwner.isEmpty())
        Answer(false);
    else
        Ask();
}
