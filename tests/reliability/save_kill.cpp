// SPDX-License-Identifier: GPL-3.0-or-later
// kill -9 of a saving process at random moments. A child saves svpref.ini over and over,
// alternating between two texts of different lengths; the parent kills it after a random
// delay of up to three saves' time (fork included) and then checks the file: it must be the
// whole of one of the two texts, never torn, empty or missing. A kill that lands between a
// save's temporary and its rename leaves the temporary; the next save (the next child's
// first) must remove it, so that leftovers never pile up, and none remains after a last save.
//
//   save_kill [--kills=N] [--seed=S] [--dir=FOLDER]   (defaults 1000 kills, seed 20261221,
//                                                      a new folder under the current one)
//
// Run it on the disk the program's settings live on: a save's time is mostly its fsync.

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "Settings.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& Path, bool& Exists) {
    std::ifstream In(Path, std::ios::binary);
    Exists = In.is_open();
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

int Temporaries(const fs::path& Folder) {
    int N = 0;
    for (const auto& Entry : fs::directory_iterator(Folder))
        if (Entry.path().filename().string() != TSettings::FileName) ++N;
    return N;
}

TSettings Text(bool Second) {
    TSettings S;
    if (Second) {
        // Longer than the first in several lines, so a mix of the two is seen.
        S.SetLine(slLatitudeEntry, "123");
        S.SetLine(slLongitudeEntry, "332");
        S.SetLine(slZoneRow, "22");
        S.SetLine(slLatitudeHundredths, "90");
        S.SetLine(slLongitudeHundredths, "20");
        S.SetLine(slFishDays, "1");
    }
    return S;
}

[[noreturn]] void SaveForever(int Limit) {
    const TSettings A = Text(false), B = Text(true);
    for (long I = 0; Limit < 0 || I < Limit; ++I)
        if (!(I % 2 ? A : B).Save(TSettings::FileName)) ::_exit(3);
    ::_exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    long Kills = 1000;
    std::uint64_t Seed = 20261221;
    fs::path Folder;
    for (int I = 1; I < argc; ++I) {
        if (std::strncmp(argv[I], "--kills=", 8) == 0)
            Kills = std::strtol(argv[I] + 8, nullptr, 10);
        else if (std::strncmp(argv[I], "--seed=", 7) == 0)
            Seed = std::strtoull(argv[I] + 7, nullptr, 10);
        else if (std::strncmp(argv[I], "--dir=", 6) == 0)
            Folder = argv[I] + 6;
        else {
            std::fprintf(stderr, "usage: save_kill [--kills=N] [--seed=S] [--dir=FOLDER]\n");
            return 2;
        }
    }
    if (Folder.empty()) {
        std::string Pattern = (fs::current_path() / "save-kill-XXXXXX").string();
        if (!::mkdtemp(Pattern.data())) return 2;
        Folder = Pattern;
    }
    fs::create_directories(Folder);
    fs::current_path(Folder);
    for (const auto& Entry : fs::directory_iterator(Folder)) fs::remove_all(Entry.path());
    std::printf("save_kill: seed %llu, %ld kills in %s\n", static_cast<unsigned long long>(Seed),
                Kills, Folder.c_str());

    const std::string Old = Text(false).Text(), New = Text(true).Text();
    if (!Text(false).Save(TSettings::FileName)) return 2;

    // The time of one save in a child, fork and exit included, averaged over 50.
    const auto T0 = std::chrono::steady_clock::now();
    const pid_t Probe = ::fork();
    if (Probe == 0) SaveForever(50);
    int Status = 0;
    ::waitpid(Probe, &Status, 0);
    const double SaveUs =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - T0).count() /
        50;
    if (!WIFEXITED(Status) || WEXITSTATUS(Status) != 0) return 2;
    std::printf("one save: %.0f us\n", SaveUs);

    std::mt19937_64 Rng(Seed);
    long Whole[2] = {0, 0}, Torn = 0, Missing = 0, LeftBehind = 0;
    int MostTemporaries = 0;
    for (long K = 0; K < Kills; ++K) {
        const pid_t Child = ::fork();
        if (Child < 0) return 2;
        if (Child == 0) SaveForever(-1);
        const long DelayNs = static_cast<long>(Rng() % static_cast<std::uint64_t>(3000 * SaveUs));
        const timespec Delay{DelayNs / 1000000000, DelayNs % 1000000000};
        ::nanosleep(&Delay, nullptr);
        ::kill(Child, SIGKILL);
        ::waitpid(Child, &Status, 0);
        if (WIFEXITED(Status) && WEXITSTATUS(Status) == 3) {
            std::printf("a save failed in the child\n");
            return 1;
        }
        bool Exists = false;
        const std::string Now = ReadFile(TSettings::FileName, Exists);
        if (!Exists)
            ++Missing;
        else if (Now == Old)
            ++Whole[0];
        else if (Now == New)
            ++Whole[1];
        else
            ++Torn;
        const int Left = Temporaries(Folder);
        if (Left > 0) ++LeftBehind;
        if (Left > MostTemporaries) MostTemporaries = Left;
    }
    // A last save, as the next run of the program makes.
    if (!Text(false).Save(TSettings::FileName)) return 1;
    const int AtEnd = Temporaries(Folder);
    std::printf("%ld kills: %ld old, %ld new, %ld torn or empty, %ld missing\n", Kills, Whole[0],
                Whole[1], Torn, Missing);
    std::printf(
        "temporaries: left by %ld kills until the next save, at most %d at once, %d after "
        "a last save\n",
        LeftBehind, MostTemporaries, AtEnd);
    fs::current_path(Folder.parent_path());
    const bool Ok = Torn == 0 && Missing == 0 && MostTemporaries <= 1 && AtEnd == 0;
    if (Ok) fs::remove_all(Folder);
    std::printf("%s\n", Ok ? "PASS" : "FAIL");
    return Ok ? 0 : 1;
}
