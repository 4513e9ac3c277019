// SPDX-License-Identifier: GPL-3.0-or-later
// The file replace on Windows: an exclusive temporary beside the target, committed to disk
// and moved over the target with MoveFileEx.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>

#include "FileReplace.h"

namespace FileReplace {

bool ReplaceFile(const std::string& Path, std::string_view Data) {
    // Only a regular file is replaced, or a new one created.
    struct _stat64 st {};
    if (_stat64(Path.c_str(), &st) == 0 && (st.st_mode & _S_IFMT) != _S_IFREG) return false;
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = Path + "." + std::to_string(_getpid()) + "." + std::to_string(attempt) + ".tmp";
        fd = _open(temporary.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
                   _S_IREAD | _S_IWRITE);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    bool ok = true;
    for (std::size_t done = 0; ok && done < Data.size();) {
        const int wrote = _write(fd, Data.data() + done, static_cast<unsigned>(Data.size() - done));
        ok = wrote > 0;
        if (ok) done += static_cast<std::size_t>(wrote);
    }
    ok = _commit(fd) == 0 && ok;
    ok = _close(fd) == 0 && ok;
    ok = ok && MoveFileExA(temporary.c_str(), Path.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!ok) _unlink(temporary.c_str());
    return ok;
}

// Not yet done on Windows: leftovers of a killed save stay beside the file.
void RemoveStaleTemporaries(const std::string&) {}

}  // namespace FileReplace
