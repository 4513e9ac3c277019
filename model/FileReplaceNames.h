// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of the file replace's temporaries, the same on every platform:
// "<target name>.<process id>.<attempt>.tmp", beside the target. Narrow names on POSIX
// systems, wide ones on Windows.

#include <string>
#include <string_view>

namespace FileReplace {

// ".<Owner>.<Attempt>.tmp", to append to the target's path.
template <typename TChar>
std::basic_string<TChar> TemporarySuffix(unsigned long Owner, int Attempt) {
    const std::string Text = "." + std::to_string(Owner) + "." + std::to_string(Attempt) + ".tmp";
    return std::basic_string<TChar>(Text.begin(), Text.end());
}

// The process id in a temporary's name Entry of the target named Base; 0 for any other
// name (also an id beyond nine digits, which no process has).
template <typename TChar>
unsigned long TemporaryOwner(std::basic_string_view<TChar> Entry,
                             std::basic_string_view<TChar> Base) {
    constexpr std::size_t SuffixLength = 4;  // ".tmp"
    if (Entry.size() <= Base.size() + 1 + SuffixLength || Entry.substr(0, Base.size()) != Base ||
        Entry[Base.size()] != TChar('.'))
        return 0;
    const std::basic_string_view<TChar> Suffix = Entry.substr(Entry.size() - SuffixLength);
    if (Suffix[0] != TChar('.') || Suffix[1] != TChar('t') || Suffix[2] != TChar('m') ||
        Suffix[3] != TChar('p'))
        return 0;
    const std::basic_string_view<TChar> Middle =
        Entry.substr(Base.size() + 1, Entry.size() - Base.size() - 1 - SuffixLength);
    const std::size_t Dot = Middle.find(TChar('.'));
    if (Dot == std::basic_string_view<TChar>::npos || Dot == 0 || Dot + 1 == Middle.size())
        return 0;
    const auto Digits = [](std::basic_string_view<TChar> Text) {
        for (TChar C : Text)
            if (C < TChar('0') || C > TChar('9')) return false;
        return true;
    };
    const std::basic_string_view<TChar> Owner = Middle.substr(0, Dot);
    if (!Digits(Owner) || !Digits(Middle.substr(Dot + 1)) || Owner.size() > 9) return 0;
    unsigned long Value = 0;
    for (TChar C : Owner) Value = Value * 10 + static_cast<unsigned long>(C - TChar('0'));
    return Value;
}

}  // namespace FileReplace
