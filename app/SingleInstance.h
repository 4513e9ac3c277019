// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One window per settings folder. The first start of a folder holds a local socket named
// after it; a later start of the same folder asks that one to show its window and ends,
// while a start with another folder is an instance of its own. The name is a hash of the
// user and the folder's canonical path, so nothing a user types becomes part of a path. The
// socket lives in the user's runtime folder ($XDG_RUNTIME_DIR) where there is one, else in
// the temporary folder; a socket left by a killed instance is removed by the next start.

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <functional>

class QLocalSocket;

class TSingleInstance : public QObject {
public:
    enum TClaim {
        icClaimed,     // this start is the folder's instance
        icHandedOver,  // the running instance shows its window; this start ends
        icNoAnswer,    // an instance holds the folder but did not answer within the wait
        icUnavailable  // no socket could be made: this start runs on its own
    };

    // Folder: the settings folder; it exists.
    explicit TSingleInstance(const QString& Folder);
    ~TSingleInstance() override;

    // The socket's name for Folder (a path in the runtime folder, or a bare name that Qt
    // places in the temporary folder).
    static QString ServerName(const QString& Folder);

    // Hands over to a running instance of the folder or becomes it, waiting up to WaitMs
    // for another start that is doing the same, and as long again for the running
    // instance's answer.
    TClaim Claim(int WaitMs = 5000);

    // Gives the name up, so that a new instance can take it (the four-hour restart does so
    // before it starts its successor), and takes it again (the successor did not start).
    void Release();
    bool Listen();
    QString ErrorText() const { return Server_.errorString(); }

    // Run for each later start that handed over, once the request is read.
    std::function<void()> OnShowRequest;

private:
    // Connects to the name; whether an instance answered the request to show its window.
    // Connected tells whether anything was listening at all.
    bool AskToShow(int WaitMs, bool& Connected, bool& Stale);
    void ServeRequest(QLocalSocket* Client);

    QString Name_;
    QLocalServer Server_;
};
