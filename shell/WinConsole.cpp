// SPDX-License-Identifier: GPL-3.0-or-later
#include <io.h>
#include <windows.h>

#include <QFile>
#include <cstdio>
#include <cstdlib>

#include "Console.h"
#include "WideTextDevice.h"

namespace Console {

namespace {

// True when the standard handle is something to write to: a file or a pipe the starting
// process handed over (a redirection), or a console.
bool IsUsable(DWORD Which) {
    const HANDLE Handle = GetStdHandle(Which);
    return Handle != nullptr && Handle != INVALID_HANDLE_VALUE &&
           GetFileType(Handle) != FILE_TYPE_UNKNOWN;
}

// True when the standard handle is a console's (handed over by a console program).
bool IsConsole(DWORD Which) { return GetFileType(GetStdHandle(Which)) == FILE_TYPE_CHAR; }

UINT ConsoleCodePage = 0;

void RestoreCodePage() { SetConsoleOutputCP(ConsoleCodePage); }

// The program's text reaches a console as UTF-16 (TextDevice); what a console is handed as
// bytes (WriteFile) it reads as UTF-8 while the program runs, and it gets its own code page
// back when the program ends.
void ShowUtf8() {
    ConsoleCodePage = GetConsoleOutputCP();
    if (ConsoleCodePage != 0 && ConsoleCodePage != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
        std::atexit(RestoreCodePage);
}

}  // namespace

void AttachToParent() {
    static bool Done = false;
    if (Done) return;
    Done = true;
    const bool OutUsable = IsUsable(STD_OUTPUT_HANDLE);
    const bool ErrUsable = IsUsable(STD_ERROR_HANDLE);
    // Started from a double click there is no parent console, and the program stays
    // silent, as a GUI program is. Handed a console's handles, it attaches too, for the
    // console's code page.
    const bool WantConsole =
        !OutUsable || !ErrUsable || IsConsole(STD_OUTPUT_HANDLE) || IsConsole(STD_ERROR_HANDLE);
    if (WantConsole && AttachConsole(ATTACH_PARENT_PROCESS)) {
        // The C runtime's streams were set up at start without a console: open them again
        // on it, leaving a redirected one as it is.
        if (!OutUsable && std::freopen("CONOUT$", "w", stdout) != nullptr)
            std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
        if (!ErrUsable && std::freopen("CONOUT$", "w", stderr) != nullptr)
            std::setvbuf(stderr, nullptr, _IONBF, 0);
    }
    ShowUtf8();
}

std::unique_ptr<QIODevice> TextDevice(FILE* File) {
    const HANDLE Handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(File)));
    DWORD Mode = 0;
    if (Handle != INVALID_HANDLE_VALUE && GetConsoleMode(Handle, &Mode)) {
        // What the C stream holds goes first.
        std::fflush(File);
        auto Device = std::make_unique<TWideTextDevice>([Handle](const QString& Text) {
            const auto* Next = reinterpret_cast<const wchar_t*>(Text.utf16());
            auto Left = static_cast<DWORD>(Text.size());
            // The console may take less than it is given at a time.
            while (Left > 0) {
                DWORD Written = 0;
                if (!WriteConsoleW(Handle, Next, Left, &Written, nullptr) || Written == 0)
                    return false;
                Next += Written;
                Left -= Written;
            }
            return true;
        });
        Device->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        return Device;
    }
    auto Device = std::make_unique<QFile>();
    Device->open(File, QIODevice::WriteOnly);
    return Device;
}

}  // namespace Console
