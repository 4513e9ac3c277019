// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: each input is written as svpref.ini into a private temporary
// directory and goes through the real file loader, then through every reader the
// start-up uses. Besides crashes, hangs, leaks and sanitizer reports it stops on a broken
// invariant of the lines.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Settings.h"

namespace {

std::string Folder;

void RemoveFolder() {
    ::unlink((Folder + "/" + TSettings::FileName).c_str());
    ::rmdir(Folder.c_str());
}

void Check(bool Condition, const char* What) {
    if (!Condition) {
        std::fprintf(stderr, "broken invariant: %s\n", What);
        std::abort();
    }
}

bool WriteInput(const std::uint8_t* Data, std::size_t Size) {
    std::FILE* file = std::fopen(TSettings::FileName, "wb");
    if (!file) return false;
    const bool written = std::fwrite(Data, 1, Size, file) == Size;
    return std::fclose(file) == 0 && written;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* temporary = std::getenv("TMPDIR");
    std::string pattern =
        std::string(temporary && *temporary ? temporary : "/tmp") + "/selvane-settings-fuzz-XXXXXX";
    if (!::mkdtemp(pattern.data()) || ::chdir(pattern.c_str()) != 0) {
        std::perror("settings_fuzz: temporary directory");
        std::exit(2);
    }
    Folder = pattern;
    std::atexit(RemoveFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    Check(WriteInput(Data, Size), "the input can be written");

    TSettings settings;
    settings.SetLine(slLatitudeEntry, "sentinel");
    const bool loaded = settings.Load(TSettings::FileName) == lrLoaded;
    Check(loaded == (Size <= TSettings::MaxFileSize), "a file within the limit loads");
    if (!loaded) {
        Check(settings.Line(slLatitudeEntry) == "sentinel", "a failed load keeps the lines");
        return 0;
    }

    // The lines are the input split at its breaks, and saving them gives CR LF text that
    // loads back to the same lines.
    const std::string text = settings.Text();
    std::size_t bytes = 0;
    for (int i = 0; i < settings.Count(); ++i) {
        const std::string line = settings.Line(i);
        Check(line.find_first_of("\r\n") == std::string::npos, "a line holds no break");
        bytes += line.size();
    }
    Check(bytes <= Size, "the lines are no longer than the file");
    Check(settings.Line(settings.Count() + 1).empty(), "a line beyond the last is empty");

    TSettings reloaded;
    reloaded.SetText(text);
    Check(reloaded.Count() == settings.Count() && reloaded.Text() == text,
          "the saved text loads back unchanged");

    // The start-up reads these lines as integers: each gives a value, its own when it is
    // a plain decimal text, and an empty line gives the design default.
    const TSettings defaults;
    for (int i = -1; i <= TSettings::DesignLineCount + 1; ++i) {
        const int value = settings.IntLine(i);
        const std::string line = settings.Line(i);
        if (line.empty())
            Check(value == defaults.IntLine(i), "an empty line reads as its default");
        else if (line.find_first_not_of("0123456789") == std::string::npos && line.size() < 10)
            Check(value == std::stoi(line), "a short digit line reads as its number");
    }
    return 0;
}
