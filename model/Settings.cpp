// SPDX-License-Identifier: GPL-3.0-or-later
#include "Settings.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <utility>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr std::array<const char*, TSettings::DesignLineCount> DesignLines = {
    "59", "-18", "1", "12", "0", "0", "0", "00", "00", "0", "0", "0",
};

// Splits Text at CR LF, LF CR, a lone CR and a lone LF, each one line break. The result
// has one element more than there are breaks.
std::vector<std::string> SplitLines(std::string_view Text) {
    std::vector<std::string> pieces(1);
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const char c = Text[i];
        if (c == '\r' || c == '\n') {
            const char pair = c == '\r' ? '\n' : '\r';
            if (i + 1 < Text.size() && Text[i + 1] == pair) ++i;
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

// An optional sign and one or more decimal digits, nothing else, within 32 bits.
bool ParseInteger(std::string_view Text, int& Value) {
    std::size_t i = 0;
    bool negative = false;
    if (i < Text.size() && (Text[i] == '+' || Text[i] == '-')) {
        negative = Text[i] == '-';
        ++i;
    }
    if (i == Text.size()) return false;
    const std::int64_t limit =
        negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                 : std::numeric_limits<std::int32_t>::max();
    std::int64_t magnitude = 0;
    for (; i < Text.size(); ++i) {
        if (Text[i] < '0' || Text[i] > '9') return false;
        magnitude = magnitude * 10 + (Text[i] - '0');
        if (magnitude > limit) return false;
    }
    Value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

#ifdef _WIN32

bool ReadWholeFile(const char* Name, std::size_t Limit, std::string& Data) {
    const int fd = _open(Name, _O_RDONLY | _O_BINARY);
    if (fd < 0) return false;
    struct _stat64 st {};
    bool ok = _fstat64(fd, &st) == 0 && (st.st_mode & _S_IFMT) == _S_IFREG &&
              static_cast<std::uint64_t>(st.st_size) <= Limit;
    std::string data;
    char buffer[65536];
    while (ok) {
        const int got = _read(fd, buffer, sizeof buffer);
        if (got < 0)
            ok = false;
        else if (got == 0)
            break;
        else if (data.size() + static_cast<std::size_t>(got) > Limit)
            ok = false;
        else
            data.append(buffer, static_cast<std::size_t>(got));
    }
    _close(fd);
    if (ok) Data = std::move(data);
    return ok;
}

bool ReplaceFileAtomically(const char* Name, std::string_view Data) {
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = std::string(Name) + "." + std::to_string(_getpid()) + "." +
                    std::to_string(attempt) + ".tmp";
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
    ok = ok && MoveFileExA(temporary.c_str(), Name,
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!ok) _unlink(temporary.c_str());
    return ok;
}

#else

bool ReadWholeFile(const char* Name, std::size_t Limit, std::string& Data) {
    // Non-blocking, so that a FIFO of that name cannot hold the start-up; it is refused
    // below like every file that is not a regular one.
    const int fd = ::open(Name, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
              static_cast<std::uintmax_t>(st.st_size) <= Limit;
    std::string data;
    char buffer[65536];
    while (ok) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0)
            ok = false;
        else if (got == 0)
            break;
        else if (data.size() + static_cast<std::size_t>(got) > Limit)
            ok = false;  // the file grew past the limit while being read
        else
            data.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (ok) Data = std::move(data);
    return ok;
}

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

// Makes the rename itself durable; the new file's data is already on disk, so a failure
// here does not undo the save.
void SyncDirectoryOf(const std::string& Path) {
    const std::size_t slash = Path.rfind('/');
    const std::string folder =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : Path.substr(0, slash));
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The file a save replaces: Name itself or, when Name is a symbolic link, the file it
// names, so that the link stays a link. A file that exists but that the user may not write
// is refused, as writing it in place would be: a rename over it would ignore its mode.
struct TSaveTarget {
    std::string Path;
    bool Exists = false;
    mode_t Mode = 0;
};

bool FindSaveTarget(const char* Name, TSaveTarget& Target) {
    struct stat st {};
    if (::lstat(Name, &st) != 0) {
        Target.Path = Name;
        return errno == ENOENT;
    }
    if (S_ISLNK(st.st_mode)) {
        char* resolved = ::realpath(Name, nullptr);
        if (resolved == nullptr) return false;
        Target.Path = resolved;
        std::free(resolved);
        if (::stat(Target.Path.c_str(), &st) != 0) return false;
    } else {
        Target.Path = Name;
    }
    Target.Exists = true;
    Target.Mode = st.st_mode & 07777;
    return !S_ISREG(st.st_mode) || ::access(Target.Path.c_str(), W_OK) == 0;
}

// The folder and the file name of Path.
std::pair<std::string, std::string> SplitPath(const std::string& Path) {
    const std::size_t slash = Path.rfind('/');
    if (slash == std::string::npos) return {".", Path};
    return {slash == 0 ? "/" : Path.substr(0, slash), Path.substr(slash + 1)};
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

// A save killed between creating its temporary and the rename leaves the temporary behind.
// Such leftovers of this program's own pattern beside Path are removed here, at the next
// save, when the process that made them no longer exists: a temporary of a save still under
// way in another process (or in this one) is left alone.
void RemoveStaleTemporaries(const std::string& Path) {
    const auto [folder, base] = SplitPath(Path);
    DIR* directory = ::opendir(folder.c_str());
    if (directory == nullptr) return;
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(directory)) {
        const pid_t owner = TemporaryOwner(entry->d_name, base);
        if (owner > 0 && owner != ::getpid() && ::kill(owner, 0) != 0 && errno == ESRCH)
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

bool ReplaceFileAtomically(const char* Name, std::string_view Data) {
    TSaveTarget target;
    if (!FindSaveTarget(Name, target)) return false;
    RemoveStaleTemporaries(target.Path);
    // A name of our own in the same directory, so that the rename stays on one file
    // system and never meets a temporary of another process saving at the same time.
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
    SyncDirectoryOf(target.Path);
    return true;
}

#endif

}  // namespace

TSettings::TSettings() {
    Pieces.assign(DesignLines.begin(), DesignLines.end());
    Pieces.emplace_back();
}

int TSettings::Count() const {
    return static_cast<int>(Pieces.size()) - (Pieces.back().empty() ? 1 : 0);
}

std::string TSettings::Line(int Index) const {
    if (Index < 0 || static_cast<std::size_t>(Index) >= Pieces.size()) return {};
    return Pieces[static_cast<std::size_t>(Index)];
}

void TSettings::SetLine(int Index, std::string_view Text) {
    if (Index < 0 || static_cast<std::size_t>(Index) >= Pieces.size()) return;
    std::vector<std::string> lines = SplitLines(Text);
    const auto at = Pieces.begin() + Index;
    *at = std::move(lines.front());
    Pieces.insert(at + 1, std::make_move_iterator(lines.begin() + 1),
                  std::make_move_iterator(lines.end()));
}

int TSettings::IntLine(int Index) const {
    int value = 0;
    if (ParseInteger(Line(Index), value)) return value;
    if (Index >= 0 && Index < DesignLineCount)
        ParseInteger(DesignLines[static_cast<std::size_t>(Index)], value);
    return value;
}

std::string TSettings::Text() const {
    std::string text;
    for (std::size_t i = 0; i < Pieces.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += Pieces[i];
    }
    return text;
}

void TSettings::SetText(std::string_view Text) { Pieces = SplitLines(Text); }

bool TSettings::Load() { return LoadFrom(FileName); }

bool TSettings::LoadFrom(const std::string& Path) {
    std::string data;
    if (!ReadWholeFile(Path.c_str(), MaxFileSize, data)) return false;
    SetText(data);
    return true;
}

void TSettings::FillMissingLines() {
    const int count = Count();
    if (count >= DesignLineCount) return;
    const TSettings defaults;
    std::string text = Text();
    if (!text.empty() && text.back() != '\n' && text.back() != '\r') text += "\r\n";
    for (int line = count; line < DesignLineCount; ++line) text += defaults.Line(line) + "\r\n";
    SetText(text);
}

bool TSettings::Save() const { return ReplaceFileAtomically(FileName, Text()); }
