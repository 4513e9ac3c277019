// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: the tool-window style that keeps the main window off the taskbar, on a real
// native window. Built only for Windows.

#include <gtest/gtest.h>
#include <windows.h>

#include "WinToolWindow.h"

TEST(WinToolWindow, SetAndClearedKeepingTheOtherStyles) {
    HWND Window = CreateWindowExW(WS_EX_APPWINDOW | WS_EX_ACCEPTFILES, L"STATIC", L"probe",
                                  WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(Window, nullptr);
    const auto Others = [Window] {
        return GetWindowLongPtrW(Window, GWL_EXSTYLE) & (WS_EX_APPWINDOW | WS_EX_ACCEPTFILES);
    };
    EXPECT_FALSE(HasToolWindowStyle(Window));
    SetToolWindowStyle(Window, true);
    EXPECT_TRUE(HasToolWindowStyle(Window));
    EXPECT_EQ(Others(), WS_EX_APPWINDOW | WS_EX_ACCEPTFILES);
    SetToolWindowStyle(Window, true);  // twice is once
    EXPECT_TRUE(HasToolWindowStyle(Window));
    SetToolWindowStyle(Window, false);
    EXPECT_FALSE(HasToolWindowStyle(Window));
    EXPECT_EQ(Others(), WS_EX_APPWINDOW | WS_EX_ACCEPTFILES);
    DestroyWindow(Window);
}
