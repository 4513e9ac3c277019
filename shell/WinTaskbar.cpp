// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: a window with the tool-window style has no taskbar button.

#include <windows.h>

#include <QGuiApplication>
#include <QWidget>

#include "Taskbar.h"
#include "WinToolWindow.h"

void SetToolWindowStyle(void* WindowHandle, bool ToolWindow) {
    auto* Handle = static_cast<HWND>(WindowHandle);
    const LONG_PTR Style = GetWindowLongPtrW(Handle, GWL_EXSTYLE);
    const LONG_PTR Wanted =
        ToolWindow ? Style | WS_EX_TOOLWINDOW : Style & ~LONG_PTR{WS_EX_TOOLWINDOW};
    if (Wanted != Style) SetWindowLongPtrW(Handle, GWL_EXSTYLE, Wanted);
}

bool HasToolWindowStyle(void* WindowHandle) {
    return (GetWindowLongPtrW(static_cast<HWND>(WindowHandle), GWL_EXSTYLE) & WS_EX_TOOLWINDOW) !=
           0;
}

void WriteSkipTaskbar(QWidget* Window, bool Skip) {
    // Other platforms (offscreen) give a window id that is no window handle.
    if (QGuiApplication::platformName() != u"windows") return;
    // Before the window is shown: the taskbar takes the style when the window appears.
    SetToolWindowStyle(reinterpret_cast<void*>(Window->winId()), Skip);
}
