// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file's replace on every platform the program is built for (POSIX, and
// Windows under Wine): in a folder whose name is not ASCII, a new file and a replaced one,
// what is not a regular file refused, the temporaries of a process that is gone removed
// and no others, the replaced file's mode or attributes kept, and the load of what was
// saved. The POSIX-only cases (links, FIFOs, full disks, kills) are in SettingsTest.cpp.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FileReplace.h"
#include "FileReplaceNames.h"
#include "Settings.h"

#ifdef _WIN32
#include <windows.h>
// windows.h names its own ReplaceFile (a macro for ReplaceFileA or ReplaceFileW), which
// would rename FileReplace::ReplaceFile.
#undef ReplaceFile
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

unsigned long OwnProcess() {
#ifdef _WIN32
    return GetCurrentProcessId();
#else
    return static_cast<unsigned long>(::getpid());
#endif
}

// Nine digits, a multiple of four (as Windows's ids are), above every system's limit.
constexpr unsigned long GoneProcess = 999999996;

std::string Utf8(const fs::path& Path) {
    const std::u8string Text = Path.u8string();
    return {Text.begin(), Text.end()};
}

std::string ReadFile(const fs::path& Path) {
    std::ifstream In(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& Path, const std::string& Data) {
    std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
    Out << Data;
    ASSERT_TRUE(Out.good());
}

// Each test in a fresh folder named "Ω settings" inside a temporary one.
class FileReplaceOnDisk : public testing::Test {
protected:
    void SetUp() override {
        Root = fs::temp_directory_path() /
               ("selvane-replace-" + std::to_string(OwnProcess()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Root);
        Folder = Root / fs::path(u8"\u03a9 settings");
        ASSERT_TRUE(fs::create_directories(Folder));
        Target = Folder / "svpref.ini";
    }
    void TearDown() override {
        std::error_code Ignored;
        fs::remove_all(Root, Ignored);
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> Names;
        for (const auto& Entry : fs::directory_iterator(Folder))
            Names.push_back(Utf8(Entry.path().filename()));
        std::sort(Names.begin(), Names.end());
        return Names;
    }
    fs::path Root, Folder, Target;
};

}  // namespace

TEST(FileReplaceNames, TheOwnerOfATemporary) {
    struct TCase {
        const char* Entry;
        unsigned long Owner;
    };
    const TCase Cases[] = {
        {"svpref.ini.1234.0.tmp", 1234},
        {"svpref.ini.999999996.17.tmp", 999999996},
        {"svpref.ini.1234567890.0.tmp", 0},  // ten digits
        {"svpref.ini.12a4.0.tmp", 0},
        {"svpref.ini.1234.tmp", 0},
        {"svpref.ini..0.tmp", 0},
        {"svpref.ini.1234.0.tmpx", 0},
        {"svpref.ini.1234.0.TMP", 0},
        {"other.ini.1234.0.tmp", 0},
        {"svpref.ini", 0},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Entry);
        const std::string Entry = c.Entry;
        EXPECT_EQ(
            FileReplace::TemporaryOwner(std::string_view(Entry), std::string_view("svpref.ini")),
            c.Owner);
        const std::wstring Wide(Entry.begin(), Entry.end());
        EXPECT_EQ(
            FileReplace::TemporaryOwner(std::wstring_view(Wide), std::wstring_view(L"svpref.ini")),
            c.Owner);
    }
    EXPECT_EQ(FileReplace::TemporarySuffix<char>(1234, 5), ".1234.5.tmp");
    EXPECT_EQ(FileReplace::TemporarySuffix<wchar_t>(1234, 5), L".1234.5.tmp");
}

TEST_F(FileReplaceOnDisk, MakesAndReplacesAFileInAFolderNamedOmega) {
    ASSERT_TRUE(FileReplace::ReplaceFile(Utf8(Target), "first\r\n"));
    EXPECT_EQ(ReadFile(Target), "first\r\n");
    ASSERT_TRUE(FileReplace::ReplaceFile(Utf8(Target), "second\r\n"));
    EXPECT_EQ(ReadFile(Target), "second\r\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{"svpref.ini"}) << "no temporary left";
}

TEST_F(FileReplaceOnDisk, TheSettingsSavedThereLoadAgain) {
    TSettings Saved;
    Saved.SetLine(0, "60");
    ASSERT_TRUE(Saved.Save(Utf8(Target)));
    TSettings Loaded;
    ASSERT_EQ(Loaded.Load(Utf8(Target)), lrLoaded);
    EXPECT_EQ(Loaded.Line(0), "60");
    EXPECT_EQ(Loaded.Text(), Saved.Text());
    TSettings Missing;
    EXPECT_EQ(Missing.Load(Utf8(Folder / "none.ini")), lrNoFile);
}

TEST_F(FileReplaceOnDisk, RefusesAFolderAtTheTarget) {
    ASSERT_TRUE(fs::create_directory(Target));
    EXPECT_FALSE(FileReplace::ReplaceFile(Utf8(Target), "data"));
    EXPECT_TRUE(fs::is_directory(Target));
    EXPECT_EQ(Entries(), std::vector<std::string>{"svpref.ini"}) << "no temporary left";
    EXPECT_FALSE(FileReplace::ReplaceFile(Utf8(Folder / "missing" / "svpref.ini"), "data"))
        << "a folder that does not exist";
}

TEST_F(FileReplaceOnDisk, RemovesOnlyTheTemporariesOfAProcessThatIsGone) {
    const std::string Gone = "svpref.ini" + FileReplace::TemporarySuffix<char>(GoneProcess, 0);
    const std::string Own = "svpref.ini" + FileReplace::TemporarySuffix<char>(OwnProcess(), 3);
    const std::string OtherTarget =
        "other.ini" + FileReplace::TemporarySuffix<char>(GoneProcess, 0);
    const std::string NotOurs = "svpref.ini.backup.tmp";
    const std::string AFolder = "svpref.ini" + FileReplace::TemporarySuffix<char>(GoneProcess, 1);
    for (const std::string& Name : {Gone, Own, OtherTarget, NotOurs}) WriteFile(Folder / Name, "x");
    ASSERT_TRUE(fs::create_directory(Folder / AFolder));

    ASSERT_TRUE(FileReplace::ReplaceFile(Utf8(Target), "data"));
    std::vector<std::string> Left = {AFolder, NotOurs, OtherTarget, Own, "svpref.ini"};
    std::sort(Left.begin(), Left.end());
    EXPECT_EQ(Entries(), Left);

    WriteFile(Folder / Gone, "x");
    FileReplace::RemoveStaleTemporaries(Utf8(Target));
    EXPECT_EQ(Entries(), Left) << "the clean-up alone";
}

TEST_F(FileReplaceOnDisk, KeepsTheReplacedFilesModeOrAttributes) {
    WriteFile(Target, "old");
#ifdef _WIN32
    const std::wstring Wide = Target.wstring();
    ASSERT_TRUE(SetFileAttributesW(Wide.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    ASSERT_TRUE(FileReplace::ReplaceFile(Utf8(Target), "new"));
    EXPECT_EQ(ReadFile(Target), "new");
    const DWORD Attributes = GetFileAttributesW(Wide.c_str());
    EXPECT_NE(Attributes & FILE_ATTRIBUTE_HIDDEN, 0u) << "still hidden";
    EXPECT_NE(Attributes & FILE_ATTRIBUTE_ARCHIVE, 0u);

    // A read-only file is one the user may not write: refused, as in place.
    ASSERT_TRUE(SetFileAttributesW(Wide.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(FileReplace::ReplaceFile(Utf8(Target), "newer"));
    EXPECT_EQ(ReadFile(Target), "new");
    SetFileAttributesW(Wide.c_str(), FILE_ATTRIBUTE_NORMAL);
#else
    fs::permissions(Target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(FileReplace::ReplaceFile(Utf8(Target), "new"));
    EXPECT_EQ(ReadFile(Target), "new");
    EXPECT_EQ(fs::status(Target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
#endif
}
