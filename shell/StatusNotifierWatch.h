// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a host of StatusNotifierItems is registered with the session bus's watcher
// (org.kde.StatusNotifierWatcher): asked once, then followed through the watcher's own
// signals (a host registered or unregistered) and through the bus's NameOwnerChanged of
// the watcher's name, so that no show or update of a tray icon waits for the bus.

#include <QObject>
#include <memory>

class TStatusNotifierWatch : public QObject {
    Q_OBJECT

public:
    // Sends the first question at once, without waiting for its reply. Without a session
    // bus the answer is no, and stays no.
    TStatusNotifierWatch();
    ~TStatusNotifierWatch() override;

    // The watch the program's tray icons share, made by its first use.
    static TStatusNotifierWatch& Instance();
    // Opens the session bus on a thread of its own, for the watch made later: the first
    // connection to the bus waits for a few exchanges with it (about a millisecond), which
    // the building of a window can hide. Called once the application object exists.
    static void ConnectAhead();

    // The last answer. Until the first reply has been read, this waits for it (at most
    // half a second); from then on it never touches the bus.
    bool HostRegistered();

    // How many times the watcher has been asked so far (the first question included).
    int Questions() const { return Questions_; }

signals:
    // After every change of the answer.
    void HostRegisteredChanged(bool Registered);

private slots:
    void WatcherHostRegistered();
    void WatcherHostUnregistered();

private:
    void Ask();
    void ReadReply();
    void Answer(bool Registered);
    void WatcherOwnerChanged(const QString& NewOwner);

    struct TBus;
    std::unique_ptr<TBus> Bus_;
    bool Registered_ = false;
    int Questions_ = 0;
};
