#include "FmxUtils.h"

#include <QProcess>
#include <utility>

namespace {

TLaunchFileHook& LaunchHook() {
    static TLaunchFileHook Hook;
    return Hook;
}

}  // namespace

bool LaunchFile(const QString& FileName, const QString& Parameters, const QString& Directory,
                int ShowCmd) {
    if (const auto& Hook = LaunchHook()) return Hook(FileName, Parameters, Directory, ShowCmd);
    if (FileName.isEmpty()) return false;
    // The program itself is started, never a shell: no text of the call is interpreted.
    return QProcess::startDetached(FileName, QProcess::splitCommand(Parameters), Directory);
}

void SetLaunchFileHook(TLaunchFileHook Hook) { LaunchHook() = std::move(Hook); }
