// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "FileReplace.h"
#include "Settings.h"

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> DesignLines = {"59", "-18", "1",  "12", "0", "0",
                                              "0",  "00",  "00", "0",  "0", "0"};
const std::string DesignText = "59\r\n-18\r\n1\r\n12\r\n0\r\n0\r\n0\r\n00\r\n00\r\n0\r\n0\r\n0\r\n";
constexpr int DesignInts[] = {59, -18, 1, 12, 0, 0, 0, 0, 0, 0, 0, 0};

std::string ReadFile(const fs::path& Path) {
    std::ifstream in(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& Path, const std::string& Data) {
    std::ofstream out(Path, std::ios::binary | std::ios::trunc);
    out << Data;
    ASSERT_TRUE(out.good());
}

std::vector<std::string> Lines(const TSettings& Settings) {
    std::vector<std::string> lines;
    for (int i = 0; i < Settings.Count(); ++i) lines.push_back(Settings.Line(i));
    return lines;
}

// Every test runs in a fresh temporary directory, the settings file's directory.
class SettingsFile : public testing::Test {
protected:
    void SetUp() override {
        Previous = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "selvane-settings-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        Folder = pattern;
        fs::current_path(Folder);
    }
    void TearDown() override {
        fs::current_path(Previous);
        std::error_code ignored;
        fs::permissions(Folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(Folder, ignored);
    }
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Folder))
            names.push_back(entry.path().filename().string());
        return names;
    }
    fs::path Previous;
    fs::path Folder;
};

TEST(Settings, DesignDefaults) {
    const TSettings s;
    EXPECT_EQ(s.Count(), 12);
    EXPECT_EQ(Lines(s), DesignLines);
    EXPECT_EQ(s.Line(12), "");
    EXPECT_EQ(s.Line(-1), "");
    EXPECT_EQ(s.Text(), DesignText);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(s.IntLine(i), DesignInts[i]) << "line " << i;
}

// Each flag line is on for exactly its "on" text; the week starts on Sunday only for "0",
// and the recomputation adds the half hour for every half-hour line but "0".
TEST(Settings, FlagLinesCompareExactTexts) {
    struct TFlag {
        TSettingsLine Line;
        bool (TSettings::*Flag)() const;
        const char* On;
    };
    const TFlag Flags[] = {
        {slSummerTime, &TSettings::SummerTime, "1"},
        {slFishDays, &TSettings::FishDays, "1"},
        {slHalfHour, &TSettings::HalfHourBox, "0.5"},
        {slStartMinimized, &TSettings::StartMinimized, "1"},
        {slWeekStart, &TSettings::WeekStartsOnSunday, "0"},
        {slCoordinateFormat, &TSettings::DegreesAndMinutes, "1"},
    };
    for (const TFlag& f : Flags) {
        for (const char* text : {"0", "1", "0.5", "01", " 1", "1 ", "", "+1", ".5"}) {
            SCOPED_TRACE("line " + std::to_string(f.Line) + " \"" + text + "\"");
            TSettings s;
            s.SetLine(f.Line, text);
            EXPECT_EQ((s.*f.Flag)(), std::string(text) == f.On);
            if (f.Line == slHalfHour) {
                EXPECT_EQ(s.HalfHourAdded(), std::string(text) != "0");
            }
        }
    }
}

struct TLoadCase {
    const char* Name;
    std::string File;
    std::vector<std::string> Lines;
    std::string Saved;
};
const TLoadCase LoadCases[] = {
    {"CR LF, ending with a break", "1\r\n2\r\n3\r\n", {"1", "2", "3"}, "1\r\n2\r\n3\r\n"},
    {"LF only loads like CR LF and saves as CR LF",
     "1\n2\n3\n",
     {"1", "2", "3"},
     "1\r\n2\r\n3\r\n"},
    {"CR only", "1\r2\r3\r", {"1", "2", "3"}, "1\r\n2\r\n3\r\n"},
    {"LF CR counts as one break", "1\n\r2\n\r3\n\r", {"1", "2", "3"}, "1\r\n2\r\n3\r\n"},
    {"no break after the last line stays so", "1\r\n2\r\n3", {"1", "2", "3"}, "1\r\n2\r\n3"},
    {"the four breaks mixed",
     "a\rb\nc\r\nd\n\re",
     {"a", "b", "c", "d", "e"},
     "a\r\nb\r\nc\r\nd\r\ne"},
    {"CR LF CR is two breaks, LF CR LF too",
     "a\r\n\rb\n\r\nc",
     {"a", "", "b", "", "c"},
     "a\r\n\r\nb\r\n\r\nc"},
    {"empty lines inside are kept", "\r\n\r\nx\r\n", {"", "", "x"}, "\r\n\r\nx\r\n"},
    {"an empty file has no lines", "", {}, ""},
    {"lines after 11 are kept",
     "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\nextra\nmore\n",
     {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "extra", "more"},
     "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\nextra\r\nmore\r\n"},
    {"bytes other than the breaks pass unchanged",
     std::string("\0\xff\t x\x1a", 6) + "\n",
     {std::string("\0\xff\t x\x1a", 6)},
     std::string("\0\xff\t x\x1a", 6) + "\r\n"},
};

TEST_F(SettingsFile, LoadNormalisesBreaksAndSaveWritesCrLf) {
    for (const auto& c : LoadCases) {
        SCOPED_TRACE(c.Name);
        WriteFile(TSettings::FileName, c.File);
        TSettings s;
        ASSERT_TRUE(s.Load(TSettings::FileName) == lrLoaded);
        EXPECT_EQ(Lines(s), c.Lines);
        ASSERT_TRUE(s.Save(TSettings::FileName));
        EXPECT_EQ(ReadFile(TSettings::FileName), c.Saved);
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{TSettings::FileName})
            << "no temporary file stays behind";
    }
}

TEST_F(SettingsFile, SaveOfTheDefaultsCreatesTheFile) {
    ASSERT_TRUE(TSettings().Save(TSettings::FileName));
    EXPECT_EQ(ReadFile(TSettings::FileName), DesignText);
}

struct TWriteCase {
    const char* Name;
    std::string Initial;
    int Index;
    std::string Value;
    std::string Expected;
};
const TWriteCase WriteCases[] = {
    {"an existing line is replaced", "a\r\nb\r\nc\r\n", 1, "x", "a\r\nx\r\nc\r\n"},
    {"the line just after a final break is filled", "a\r\nb\r\n", 2, "x", "a\r\nb\r\nx"},
    {"beyond that line a write is ignored", "a\r\nb\r\n", 3, "x", "a\r\nb\r\n"},
    {"without a final break a write past the last line is ignored", "a\r\nb", 2, "x", "a\r\nb"},
    {"an empty text takes line 0", "", 0, "x", "x"},
    {"an empty text ignores line 1", "", 1, "x", ""},
    {"a negative line is ignored", "a\r\n", -1, "x", "a\r\n"},
    {"emptying the last line leaves a final break", "a\r\nb", 1, "", "a\r\n"},
    {"a break in the text splits it into lines", "a\r\nb\r\n", 0, "x\ny", "x\r\ny\r\nb\r\n"},
};

TEST(Settings, WriteLine) {
    for (const auto& c : WriteCases) {
        SCOPED_TRACE(c.Name);
        TSettings s;
        s.SetText(c.Initial);
        s.SetLine(c.Index, c.Value);
        EXPECT_EQ(s.Text(), c.Expected);
    }
}

TEST(Settings, WriteJustAfterTheDesignLines) {
    TSettings s;
    s.SetLine(12, "x");
    EXPECT_EQ(s.Count(), 13);
    EXPECT_EQ(s.Line(12), "x");
    s.SetLine(13, "y");
    EXPECT_EQ(s.Count(), 13);
    EXPECT_EQ(s.Text(), DesignText + "x");
}

struct TIntCase {
    const char* Text;
    bool Valid;
    int Value;
};
constexpr TIntCase IntCases[] = {
    {"7", true, 7},
    {"-18", true, -18},
    {"+5", true, 5},
    {"00", true, 0},
    {"-0", true, 0},
    {"2147483647", true, 2147483647},
    {"-2147483648", true, -2147483647 - 1},
    {"000000000000002147483647", true, 2147483647},
    {"", false, 0},
    {"abc", false, 0},
    {"12abc", false, 0},
    {" 5", false, 0},
    {"5 ", false, 0},
    {"1.5", false, 0},
    {"0.5", false, 0},
    {"+", false, 0},
    {"-", false, 0},
    {"+-5", false, 0},
    {"--5", false, 0},
    {"0x10", false, 0},
    {"$10", false, 0},
    {"2147483648", false, 0},
    {"-2147483649", false, 0},
    {"99999999999999999999", false, 0},
};

TEST(Settings, IntegerLinesFallBackToTheirOwnDefault) {
    for (const auto& c : IntCases) {
        SCOPED_TRACE(testing::Message() << "text \"" << c.Text << "\"");
        TSettings s;
        for (int i = 0; i < 12; ++i) s.SetLine(i, c.Text);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(s.IntLine(i), c.Valid ? c.Value : DesignInts[i]) << "line " << i;
    }
}

TEST(Settings, MissingLinesReadAsEmptyAndTheirDefault) {
    TSettings s;
    s.SetText("3\r\n4\r\n");
    EXPECT_EQ(s.Count(), 2);
    EXPECT_EQ(s.IntLine(slLatitudeEntry), 3);
    EXPECT_EQ(s.IntLine(slLongitudeEntry), 4);
    for (int i = 2; i < 12; ++i) {
        EXPECT_EQ(s.Line(i), "") << "line " << i;
        EXPECT_EQ(s.IntLine(i), DesignInts[i]) << "line " << i;
    }
    EXPECT_EQ(s.IntLine(12), 0) << "no design default beyond line 11";
    EXPECT_EQ(s.IntLine(-1), 0);
}

struct TLoadFailure {
    const char* Name;
    std::function<void()> Prepare;
    TLoadResult Result;
    const char* Path = TSettings::FileName;  // what is loaded
};

// Only nothing at all at the path is a first start; everything else there is reported.
TEST_F(SettingsFile, LoadFailureKeepsTheLines) {
    const TLoadFailure cases[] = {
        {"no file", [] {}, lrNoFile},
        {"a directory of that name", [] { fs::create_directory(TSettings::FileName); },
         lrUnreadable},
        {"a FIFO of that name: refused without waiting for a writer",
         [] { ASSERT_EQ(::mkfifo(TSettings::FileName, 0600), 0); }, lrUnreadable},
        // Reading /proc/self/mem at offset 0 fails with EIO, also for root, whom no file
        // permission stops: a regular file that cannot be read.
        {"a file whose reading fails",
         [] { fs::create_symlink("/proc/self/mem", TSettings::FileName); }, lrUnreadable},
        {"one byte over the size limit",
         [] { WriteFile(TSettings::FileName, std::string(TSettings::MaxFileSize + 1, '1')); },
         lrUnreadable},
        {"a dangling link", [] { fs::create_symlink("nowhere", TSettings::FileName); },
         lrUnreadable},
        {"a path through a file", [] { WriteFile("plain", "x"); }, lrUnreadable,
         "plain/svpref.ini"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove_all(TSettings::FileName);
        fs::remove_all("plain");
        c.Prepare();
        TSettings s;
        s.SetLine(slLatitudeEntry, "77");
        EXPECT_EQ(s.Load(c.Path), c.Result);
        EXPECT_EQ(s.Line(slLatitudeEntry), "77");
        EXPECT_EQ(s.Count(), 12);
        EXPECT_EQ(s.Line(slCoordinateFormat), "0");
    }
}

TEST_F(SettingsFile, FileAtTheSizeLimitLoads) {
    std::string data(TSettings::MaxFileSize, '\n');
    data.replace(0, 4, "-5\r\n");
    WriteFile(TSettings::FileName, data);
    TSettings s;
    ASSERT_TRUE(s.Load(TSettings::FileName) == lrLoaded);
    EXPECT_EQ(s.IntLine(slLatitudeEntry), -5);
    EXPECT_EQ(s.Count(), static_cast<int>(TSettings::MaxFileSize) - 3);
}

TEST_F(SettingsFile, FileWithoutNewlinesLoadsAsOneLine) {
    std::string data;
    for (std::size_t i = 0; i < 100000; ++i)
        data += static_cast<char>(i % 256 == '\r' || i % 256 == '\n' ? 'x' : i % 256);
    WriteFile(TSettings::FileName, data);
    TSettings s;
    ASSERT_TRUE(s.Load(TSettings::FileName) == lrLoaded);
    EXPECT_EQ(s.Count(), 1);
    EXPECT_EQ(s.Line(slLatitudeEntry), data);
    EXPECT_EQ(s.IntLine(slLatitudeEntry), 59);
}

// Runs Breakage and then a save in a child process, so that dropped privileges or a
// lowered file-size limit end with it. The exit status tells how the save went.
int SaveInChild(const std::function<bool()>& Breakage) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (!Breakage()) ::_exit(3);
        TSettings s;
        s.SetLine(slLatitudeEntry, "1");
        s.SetLine(12, std::string(100000, 'z'));
        ::_exit(s.Save(TSettings::FileName) ? 1 : 0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

struct TSaveFailure {
    const char* Name;
    std::function<void(const fs::path&)> PrepareFolder;  // in the test process
    std::function<bool()> Breakage;                      // in the saving process
};

TEST_F(SettingsFile, SaveFailureLeavesTheOldFile) {
    const TSaveFailure cases[] = {
        // Root writes into any directory whatever its mode, so the saving process gives up
        // root for the unprivileged "nobody" before it tries; as another user the mode
        // alone stops it.
        {"directory not writable by the user",
         [](const fs::path& folder) {
             fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec |
                                         fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec);
         },
         [] {
             if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return false;
             return ::access(".", W_OK) != 0;
         }},
        // A settings file the user may not write, in a folder the user may write: a
        // rename would replace it, so the save must refuse it as writing it in place would.
        {"settings file not writable by the user",
         [](const fs::path& folder) {
             fs::permissions(folder, fs::perms::all);
             fs::permissions(folder / TSettings::FileName, fs::perms::owner_read |
                                                               fs::perms::group_read |
                                                               fs::perms::others_read);
         },
         [] {
             if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return false;
             return ::access(TSettings::FileName, W_OK) != 0 && ::access(".", W_OK) == 0;
         }},
        // A file-size limit stops the write of the temporary half way, as a full disk
        // does, whoever the user is.
        {"the disk fills while writing", [](const fs::path&) {},
         [] {
             std::signal(SIGXFSZ, SIG_IGN);
             const rlimit limit{4096, 4096};
             return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
         }},
    };
    const std::string old = "old\r\ncontents\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::permissions(Folder, fs::perms::owner_all, fs::perm_options::add);
        WriteFile(TSettings::FileName, old);
        fs::permissions(TSettings::FileName, fs::perms::owner_read | fs::perms::owner_write |
                                                 fs::perms::group_read | fs::perms::others_read);
        // The saving process must still reach the folder after giving up root.
        fs::permissions(Folder,
                        fs::perms::group_exec | fs::perms::others_exec | fs::perms::group_read |
                            fs::perms::others_read,
                        fs::perm_options::add);
        c.PrepareFolder(Folder);
        const int result = SaveInChild(c.Breakage);
        ASSERT_NE(result, 3) << "the failure could not be set up";
        EXPECT_EQ(result, 0) << "Save must report failure (1: it reported success)";
        EXPECT_EQ(ReadFile(TSettings::FileName), old);
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{TSettings::FileName})
            << "no temporary file stays behind";
    }
}

TEST_F(SettingsFile, SaveFailsWhenTheDirectoryIsGone) {
    // A removed current directory takes no new entries, for root as for anyone.
    fs::remove(Folder);
    ASSERT_FALSE(fs::exists(Folder));
    EXPECT_FALSE(TSettings().Save(TSettings::FileName));
    EXPECT_FALSE(fs::exists(Folder));
}

TEST_F(SettingsFile, SaveFailsWhenTheNameIsTakenByADirectory) {
    // Refused before anything is written.
    fs::create_directory(TSettings::FileName);
    WriteFile(fs::path(TSettings::FileName) / "inside", "x");
    EXPECT_FALSE(TSettings().Save(TSettings::FileName));
    EXPECT_EQ(ReadFile(fs::path(TSettings::FileName) / "inside"), "x");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{TSettings::FileName})
        << "no temporary file stays behind";
}

TEST_F(SettingsFile, SaveKeepsTheModeAndTheLinkOfTheFileItReplaces) {
    WriteFile("elsewhere.ini", "old\r\n");
    fs::permissions("elsewhere.ini", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("elsewhere.ini", TSettings::FileName);
    ASSERT_TRUE(TSettings().Save(TSettings::FileName));
    EXPECT_TRUE(fs::is_symlink(TSettings::FileName)) << "the link is written through";
    EXPECT_EQ(ReadFile("elsewhere.ini").substr(0, 4), "59\r\n");
    EXPECT_EQ(fs::status("elsewhere.ini").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    std::vector<std::string> entries = FolderEntries();
    std::sort(entries.begin(), entries.end());
    const std::vector<std::string> expected = {"elsewhere.ini", TSettings::FileName};
    EXPECT_EQ(entries, expected) << "no temporary file stays behind";
}

TEST_F(SettingsFile, SaveReplacesTheOldFile) {
    WriteFile(TSettings::FileName, "old\r\nfile\r\nwith\r\nmore\r\nlines\r\n");
    TSettings s;
    s.SetLine(slFishDays, "1");
    ASSERT_TRUE(s.Save(TSettings::FileName));
    EXPECT_EQ(ReadFile(TSettings::FileName),
              "59\r\n-18\r\n1\r\n12\r\n0\r\n1\r\n0\r\n00\r\n00\r\n0\r\n0\r\n0\r\n");
    TSettings again;
    ASSERT_TRUE(again.Load(TSettings::FileName) == lrLoaded);
    EXPECT_EQ(again.Line(slFishDays), "1");
    EXPECT_EQ(again.Count(), 12);
}

// A save killed before its rename leaves "svpref.ini.<pid>.<n>.tmp"; the next save removes
// such leftovers of processes that are gone, and nothing else: not a temporary of a process
// that still runs (its save may be under way), not a name of another pattern.
TEST_F(SettingsFile, SaveRemovesTemporariesOfKilledSaves) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) ::_exit(0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);  // reaped: its number names no process
    const std::string dead = std::to_string(child);
    const std::string live = std::to_string(::getppid());
    const std::string base = TSettings::FileName;
    const std::vector<std::string> stale = {base + "." + dead + ".0.tmp",
                                            base + "." + dead + ".17.tmp"};
    const std::vector<std::string> kept = {
        base + "." + live + ".0.tmp",   // a save of a running process
        base + "." + dead + ".tmp",     // not the pattern: no attempt number
        base + "." + dead + ".x.tmp",   // nor a number
        base + ".notes.0.tmp",          // nor a process number
        "other.ini." + dead + ".0.tmp"  // another file's
    };
    WriteFile(TSettings::FileName, "old\r\n");
    for (const auto& name : stale) WriteFile(name, "59\r\n-1");
    for (const auto& name : kept) WriteFile(name, "x");
    fs::create_symlink("elsewhere", base + "." + dead + ".1.tmp");  // not a regular file

    ASSERT_TRUE(TSettings().Save(TSettings::FileName));
    EXPECT_EQ(ReadFile(TSettings::FileName), DesignText);
    std::vector<std::string> expected = kept;
    expected.push_back(TSettings::FileName);
    expected.push_back(base + "." + dead + ".1.tmp");
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> entries = FolderEntries();
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, expected);
}

// Through a link the temporaries lie beside the file it names, and are cleaned there.
TEST_F(SettingsFile, SaveThroughALinkRemovesStaleTemporariesBesideItsTarget) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) ::_exit(0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    fs::create_directory("real");
    WriteFile("real/target.ini", "old\r\n");
    const std::string stale = "real/target.ini." + std::to_string(child) + ".0.tmp";
    WriteFile(stale, "5");
    fs::create_symlink("real/target.ini", TSettings::FileName);
    ASSERT_TRUE(TSettings().Save(TSettings::FileName));
    EXPECT_EQ(ReadFile("real/target.ini"), DesignText);
    EXPECT_FALSE(fs::exists(stale));
}

struct TNotAFile {
    const char* Name;
    std::function<bool(const char*)> Make;  // makes it at the name; false: not possible here
};

// What stands at Name: its type, its device number and a link's target, for "nothing
// changed".
std::string Kind(const fs::path& Name) {
    struct stat st {};
    if (::lstat(Name.c_str(), &st) != 0) return "none";
    std::string kind = std::to_string(st.st_mode & S_IFMT) + ":" + std::to_string(st.st_rdev);
    if (S_ISLNK(st.st_mode)) kind += "->" + fs::read_symlink(Name).string();
    return kind;
}

// Only a regular file is replaced: a device, a FIFO, a socket or a folder at the name, or
// at the end of a link there, makes the save fail with everything left as it was (a save
// as root would otherwise put a file in the place of the device).
TEST_F(SettingsFile, SaveRefusesWhatIsNotARegularFile) {
    const TNotAFile things[] = {
        {"a device",
         [](const char* Name) {
             return ::geteuid() == 0 && ::mknod(Name, S_IFCHR | 0666, makedev(1, 3)) == 0;
         }},
        {"a FIFO", [](const char* Name) { return ::mkfifo(Name, 0600) == 0; }},
        {"a socket",
         [](const char* Name) {
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             std::snprintf(address.sun_path, sizeof address.sun_path, "%s", Name);
             const bool bound =
                 fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
             if (fd >= 0) ::close(fd);
             return bound;
         }},
        {"a folder", [](const char* Name) { return fs::create_directory(Name); }},
    };
    for (const auto& thing : things) {
        for (const bool throughLink : {false, true}) {
            SCOPED_TRACE(std::string(thing.Name) + (throughLink ? " through a link" : ""));
            for (const auto& entry : FolderEntries()) fs::remove_all(Folder / entry);
            const char* made = throughLink ? "thing" : TSettings::FileName;
            if (!thing.Make(made)) {
                std::cout << "not run: " << thing.Name << " needs root to be made\n";
                continue;
            }
            if (throughLink) fs::create_symlink("thing", TSettings::FileName);
            std::vector<std::string> before = FolderEntries();
            std::sort(before.begin(), before.end());
            const std::string kindBefore = Kind(made), linkBefore = Kind(TSettings::FileName);

            EXPECT_FALSE(TSettings().Save(TSettings::FileName));
            std::vector<std::string> after = FolderEntries();
            std::sort(after.begin(), after.end());
            EXPECT_EQ(after, before) << "nothing made, nothing removed";
            EXPECT_EQ(Kind(made), kindBefore);
            EXPECT_EQ(Kind(TSettings::FileName), linkBefore);
        }
    }
}

// A temporary named after a process that still runs is left alone also when the process
// belongs to another user, for whom kill() says EPERM, not ESRCH. As root: a root child
// sleeps, and a second child, as the unprivileged "nobody", runs the clean-up. As another
// user: process 1, root's, is the live process of another user.
TEST_F(SettingsFile, TheCleanUpKeepsTemporariesOfAnotherUsersLiveProcess) {
    const bool root = ::geteuid() == 0;
    pid_t live = 1;
    if (root) {
        live = ::fork();
        ASSERT_GE(live, 0);
        if (live == 0)
            for (;;) ::pause();
    } else if (::kill(1, 0) == 0 || errno != EPERM) {
        GTEST_SKIP() << "neither root nor a process of another user to stand for a live save";
    }
    const pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    int status = 0;
    ::waitpid(dead, &status, 0);
    const std::string base = TSettings::FileName;
    const std::string ofLive = base + "." + std::to_string(live) + ".0.tmp";
    const std::string ofDead = base + "." + std::to_string(dead) + ".0.tmp";
    WriteFile(ofLive, "59\r\n");
    WriteFile(ofDead, "59\r\n");
    const std::string target = (Folder / TSettings::FileName).string();

    int cleaner = 0;
    if (root) {
        fs::permissions(Folder, fs::perms::all);  // nobody may enter and remove there
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
            if (::access(Folder.c_str(), W_OK | X_OK) != 0) ::_exit(4);
            if (::kill(live, 0) == 0 || errno != EPERM) ::_exit(5);
            FileReplace::RemoveStaleTemporaries(target);
            ::_exit(0);
        }
        ::waitpid(child, &status, 0);
        cleaner = WIFEXITED(status) ? WEXITSTATUS(status) : 100;
        ::kill(live, SIGKILL);
        ::waitpid(live, &status, 0);
    } else {
        FileReplace::RemoveStaleTemporaries(target);
    }
    if (cleaner == 4) GTEST_SKIP() << "nobody cannot reach the temporary folder " << Folder;
    ASSERT_EQ(cleaner, 0) << "the clean-up as nobody could not be set up";
    EXPECT_TRUE(fs::exists(ofLive)) << "the temporary of a live process of another user stays";
    EXPECT_FALSE(fs::exists(ofDead)) << "the clean-up ran: a dead process's temporary is gone";
}

}  // namespace
