// SPDX-License-Identifier: GPL-3.0-or-later
#include "Settings.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <iterator>
#include <limits>
#include <utility>

#include "FileReplace.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The defaults in the order of TSettingsLine. The constructor fills the lines from them,
// FillMissingLines appends those a file lacks, and IntLine falls back on them for text it cannot
// parse.
constexpr std::array<const char*, TSettings::DesignLineCount> DesignLines = {
    "59", "-18", "1", "12", "0", "0", "0", "00", "00", "0", "0", "0",
};

// Splits Text at CR LF, LF CR, a lone CR and a lone LF, each one line break. The result
// has one element more than there are breaks.
std::vector<std::string> SplitLines(std::string_view Text) {
    // Starting with one empty piece makes an empty text give one element, which keeps Pieces from
    // ever being empty; Count relies on that when it calls back().
    std::vector<std::string> pieces(1);
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const char c = Text[i];
        if (c == '\r' || c == '\n') {
            // Only the opposite character completes a pair, so "\n\n" is two breaks while "\r\n"
            // and "\n\r" are one each.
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
    // Refuses both an empty text and a sign alone.
    if (i == Text.size()) return false;
    // The negative range reaches one further: 2147483648 against 2147483647. The magnitude is
    // tested after each digit, so the 64-bit sum cannot overflow however long the text is. Value
    // is written only on success.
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

TLoadResult ReadWholeFile(const char* Name, std::size_t Limit, std::string& Data) {
    // Binary mode keeps the bytes as they are, so line breaks reach SplitLines untranslated.
    const int fd = _open(Name, _O_RDONLY | _O_BINARY);
    if (fd < 0) return errno == ENOENT ? lrNoFile : lrUnreadable;
    struct _stat64 st {};
    // The size is tested here before reading and again in the loop, because the file may grow in
    // between.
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
    if (!ok) return lrUnreadable;
    Data = std::move(data);
    return lrLoaded;
}

#else

TLoadResult ReadWholeFile(const char* Name, std::size_t Limit, std::string& Data) {
    // Nothing at all at the name is a first start; a broken link is something there.
    struct stat named {};
    if (::lstat(Name, &named) != 0) return errno == ENOENT ? lrNoFile : lrUnreadable;
    // Non-blocking, so that a FIFO of that name cannot hold the start-up; it is refused
    // below like every file that is not a regular one.
    const int fd = ::open(Name, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // A file that vanishes after lstat found it counts as unreadable, not as a first start.
    if (fd < 0) return lrUnreadable;
    struct stat st {};
    // Asking the open descriptor, not the name, ensures that the file tested is the one read. A
    // link to a regular file passes.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
              static_cast<std::uintmax_t>(st.st_size) <= Limit;
    std::string data;
    char buffer[65536];
    while (ok) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before it gave data; it is tried again.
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
    if (!ok) return lrUnreadable;
    Data = std::move(data);
    return lrLoaded;
}

#endif

}  // namespace

TSettings::TSettings() {
    Pieces.assign(DesignLines.begin(), DesignLines.end());
    // The empty thirteenth piece stands for the final line break: Count gives 12 and Text ends in
    // CR LF.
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
    // The bound is the number of pieces, not Count, so the empty tail can be written.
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
        // Breaks go between pieces only, so splitting the result gives the same pieces again.
        // Whatever breaks were loaded, CR LF is what gets saved.
        if (i > 0) text += "\r\n";
        text += Pieces[i];
    }
    return text;
}

void TSettings::SetText(std::string_view Text) { Pieces = SplitLines(Text); }

TLoadResult TSettings::Load(const std::string& Path) {
    std::string data;
    const TLoadResult result = ReadWholeFile(Path.c_str(), MaxFileSize, data);
    if (result == lrLoaded) SetText(data);
    return result;
}

void TSettings::FillMissingLines() {
    const int count = Count();
    if (count >= DesignLineCount) return;
    const TSettings defaults;
    std::string text = Text();
    // Without this break the first default would be glued to the last line: "59" and "-18" would
    // become "59-18". An empty text gets none, as it would push the defaults down by one.
    if (!text.empty() && text.back() != '\n' && text.back() != '\r') text += "\r\n";
    for (int line = count; line < DesignLineCount; ++line) text += defaults.Line(line) + "\r\n";
    SetText(text);
}

bool TSettings::Save(const std::string& Path) const {
    return FileReplace::ReplaceFile(Path, Text());
}
