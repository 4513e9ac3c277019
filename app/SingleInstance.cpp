// SPDX-License-Identifier: GPL-3.0-or-later
#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>

#include "Guarded.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

// The request of a later start, and the answer once the window is shown.
const QByteArray ShowRequest = QByteArrayLiteral("show\n");
const QByteArray ShownAnswer = QByteArrayLiteral("shown\n");
// A request is one short line; a client that sends more, or nothing, is dropped.
constexpr qint64 MaxRequestSize = 64;
constexpr int ClientTimeoutMs = 5000;

QString UserKey() {
#ifdef _WIN32
    return qEnvironmentVariable("USERDOMAIN") + QLatin1Char('\\') +
           qEnvironmentVariable("USERNAME");
#else
    return QString::number(::getuid());
#endif
}

// The user's own runtime folder, when the environment names an absolute folder that exists.
QString RuntimeFolder() {
    const QString Folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (Folder.isEmpty() || !QDir::isAbsolutePath(Folder) || !QFileInfo(Folder).isDir()) return {};
    return Folder;
}

// The lock that makes the check for a running instance and the taking of the name one
// step, so that two starts at once cannot both remove and take the socket.
QString LockPath(const QString& Name) {
    return (QDir::isAbsolutePath(Name) ? Name : QDir(QDir::tempPath()).filePath(Name)) +
           QStringLiteral(".lock");
}

}  // namespace

TSingleInstance::TSingleInstance(const QString& Folder) : Name_(ServerName(Folder)) {
    // Only this user may connect.
    Server_.setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(&Server_, &QLocalServer::newConnection, this, [this] {
        Guarded([this] {
            while (QLocalSocket* Client = Server_.nextPendingConnection()) ServeRequest(Client);
        });
    });
}

TSingleInstance::~TSingleInstance() { Server_.close(); }

QString TSingleInstance::ServerName(const QString& Folder) {
    const QString Canonical = QFileInfo(Folder).canonicalFilePath();
    const QByteArray Key = (UserKey() + QLatin1Char('\n') +
                            (Canonical.isEmpty() ? QDir::cleanPath(Folder) : Canonical))
                               .toUtf8();
    const QString Name =
        QStringLiteral("selvane-") +
        QString::fromLatin1(
            QCryptographicHash::hash(Key, QCryptographicHash::Sha256).toHex().left(32));
    // A socket's path holds about a hundred bytes (sun_path): a deep runtime folder gives
    // way to the temporary folder's short one.
    constexpr qsizetype MaxSocketPath = 100;
    const QString Runtime = RuntimeFolder();
    if (Runtime.isEmpty()) return Name;
    const QString InRuntime = QDir(Runtime).filePath(Name);
    return QFile::encodeName(InRuntime).size() > MaxSocketPath ? Name : InRuntime;
}

bool TSingleInstance::AskToShow(int WaitMs, bool& Connected, bool& Stale) {
    QLocalSocket Socket;
    Socket.connectToServer(Name_);
    Connected = Socket.waitForConnected(WaitMs);
    // Refused: a socket file that no process listens on any more.
    Stale = !Connected && Socket.error() == QLocalSocket::ConnectionRefusedError;
    if (!Connected) return false;
    Socket.write(ShowRequest);
    const QDeadlineTimer Deadline(WaitMs);
    while (!Socket.canReadLine() && Socket.bytesAvailable() < MaxRequestSize &&
           Socket.waitForReadyRead(static_cast<int>(Deadline.remainingTime()))) {
    }
    const bool Shown = Socket.readLine(MaxRequestSize) == ShownAnswer;
    Socket.abort();
    return Shown;
}

TSingleInstance::TClaim TSingleInstance::Claim(int WaitMs) {
    // Two starts at once take turns: neither can remove or take the socket while the other
    // asks. A lock left by a process that is gone is taken over (QLockFile checks its
    // process); a start that cannot lock within the wait goes ahead all the same.
    QLockFile Lock(LockPath(Name_));
    Lock.tryLock(WaitMs);
    bool Connected = false, Stale = false;
    if (AskToShow(WaitMs, Connected, Stale)) return icHandedOver;
    if (Connected) return icNoAnswer;
    if (Stale) QLocalServer::removeServer(Name_);
    return Server_.listen(Name_) ? icClaimed : icUnavailable;
}

void TSingleInstance::Release() { Server_.close(); }

bool TSingleInstance::Listen() {
    if (Server_.isListening()) return true;
    return Server_.listen(Name_);
}

void TSingleInstance::ServeRequest(QLocalSocket* Client) {
    Client->setParent(this);
    QObject::connect(Client, &QLocalSocket::disconnected, Client, &QObject::deleteLater);
    // A client that says nothing is let go after a while.
    QTimer::singleShot(ClientTimeoutMs, Client, [Client] { Client->abort(); });
    const auto Read = [this, Client] {
        if (!Client->canReadLine() && Client->bytesAvailable() < MaxRequestSize) return;
        if (Client->readLine(MaxRequestSize) == ShowRequest) {
            if (OnShowRequest) OnShowRequest();
            Client->write(ShownAnswer);
            Client->flush();
        }
        Client->disconnectFromServer();
    };
    QObject::connect(Client, &QLocalSocket::readyRead, Client, [Read] { Guarded(Read); });
    Read();
}
