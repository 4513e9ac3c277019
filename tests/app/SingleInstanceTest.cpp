// SPDX-License-Identifier: GPL-3.0-or-later
// One instance per settings folder, as a unit: the socket's name for a folder, a hand-over
// from a later start (run on a thread of its own, as a second process would be, while this
// one serves it), and a stale socket that no process listens on.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

#include "SingleInstance.h"

namespace {

// Sets XDG_RUNTIME_DIR for one test and restores it.
class TRuntimeFolder {
public:
    explicit TRuntimeFolder(const QString& Folder)
        : Old_(qgetenv("XDG_RUNTIME_DIR")), Had_(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(Folder));
    }
    ~TRuntimeFolder() {
        if (Had_)
            qputenv("XDG_RUNTIME_DIR", Old_);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }

private:
    QByteArray Old_;
    bool Had_;
};

}  // namespace

TEST(SingleInstance, TheNameIsAHashOfTheCanonicalFolder) {
    QTemporaryDir Runtime, Settings;
    ASSERT_TRUE(Runtime.isValid() && Settings.isValid());
    const TRuntimeFolder InRuntime(Runtime.path());
    const QDir Root(Settings.path());
    ASSERT_TRUE(Root.mkpath(QStringLiteral("a/b")) && Root.mkpath(QStringLiteral("c")));
    ASSERT_TRUE(
        QFile::link(Root.filePath(QStringLiteral("a")), Root.filePath(QStringLiteral("link"))));
    const QString A = Root.filePath(QStringLiteral("a"));

    const QString Name = TSingleInstance::ServerName(A);
    struct TCase {
        const char* Spelling;
        bool Same;
    };
    const TCase Cases[] = {
        {"a/", true},
        {"a/b/..", true},
        {"./a", true},
#ifndef _WIN32
        // On Windows QFile::link makes a shortcut file, which is no folder.
        {"link", true},
#endif
        {"a/b", false},
        {"c", false},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Spelling);
        EXPECT_EQ(
            TSingleInstance::ServerName(Root.filePath(QString::fromLatin1(C.Spelling))) == Name,
            C.Same);
    }
    // In the runtime folder, and nothing of the folder's own name in it.
    static const QRegularExpression Hashed(QStringLiteral("^selvane-[0-9a-f]{32}$"));
    EXPECT_EQ(QFileInfo(Name).absolutePath(), Runtime.path());
    EXPECT_TRUE(Hashed.match(QFileInfo(Name).fileName()).hasMatch()) << Name.toStdString();

    // A runtime folder too deep for a socket's path: the bare name, which Qt places in the
    // temporary folder.
    const QString Deep = Runtime.path() + QLatin1Char('/') + QString(100, QLatin1Char('d'));
    ASSERT_TRUE(QDir().mkpath(Deep));
    const TRuntimeFolder InDeep(Deep);
    EXPECT_EQ(TSingleInstance::ServerName(A), QFileInfo(Name).fileName());
}

TEST(SingleInstance, ALaterStartHandsOverAndTheFirstShowsItsWindow) {
    QTemporaryDir Runtime, Settings;
    ASSERT_TRUE(Runtime.isValid() && Settings.isValid());
    const TRuntimeFolder InRuntime(Runtime.path());
    TSingleInstance First(Settings.path());
    int Shown = 0;
    First.OnShowRequest = [&Shown] { ++Shown; };
    ASSERT_EQ(First.Claim(), TSingleInstance::icClaimed);

    std::atomic<int> Claimed{-1};
    std::thread Later([&] {
        TSingleInstance Second(Settings.path());
        Claimed = Second.Claim();
    });
    QElapsedTimer Clock;
    Clock.start();
    while (Claimed < 0 && Clock.elapsed() < 15000) QCoreApplication::processEvents();
    Later.join();
    EXPECT_EQ(Claimed, TSingleInstance::icHandedOver);
    EXPECT_EQ(Shown, 1);

    // Given up for a restart, the name goes to the next start at once; taken back, it is
    // handed over to again.
    First.Release();
    {
        TSingleInstance Next(Settings.path());
        EXPECT_EQ(Next.Claim(), TSingleInstance::icClaimed);
    }
    EXPECT_TRUE(First.Listen());
}

#ifndef _WIN32
// (A named pipe of Windows goes with its process.)
TEST(SingleInstance, AStaleSocketOfAKilledInstanceIsNoObstacle) {
    QTemporaryDir Runtime, Settings;
    ASSERT_TRUE(Runtime.isValid() && Settings.isValid());
    const TRuntimeFolder InRuntime(Runtime.path());
    // What a killed instance leaves: the socket file, with nobody listening.
    const QByteArray Path = QFile::encodeName(TSingleInstance::ServerName(Settings.path()));
    const int Fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(Fd, 0);
    sockaddr_un Address{};
    Address.sun_family = AF_UNIX;
    ASSERT_LT(static_cast<std::size_t>(Path.size()), sizeof Address.sun_path);
    std::copy(Path.begin(), Path.end(), Address.sun_path);
    ASSERT_EQ(::bind(Fd, reinterpret_cast<sockaddr*>(&Address), sizeof Address), 0);
    ::close(Fd);
    ASSERT_TRUE(QFileInfo::exists(QFile::decodeName(Path)));

    TSingleInstance Instance(Settings.path());
    EXPECT_EQ(Instance.Claim(), TSingleInstance::icClaimed);
}
#endif
