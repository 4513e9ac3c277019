// SPDX-License-Identifier: GPL-3.0-or-later
// The file replace on Windows, the same save as on POSIX systems: wide-character paths (the
// path is UTF-8 inside), an exclusive temporary beside the target, flushed to disk, moved
// over the target with MoveFileExW (write-through), the target's attributes kept; the
// temporaries of a process that is gone removed first.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// windows.h names its own ReplaceFile (a macro for ReplaceFileA or ReplaceFileW), which
// would rename FileReplace::ReplaceFile.
#undef ReplaceFile

#include <string>
#include <vector>

#include "FileReplace.h"
#include "FileReplaceNames.h"
#include "WidePath.h"

namespace FileReplace {

namespace {

// Closes a handle at the end of its scope.
class THandle {
public:
    explicit THandle(HANDLE Handle) : Handle_(Handle) {}
    ~THandle() {
        if (Valid()) CloseHandle(Handle_);
    }
    THandle(const THandle&) = delete;
    THandle& operator=(const THandle&) = delete;
    bool Valid() const { return Handle_ != INVALID_HANDLE_VALUE && Handle_ != nullptr; }
    HANDLE Get() const { return Handle_; }
    bool Close() {
        const bool Ok = CloseHandle(Handle_) != 0;
        Handle_ = INVALID_HANDLE_VALUE;
        return Ok;
    }

private:
    HANDLE Handle_;
};

// The folder (with its separator) and the file name of Path.
std::pair<std::wstring, std::wstring> SplitPath(const std::wstring& Path) {
    const std::size_t Separator = Path.find_last_of(L"\\/");
    if (Separator == std::wstring::npos) return {L"", Path};
    return {Path.substr(0, Separator + 1), Path.substr(Separator + 1)};
}

// The attributes a replaced file keeps; the others (read-only among them) it could not.
constexpr DWORD KeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                 FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

struct TTarget {
    std::wstring Path;
    bool Exists = false;
    DWORD Attributes = 0;
};

// The file a link names, with the "\\?\" form Windows gives it.
bool ResolveLink(const std::wstring& Path, std::wstring& Resolved) {
    THandle File(CreateFileW(Path.c_str(), 0,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!File.Valid()) return false;  // a broken link
    std::wstring Name(MAX_PATH, L'\0');
    DWORD Length = GetFinalPathNameByHandleW(File.Get(), Name.data(),
                                             static_cast<DWORD>(Name.size()), FILE_NAME_NORMALIZED);
    if (Length >= Name.size()) {
        Name.resize(Length + 1);
        Length = GetFinalPathNameByHandleW(File.Get(), Name.data(), static_cast<DWORD>(Name.size()),
                                           FILE_NAME_NORMALIZED);
    }
    if (Length == 0 || Length >= Name.size()) return false;
    Name.resize(Length);
    Resolved = Name;
    return true;
}

// A file on disk, not a folder, a device or a pipe.
bool IsRegularFile(const std::wstring& Path) {
    THandle File(CreateFileW(Path.c_str(), 0,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!File.Valid()) return false;
    BY_HANDLE_FILE_INFORMATION Info{};
    return GetFileType(File.Get()) == FILE_TYPE_DISK &&
           GetFileInformationByHandle(File.Get(), &Info) != 0 &&
           (Info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// As on POSIX: only a regular file is replaced (through a link, the file it names), or a
// new one made where nothing is; a read-only file, which the user may not write, is
// refused, as writing it in place would be.
bool FindTarget(const std::wstring& Path, TTarget& Target) {
    Target.Path = Path;
    DWORD Attributes = GetFileAttributesW(Path.c_str());
    if (Attributes == INVALID_FILE_ATTRIBUTES) return GetLastError() == ERROR_FILE_NOT_FOUND;
    if (Attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        if (!ResolveLink(Path, Target.Path)) return false;
        Attributes = GetFileAttributesW(Target.Path.c_str());
        if (Attributes == INVALID_FILE_ATTRIBUTES) return false;
    }
    Target.Exists = true;
    Target.Attributes = Attributes & KeptAttributes;
    return (Attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) == 0 &&
           IsRegularFile(Target.Path);
}

// Gone only when Windows says there is no such process, or it has ended: one that runs,
// also of another user (access denied), may be saving.
bool ProcessIsGone(unsigned long Owner) {
    HANDLE Process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE,
                                 static_cast<DWORD>(Owner));
    if (Process == nullptr) return GetLastError() == ERROR_INVALID_PARAMETER;
    const bool Ended = WaitForSingleObject(Process, 0) == WAIT_OBJECT_0;
    CloseHandle(Process);
    return Ended;
}

bool WriteAll(HANDLE File, std::string_view Data) {
    std::size_t Done = 0;
    while (Done < Data.size()) {
        const DWORD Chunk = static_cast<DWORD>(std::min<std::size_t>(Data.size() - Done, 1u << 30));
        DWORD Wrote = 0;
        if (!WriteFile(File, Data.data() + Done, Chunk, &Wrote, nullptr) || Wrote == 0)
            return false;
        Done += Wrote;
    }
    return true;
}

void RemoveStaleTemporariesW(const std::wstring& Path) {
    const auto [Folder, Base] = SplitPath(Path);
    WIN32_FIND_DATAW Entry{};
    HANDLE Search = FindFirstFileW((Path + L".*.tmp").c_str(), &Entry);
    if (Search == INVALID_HANDLE_VALUE) return;
    std::vector<std::wstring> Stale;
    do {
        // Only plain files: a folder or a link of that name is not a temporary of ours.
        if (Entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
            continue;
        const unsigned long Owner =
            TemporaryOwner(std::wstring_view(Entry.cFileName), std::wstring_view(Base));
        if (Owner > 0 && Owner != GetCurrentProcessId() && ProcessIsGone(Owner))
            Stale.push_back(Folder + Entry.cFileName);
    } while (FindNextFileW(Search, &Entry));
    FindClose(Search);
    for (const std::wstring& Name : Stale) DeleteFileW(Name.c_str());
}

}  // namespace

void RemoveStaleTemporaries(const std::string& Path) {
    const std::wstring Wide = WidePath(Path);
    if (!Wide.empty()) RemoveStaleTemporariesW(Wide);
}

bool ReplaceFile(const std::string& Path, std::string_view Data) {
    const std::wstring Wide = WidePath(Path);
    if (Wide.empty()) return false;
    TTarget Target;
    if (!FindTarget(Wide, Target)) return false;
    RemoveStaleTemporariesW(Target.Path);
    // A name of our own in the same folder, so that the move stays on one volume and never
    // meets a temporary of another process saving at the same time.
    std::wstring Temporary;
    HANDLE Created = INVALID_HANDLE_VALUE;
    for (int Attempt = 0; Attempt < 100 && Created == INVALID_HANDLE_VALUE; ++Attempt) {
        Temporary = Target.Path + TemporarySuffix<wchar_t>(GetCurrentProcessId(), Attempt);
        Created = CreateFileW(Temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
        if (Created == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) return false;
    }
    THandle File(Created);
    if (!File.Valid()) return false;
    bool Ok = WriteAll(File.Get(), Data);
    Ok = Ok && FlushFileBuffers(File.Get()) != 0;
    Ok = File.Close() && Ok;
    // The new file keeps the attributes of the one it replaces.
    if (Ok && Target.Exists && Target.Attributes != 0)
        Ok = SetFileAttributesW(Temporary.c_str(), Target.Attributes) != 0;
    Ok = Ok && MoveFileExW(Temporary.c_str(), Target.Path.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!Ok) DeleteFileW(Temporary.c_str());
    return Ok;
}

}  // namespace FileReplace
