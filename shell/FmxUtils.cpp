// SPDX-License-Identifier: GPL-3.0-or-later
#include "FmxUtils.h"

#include <QProcess>
#include <algorithm>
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

bool LaunchFile(const QString& FileName, const QStringList& Arguments, const QString& Directory,
                int ShowCmd) {
    if (const auto& Hook = LaunchHook())
        return Hook(FileName, QuotedParameters(Arguments), Directory, ShowCmd);
    if (FileName.isEmpty()) return false;
    return QProcess::startDetached(FileName, Arguments, Directory);
}

QString QuotedParameters(const QStringList& Arguments) {
    QStringList Parts;
    for (const QString& Argument : Arguments) {
        if (Argument.isEmpty()) continue;
        const bool Plain = std::none_of(Argument.begin(), Argument.end(),
                                        [](QChar C) { return C.isSpace() || C == u'"'; });
        if (Plain) {
            Parts << Argument;
        } else {
            // Inside quotes a blank is kept; three quotes in a row are one literal quote.
            QString Quoted = Argument;
            Quoted.replace(QStringLiteral("\""), QStringLiteral("\"\"\""));
            Parts << QLatin1Char('"') + Quoted + QLatin1Char('"');
        }
    }
    return Parts.join(QLatin1Char(' '));
}

void SetLaunchFileHook(TLaunchFileHook Hook) { LaunchHook() = std::move(Hook); }
