#include <windows.h>

#include <cstdio>

#include "Console.h"

namespace Console {

namespace {

// True when the standard handle is something to write to: a file or a pipe the starting
// process handed over (a redirection), or a console.
bool IsUsable(DWORD Which) {
    const HANDLE Handle = GetStdHandle(Which);
    return Handle != nullptr && Handle != INVALID_HANDLE_VALUE &&
           GetFileType(Handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void AttachToParent() {
    static bool Done = false;
    if (Done) return;
    Done = true;
    const bool OutUsable = IsUsable(STD_OUTPUT_HANDLE);
    const bool ErrUsable = IsUsable(STD_ERROR_HANDLE);
    if (OutUsable && ErrUsable) return;
    // Started from a double click there is no parent console, and the program stays
    // silent, as a GUI program is.
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    // The C runtime's streams were set up at start without a console: open them again on
    // it, leaving a redirected one as it is.
    if (!OutUsable && std::freopen("CONOUT$", "w", stdout) != nullptr)
        std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    if (!ErrUsable && std::freopen("CONOUT$", "w", stderr) != nullptr)
        std::setvbuf(stderr, nullptr, _IONBF, 0);
}

}  // namespace Console
