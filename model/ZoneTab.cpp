// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZoneTab.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace ZoneTab {

namespace {

// Digits Count long at Text's start, as a number; none when they are not all digits.
std::optional<int> Digits(std::string_view Text, std::size_t Count) {
    if (Text.size() < Count) return std::nullopt;
    int Value = 0;
    for (std::size_t I = 0; I < Count; ++I) {
        if (Text[I] < '0' || Text[I] > '9') return std::nullopt;
        Value = Value * 10 + (Text[I] - '0');
    }
    return Value;
}

// "±" then DegreeDigits of degrees, two of minutes and optionally two of seconds, at most
// MaxDegrees; Text is the part up to the next sign (or the end).
bool ParseAngle(std::string_view Text, std::size_t DegreeDigits, int MaxDegrees, bool& Positive,
                int& Seconds) {
    if (Text.empty() || (Text[0] != '+' && Text[0] != '-')) return false;
    Positive = Text[0] == '+';
    const std::string_view Body = Text.substr(1);
    if (Body.size() != DegreeDigits + 2 && Body.size() != DegreeDigits + 4) return false;
    const std::optional<int> D = Digits(Body, DegreeDigits);
    const std::optional<int> M = Digits(Body.substr(DegreeDigits), 2);
    const std::optional<int> S =
        Body.size() == DegreeDigits + 4 ? Digits(Body.substr(DegreeDigits + 2), 2) : 0;
    if (!D || !M || !S || *M >= 60 || *S >= 60) return false;
    Seconds = *D * 3600 + *M * 60 + *S;
    return Seconds <= MaxDegrees * 3600;
}

// The columns of a row split at its tabs.
std::vector<std::string_view> Columns(std::string_view Row) {
    std::vector<std::string_view> Result;
    std::size_t Start = 0;
    for (;;) {
        const std::size_t Tab = Row.find('\t', Start);
        Result.push_back(Row.substr(Start, Tab == std::string_view::npos ? Tab : Tab - Start));
        if (Tab == std::string_view::npos) return Result;
        Start = Tab + 1;
    }
}

// The line of Text that starts at Start, without its line break (LF or CR LF); Start moves to
// the next line's.
std::string_view NextLine(std::string_view Text, std::size_t& Start) {
    std::size_t End = Text.find('\n', Start);
    if (End == std::string_view::npos) End = Text.size();
    std::string_view Line = Text.substr(Start, End - Start);
    Start = End + 1;
    if (!Line.empty() && Line.back() == '\r') Line.remove_suffix(1);
    return Line;
}

// Only a regular file is read: a FIFO of that name would hold the start-up.
std::optional<std::string> ReadFile(const std::string& Path) {
    std::error_code Error;
    if (!std::filesystem::is_regular_file(Path, Error)) return std::nullopt;
    std::ifstream In(Path, std::ios::binary);
    if (!In) return std::nullopt;
    std::string Data;
    char Buffer[8192];
    while (In.read(Buffer, sizeof Buffer) || In.gcount() > 0) {
        Data.append(Buffer, static_cast<std::size_t>(In.gcount()));
        if (Data.size() > MaxFileSize) return std::nullopt;
    }
    if (In.bad()) return std::nullopt;
    return Data;
}

}  // namespace

std::optional<TCoordinates> ParseCoordinates(std::string_view Text) {
    const std::size_t Second = Text.find_first_of("+-", 1);
    if (Second == std::string_view::npos) return std::nullopt;
    TCoordinates C;
    if (!ParseAngle(Text.substr(0, Second), 2, 90, C.North, C.LatitudeSeconds) ||
        !ParseAngle(Text.substr(Second), 3, 180, C.East, C.LongitudeSeconds))
        return std::nullopt;
    return C;
}

std::optional<TCoordinates> FindZone(std::string_view TableText, std::string_view Id) {
    if (Id.empty()) return std::nullopt;
    std::size_t Start = 0;
    while (Start < TableText.size()) {
        const std::string_view Row = NextLine(TableText, Start);
        if (Row.empty() || Row[0] == '#') continue;
        const std::vector<std::string_view> C = Columns(Row);
        if (C.size() < 3 || C[2] != Id) continue;
        if (const std::optional<TCoordinates> Found = ParseCoordinates(C[1])) return Found;
    }
    return std::nullopt;
}

std::optional<std::string_view> LinkTarget(std::string_view LinksText, std::string_view Id) {
    if (Id.empty()) return std::nullopt;
    std::size_t Start = 0;
    while (Start < LinksText.size()) {
        std::string_view Line = NextLine(LinksText, Start);
        // "L", the target, the link's name, one space apart.
        if (!Line.starts_with("L ")) continue;
        Line.remove_prefix(2);
        const std::size_t Space = Line.find(' ');
        if (Space == 0 || Space == std::string_view::npos || Line.substr(Space + 1) != Id) continue;
        return Line.substr(0, Space);
    }
    return std::nullopt;
}

std::optional<TCoordinates> FindZoneInTables(const TTables& Tables, std::string_view Id) {
    // A link names a zone, not another link; a few steps all the same, and never round
    // in a circle.
    constexpr int MaxLinkSteps = 4;
    for (int Step = 0; Step <= MaxLinkSteps; ++Step) {
        for (const std::string_view Table : {Tables.ZoneTab, Tables.Zone1970Tab})
            if (const std::optional<TCoordinates> Found = FindZone(Table, Id)) return Found;
        const std::optional<std::string_view> Target = LinkTarget(Tables.Links, Id);
        if (!Target || *Target == Id) break;
        Id = *Target;
    }
    return std::nullopt;
}

std::optional<TCoordinates> FindZoneInFolder(const std::string& Folder, std::string_view Id) {
    const std::optional<std::string> ZoneTabText = ReadFile(Folder + "/zone.tab");
    const std::optional<std::string> Zone1970Text = ReadFile(Folder + "/zone1970.tab");
    const std::optional<std::string> LinksText = ReadFile(Folder + "/tzdata.zi");
    const auto View = [](const std::optional<std::string>& Text) {
        return Text ? std::string_view(*Text) : std::string_view();
    };
    return FindZoneInTables({View(ZoneTabText), View(Zone1970Text), View(LinksText)}, Id);
}

}  // namespace ZoneTab
