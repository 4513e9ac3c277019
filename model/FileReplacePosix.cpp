// SPDX-License-Identifier: GPL-3.0-or-later
// The file replace on POSIX systems: an exclusive temporary beside the target, fsync, a
// rename over the target, then the folder synced.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>
#include <vector>

#include "FileReplace.h"

namespace FileReplace {

namespace {

bool WriteAll(int fd, std::string_view Data) {
    std::size_t done = 0;
    while (done < Data.size()) {
        const ssize_t wrote = ::write(fd, Data.data() + done, Data.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

// The folder and the file name of Path.
std::pair<std::string, std::string> SplitPath(const std::string& Path) {
    const std::size_t slash = Path.rfind('/');
    if (slash == std::string::npos) return {".", Path};
    return {slash == 0 ? "/" : Path.substr(0, slash), Path.substr(slash + 1)};
}

// Makes the rename itself durable; the new file's data is already on disk, so a failure
// here does not undo the save.
void SyncFolderOf(const std::string& Path) {
    const int fd = ::open(SplitPath(Path).first.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The file a save replaces: Path itself or, when Path is a symbolic link, the file it
// names, so that the link stays a link.
struct TTarget {
    std::string Path;
    bool Exists = false;
    mode_t Mode = 0;
};

// False for a target that is not to be replaced: anything but a regular file (a rename
// would put a file in the place of a device, a FIFO or a socket, and fails on a folder
// only after writing a temporary), a broken link, and a file the user may not write, which
// writing it in place would refuse too: a rename over it would ignore its mode.
bool FindTarget(const std::string& Path, TTarget& Target) {
    struct stat st {};
    if (::lstat(Path.c_str(), &st) != 0) {
        Target.Path = Path;
        return errno == ENOENT;
    }
    if (S_ISLNK(st.st_mode)) {
        char* resolved = ::realpath(Path.c_str(), nullptr);
        if (resolved == nullptr) return false;
        Target.Path = resolved;
        std::free(resolved);
        if (::stat(Target.Path.c_str(), &st) != 0) return false;
    } else {
        Target.Path = Path;
    }
    Target.Exists = true;
    Target.Mode = st.st_mode & 07777;
    return S_ISREG(st.st_mode) && ::access(Target.Path.c_str(), W_OK) == 0;
}

// The process number in a temporary's name "Base.<pid>.<attempt>.tmp"; 0 for any other name.
pid_t TemporaryOwner(std::string_view Entry, std::string_view Base) {
    constexpr std::string_view Suffix = ".tmp";
    if (Entry.size() <= Base.size() + 1 + Suffix.size() || Entry.substr(0, Base.size()) != Base ||
        Entry[Base.size()] != '.' || Entry.substr(Entry.size() - Suffix.size()) != Suffix)
        return 0;
    const std::string_view middle =
        Entry.substr(Base.size() + 1, Entry.size() - Base.size() - 1 - Suffix.size());
    const std::size_t dot = middle.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == middle.size()) return 0;
    const auto digits = [](std::string_view Text) {
        return Text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    const std::string_view pid = middle.substr(0, dot);
    if (!digits(pid) || !digits(middle.substr(dot + 1)) || pid.size() > 9) return 0;
    return static_cast<pid_t>(std::strtol(std::string(pid).c_str(), nullptr, 10));
}

// Gone only when the system says there is no such process: kill fails with EPERM for a
// process of another user that still runs, whose save may be under way.
bool ProcessIsGone(pid_t Owner) { return ::kill(Owner, 0) != 0 && errno == ESRCH; }

}  // namespace

void RemoveStaleTemporaries(const std::string& Path) {
    const auto [folder, base] = SplitPath(Path);
    DIR* directory = ::opendir(folder.c_str());
    if (directory == nullptr) return;
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(directory)) {
        const pid_t owner = TemporaryOwner(entry->d_name, base);
        if (owner > 0 && owner != ::getpid() && ProcessIsGone(owner))
            stale.emplace_back(entry->d_name);
    }
    const int fd = ::dirfd(directory);
    for (const std::string& name : stale) {
        struct stat st {};
        if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            ::unlinkat(fd, name.c_str(), 0);
    }
    ::closedir(directory);
}

bool ReplaceFile(const std::string& Path, std::string_view Data) {
    TTarget target;
    if (!FindTarget(Path, target)) return false;
    RemoveStaleTemporaries(target.Path);
    // A name of our own in the same folder, so that the rename stays on one file system
    // and never meets a temporary of another process saving at the same time.
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary =
            target.Path + "." + std::to_string(::getpid()) + "." + std::to_string(attempt) + ".tmp";
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    bool ok = WriteAll(fd, Data);
    // The new file keeps the permissions of the one it replaces.
    if (target.Exists) ok = ok && ::fchmod(fd, target.Mode) == 0;
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), target.Path.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolderOf(target.Path);
    return true;
}

}  // namespace FileReplace
