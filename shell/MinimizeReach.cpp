// SPDX-License-Identifier: GPL-3.0-or-later
#include "MinimizeReach.h"

#include <QGuiApplication>
#include <utility>

namespace {

// Decides whether a minimized window can be restored: a hook that is set answers first, otherwise
// the platform plugin's name does.
std::function<bool()>& MinimizedWindowReachableHook() {
    static std::function<bool()> Hook;
    return Hook;
}

}  // namespace

// "xcb" gives true and "Wayland-EGL" false; an unknown or empty name counts as reachable.
bool PlatformKeepsMinimizedWindowsReachable(QStringView PlatformName) {
    // "wayland", "wayland-egl", "wayland-brcm" and the like: Qt's Wayland plugins.
    return !PlatformName.startsWith(u"wayland", Qt::CaseInsensitive);
}

bool MinimizedWindowReachable() {
    if (const auto& Hook = MinimizedWindowReachableHook()) return Hook();
    return PlatformKeepsMinimizedWindowsReachable(QGuiApplication::platformName());
}

void SetMinimizedWindowReachableHook(std::function<bool()> Hook) {
    MinimizedWindowReachableHook() = std::move(Hook);
}
