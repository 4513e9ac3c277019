// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a minimized window can still be brought back on this desktop. Without a
// notification area the program minimizes its window only where it can; elsewhere the
// window stays shown rather than leave the user no way back to it.

#include <QStringView>
#include <functional>

// The rule by the platform plugin's name (QGuiApplication::platformName()). An X11 window
// manager and Windows keep a minimized window in their task lists (a taskbar entry, the
// Alt+Tab list, a window menu). A Wayland client can only ask the compositor to minimize:
// the protocol reports no minimized state back and tells no client whether a taskbar or
// window list exists; Weston's desktop shell, for one, takes a minimized window off the
// screen with nothing that brings it back. So no Wayland platform counts.
bool PlatformKeepsMinimizedWindowsReachable(QStringView PlatformName);

// The rule for the running platform. Tests replace the question with
// SetMinimizedWindowReachableHook; an empty function restores the platform's answer.
bool MinimizedWindowReachable();
void SetMinimizedWindowReachableHook(std::function<bool()> Hook);
