// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows only: the tool-window extended style of a native window, which keeps it off the
// taskbar. WindowHandle is an HWND; the other extended styles stay as they are.

void SetToolWindowStyle(void* WindowHandle, bool ToolWindow);
bool HasToolWindowStyle(void* WindowHandle);
