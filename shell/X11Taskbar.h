// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The X11 window state that keeps a window out of the taskbar and the pager. The only
// user of xcb in the program; on other platforms and without an X connection it does
// nothing.

class QWidget;

// Writes _NET_WM_STATE = SKIP_TASKBAR + SKIP_PAGER on Window. Written while the window is
// not yet mapped: Qt merges these states with its own when it maps the window, and the
// window manager drops them when the window is withdrawn, so callers write them again on
// every show.
void WriteSkipTaskbar(QWidget* Window);
