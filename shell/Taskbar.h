// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window state that keeps a window out of the taskbar (and, on X11, the pager). One
// implementation per platform: X11Taskbar.cpp (the only user of xcb) and WinTaskbar.cpp.
// On other platforms and without an X connection it does nothing.

class QWidget;

// Called on every show from code, before the window is mapped, with Skip telling whether
// the window is to stay out of the taskbar this time.
// X11: Skip writes _NET_WM_STATE = SKIP_TASKBAR + SKIP_PAGER. Qt merges these states with
// its own when it maps the window, and the window manager drops them when the window is
// withdrawn, so a show without Skip writes nothing and the window has its entry again.
// Windows: the tool-window style (WS_EX_TOOLWINDOW), set with Skip and cleared without;
// the style outlives a hide, so it is written both ways.
void WriteSkipTaskbar(QWidget* Window, bool Skip);

// X11 only: whether a notification area holds the screen's _NET_SYSTEM_TRAY_S<n> selection,
// the question Qt's X11 tray asks. False without an X connection.
bool X11NotificationAreaPresent();
