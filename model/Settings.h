// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The twelve settings lines of the window and their file "svpref.ini" in the current
// directory. The lines behave like the text of a multi-line edit: a text split at its
// line breaks, whose empty tail after a final break is not counted as a line but can be
// written. Loading and saving report success; the caller tells the user.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class TSettings {
public:
    static constexpr const char* FileName = "svpref.ini";
    // A settings file is a few dozen bytes; anything over this is refused as a load
    // failure rather than read into memory.
    static constexpr std::size_t MaxFileSize = 1024 * 1024;
    static constexpr int DesignLineCount = 12;

    // The design defaults "59", "-18", "1", "12", "0", "0", "0", "00", "00", "0", "0", "0",
    // ending with a line break.
    TSettings();

    // The number of lines; an empty tail after a final line break does not count.
    int Count() const;

    // Line Index from 0; empty beyond the last line.
    std::string Line(int Index) const;

    // Replaces line Index. A write beyond the last line is ignored, except for the line
    // just after a final line break (or line 0 of an empty text), which it fills. Line
    // breaks inside Text split it into lines, as typing them would.
    void SetLine(int Index, std::string_view Text);

    // Line Index read as a decimal integer (an optional sign and digits, nothing else, in
    // the 32-bit range). Any other text, an empty line or a missing one gives the line's
    // design default; lines past the design ones default to 0.
    int IntLine(int Index) const;

    // The whole text: the lines joined by CR LF, ending as held.
    std::string Text() const;

    // Replaces the lines whole by Text, split at CR LF, LF CR, lone CR and lone LF.
    void SetText(std::string_view Text);

    // Reads FileName from the current directory. On failure (missing, not a regular file,
    // unreadable, larger than MaxFileSize) the lines stay as they were and false returns.
    bool Load();
    // The same from the file at Path.
    bool LoadFrom(const std::string& Path);

    // After a load of fewer than the design's twelve lines: the missing lines get their
    // design defaults, so that writes to them are kept. Existing lines stay as they are.
    void FillMissingLines();

    // Writes the text to FileName in the current directory, atomically: a temporary file
    // in the same directory is written, flushed to disk and renamed over the old file.
    // On failure the old file is left as it was, no temporary remains, and false returns.
    // Temporaries of this pattern left by a saving process that was killed are removed
    // by the next save.
    bool Save() const;

private:
    // The text split at its line breaks; never empty. A last element that is empty is the
    // tail after a final line break (or the whole of an empty text).
    std::vector<std::string> Pieces;
};
