// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The twelve settings lines of the window and their file "svpref.ini", loaded from and
// saved to a path the caller gives. The lines behave like the text of a multi-line edit: a
// text split at its line breaks, whose empty tail after a final break is not counted as a
// line but can be written. Loading and saving report success; the caller tells the user.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The lines by what they hold, numbered as the file orders them. Lines after the twelve
// are kept and written back; they have no name.
enum TSettingsLine : int {
    slLatitudeEntry = 0,        // index in the whole-degree latitude list, 0 = 89°N
    slLongitudeEntry = 1,       // index in the whole-degree longitude list, 0 = 180°W
    slOffsetHours = 2,          // the time offset's whole hours, truncated toward zero
    slZoneRow = 3,              // index in the zone list, 12 = UTC
    slSummerTime = 4,           // "1" summer time on; added into the offset as an integer
    slFishDays = 5,             // "1" good fish days shown
    slHalfHour = 6,             // "0.5" half-hour zone on, "0" off
    slLatitudeHundredths = 7,   // index in the latitude hundredths list
    slLongitudeHundredths = 8,  // index in the longitude hundredths list
    slWeekStart = 9,            // "0" Sunday, anything else Monday
    slStartMinimized = 10,      // "1" start hidden to the notification area
    slCoordinateFormat = 11,    // "1" degrees and minutes, otherwise decimal degrees
};

// What a load found.
enum TLoadResult {
    lrLoaded,      // the file was read whole into the lines
    lrNoFile,      // nothing exists at the path: a first start; the lines are unchanged
    lrUnreadable,  // something is there but cannot be read as a settings file; unchanged
};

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

    // Line Index from 0 (a TSettingsLine or a later line); empty beyond the last line.
    std::string Line(int Index) const;

    // Replaces line Index. A write beyond the last line is ignored, except for the line
    // just after a final line break (or line 0 of an empty text), which it fills. Line
    // breaks inside Text split it into lines, as typing them would.
    void SetLine(int Index, std::string_view Text);

    // Line Index read as a decimal integer (an optional sign and digits, nothing else, in
    // the 32-bit range). Any other text, an empty line or a missing one gives the line's
    // design default; lines past the design ones default to 0.
    int IntLine(int Index) const;

    // The flag lines as the window's start-up reads them: each compared as an exact text.
    bool SummerTime() const { return Line(slSummerTime) == "1"; }
    bool FishDays() const { return Line(slFishDays) == "1"; }
    bool HalfHourBox() const { return Line(slHalfHour) == "0.5"; }
    bool StartMinimized() const { return Line(slStartMinimized) == "1"; }
    bool WeekStartsOnSunday() const { return Line(slWeekStart) == "0"; }
    bool DegreesAndMinutes() const { return Line(slCoordinateFormat) == "1"; }
    // The zone recomputation's reading of the half-hour line: any text but "0" adds it, so
    // a line the box would not check ("1", empty) still counts there.
    bool HalfHourAdded() const { return Line(slHalfHour) != "0"; }

    // The whole text: the lines joined by CR LF, ending as held.
    std::string Text() const;

    // Replaces the lines whole by Text, split at CR LF, LF CR, lone CR and lone LF.
    void SetText(std::string_view Text);

    // Reads the file at Path (FileName in the caller's folder). Nothing at Path gives
    // lrNoFile; a file that is missing its read permission, not a regular file (a folder,
    // a FIFO, a device, a broken link), unreadable or larger than MaxFileSize gives
    // lrUnreadable. In both cases the lines stay as they were.
    TLoadResult Load(const std::string& Path);

    // After a load of fewer than the design's twelve lines: the missing lines get their
    // design defaults, so that writes to them are kept. Existing lines stay as they are.
    void FillMissingLines();

    // Writes the text to the file at Path, atomically (FileReplace.h): a temporary file in
    // the same folder is written, flushed to disk and renamed over the old file. Only a
    // regular file (also one that a symbolic link at Path names, which stays a link) is
    // replaced, or a new one created; a folder, device, FIFO or socket there is refused.
    // On failure the old file is left as it was, no temporary remains, and false returns.
    bool Save(const std::string& Path) const;

private:
    // The text split at its line breaks; never empty. A last element that is empty is the
    // tail after a final line break (or the whole of an empty text).
    std::vector<std::string> Pieces;
};
