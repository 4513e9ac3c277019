// SPDX-License-Identifier: GPL-3.0-or-later
// A first start's place and zone: tzdata's zone tables read (their rows as tzdata 2025b
// has them), the nearest list entries of a place, and the zone controls nearest to an
// offset. Entries: latitude index 89 - degrees north or 90 + degrees south, longitude
// index 180 - degrees west or 181 + degrees east, hundredths the nearest 36 arc seconds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>

#include "FirstStart.h"
#include "ZoneTab.h"

namespace fs = std::filesystem;

namespace {

// A few rows of zone.tab and a row of zone1970.tab, with a comment, a row whose
// coordinates are malformed before the good row of its zone, and rows cut short.
const std::string ZoneTabText =
    "# tzdb timezone descriptions\n"
    "#country-\n#code\tcoordinates\tTZ\tcomments\n"
    "SE\t+5920+01803\tEurope/Stockholm\n"
    "US\t+404251-0740023\tAmerica/New_York\tEastern (most areas)\n"
    "AR\t-3436-05827\tAmerica/Argentina/Buenos_Aires\tBuenos Aires (BA, CF)\r\n"
    "XX\t+5920+0180\tTest/Bad\n"
    "XX\t+9960+01803\tTest/Bad\n"
    "XX\t+10:00+010:00\tTest/Bad\n"
    "XX\t+1000\n"
    "XX\n"
    "\n"
    "XX\t-0010+00000\tTest/JustSouth\n"
    "XX\t+595950-1795959\tTest/RoundsUp\n"
    "XX\t+9000+18000\tTest/Pole\n";

// Link lines as tzdata.zi writes them, among its zone and rule lines: old names of zones,
// a link to a link, two links round in a circle and lines that are no link.
const std::string LinksText =
    "# version 2025b\n"
    "Z Asia/Kolkata 5:53:28 - LMT 1854 Jun 28\n"
    "5:30 - IST\n"
    "R Ar 1930 o - D 1 0 1 -\n"
    "L America/Argentina/Buenos_Aires America/Buenos_Aires\r\n"
    "L Asia/Kolkata Asia/Calcutta\n"
    "L America/Buenos_Aires Test/LinkToLink\n"
    "L Test/Round Test/Circle\n"
    "L Test/Circle Test/Round\n"
    "L Europe/Stockholm\n"
    "LEurope/Stockholm Test/NoSpace\n"
    "L  Test/EmptyTarget\n";

const std::string Zone1970Text = "IN\t+2232+08822\tAsia/Kolkata\n";

struct TParseCase {
    const char* Text;
    bool Valid;
    bool North;
    int LatitudeSeconds;
    bool East;
    int LongitudeSeconds;
};

const TParseCase ParseCases[] = {
    {"+5920+01803", true, true, 59 * 3600 + 20 * 60, true, 18 * 3600 + 3 * 60},
    {"+404251-0740023", true, true, 40 * 3600 + 42 * 60 + 51, false, 74 * 3600 + 23},
    {"-3436-05827", true, false, 34 * 3600 + 36 * 60, false, 58 * 3600 + 27 * 60},
    {"-0010+00000", true, false, 600, true, 0},
    {"+5920+018030", false, true, 0, true, 0},  // six digits of longitude
    {"+592+01803", false, true, 0, true, 0},
    {"+5960+01803", false, true, 0, true, 0},    // 60 minutes
    {"+5920+0180360", false, true, 0, true, 0},  // 60 seconds
    {"+9100+00000", false, true, 0, true, 0},    // past the pole
    {"+0000+18100", false, true, 0, true, 0},    // past the date line
    {"5920+01803", false, true, 0, true, 0},     // no sign
    {"+5920", false, true, 0, true, 0},
    {"", false, true, 0, true, 0},
    {"+59a0+01803", false, true, 0, true, 0},
};

TEST(ZoneTab, Iso6709CoordinatesAsTheTablesWriteThem) {
    for (const TParseCase& C : ParseCases) {
        SCOPED_TRACE(C.Text);
        const std::optional<ZoneTab::TCoordinates> P = ZoneTab::ParseCoordinates(C.Text);
        ASSERT_EQ(P.has_value(), C.Valid);
        if (!P) continue;
        EXPECT_EQ(P->North, C.North);
        EXPECT_EQ(P->LatitudeSeconds, C.LatitudeSeconds);
        EXPECT_EQ(P->East, C.East);
        EXPECT_EQ(P->LongitudeSeconds, C.LongitudeSeconds);
    }
}

struct TZoneCase {
    const char* Id;
    bool Found;
    SettingsPlace::TListEntries Entries;  // of the row, or of Greenwich
    const char* Source;
};

const TZoneCase ZoneCases[] = {
    {"Europe/Stockholm", true, {30, 199, 33, 5}, "59°20' N 18°03' E: 59°N.33 18°E.05"},
    {"America/New_York", true, {49, 106, 71, 1}, "40°42'51\" N 74°00'23\" W: 40°N.71 74°W.01"},
    {"America/Argentina/Buenos_Aires", true, {124, 122, 60, 45}, "34°36' S 58°27' W, a CR LF row"},
    {"Test/JustSouth", true, {90, 181, 17, 0}, "10' south keeps its hemisphere: 00°S.17"},
    {"Test/RoundsUp",
     true,
     {29, 0, 0, 0},
     "59°59'50\" rounds to 60°N.00, 179°59'59\" W to 180°W.00"},
    {"Test/Pole", true, {0, 361, 99, 0}, "90° N is the last entry, 89°N.99; 180° E"},
    {"Test/Bad", false, {38, 181, 48, 0}, "only malformed rows: Greenwich"},
    {"Etc/UTC", false, {38, 181, 48, 0}, "no row: Greenwich, 51°N.48 00°E.00"},
    {"", false, {38, 181, 48, 0}, "no zone id"},
    {"Europe/Stock", false, {38, 181, 48, 0}, "a prefix of a zone is no match"},
};

TEST(FirstStart, TheZoneRowGivesTheNearestListEntries) {
    for (const TZoneCase& C : ZoneCases) {
        SCOPED_TRACE(C.Source);
        const std::optional<ZoneTab::TCoordinates> P = ZoneTab::FindZone(ZoneTabText, C.Id);
        EXPECT_EQ(P.has_value(), C.Found);
        const SettingsPlace::TListEntries E =
            FirstStart::NearestEntries(P.value_or(FirstStart::Greenwich));
        EXPECT_EQ(E.LatIndex, C.Entries.LatIndex);
        EXPECT_EQ(E.LongIndex, C.Entries.LongIndex);
        EXPECT_EQ(E.LatHundredths, C.Entries.LatHundredths);
        EXPECT_EQ(E.LongHundredths, C.Entries.LongHundredths);
    }
}

class ZoneFolder : public testing::Test {
protected:
    void SetUp() override {
        // A new folder of its own on every platform: create_directory is false for a name
        // that is taken.
        std::random_device Random;
        for (int Attempt = 0;; ++Attempt) {
            ASSERT_LT(Attempt, 100);
            Folder = fs::temp_directory_path() / ("selvane-zones-" + std::to_string(Random()));
            if (fs::create_directory(Folder)) break;
        }
    }
    void TearDown() override { fs::remove_all(Folder); }
    void Write(const char* Name, const std::string& Text) {
        std::ofstream(Folder / Name, std::ios::binary) << Text;
    }
    fs::path Folder;
};

// zone.tab first, then zone1970.tab; a folder without them, a table that is a folder, or
// a table over the size limit finds nothing, and nothing fails.
TEST_F(ZoneFolder, ZoneTabFirstThenZone1970) {
    EXPECT_FALSE(ZoneTab::FindZoneInFolder(Folder.string(), "Europe/Stockholm"));
    EXPECT_FALSE(ZoneTab::FindZoneInFolder((Folder / "missing").string(), "Europe/Stockholm"));
    Write("zone1970.tab",
          "SE,DK\t+5900+01800\tEurope/Stockholm\nAQ\t-7824+10654\tAntarctica/Vostok\n");
    const auto From1970 = ZoneTab::FindZoneInFolder(Folder.string(), "Europe/Stockholm");
    ASSERT_TRUE(From1970);
    EXPECT_EQ(From1970->LatitudeSeconds, 59 * 3600);
    Write("zone.tab", ZoneTabText);
    const auto FromZoneTab = ZoneTab::FindZoneInFolder(Folder.string(), "Europe/Stockholm");
    ASSERT_TRUE(FromZoneTab);
    EXPECT_EQ(FromZoneTab->LatitudeSeconds, 59 * 3600 + 20 * 60) << "zone.tab's row wins";
    const auto OnlyIn1970 = ZoneTab::FindZoneInFolder(Folder.string(), "Antarctica/Vostok");
    ASSERT_TRUE(OnlyIn1970);
    EXPECT_FALSE(OnlyIn1970->North);

    fs::remove(Folder / "zone.tab");
    fs::create_directory(Folder / "zone.tab");
    EXPECT_TRUE(ZoneTab::FindZoneInFolder(Folder.string(), "Europe/Stockholm"))
        << "a folder named zone.tab is passed over";
    Write("zone1970.tab", std::string(ZoneTab::MaxFileSize + 1, '#'));
    EXPECT_FALSE(ZoneTab::FindZoneInFolder(Folder.string(), "Europe/Stockholm"));
}

// The folder's tzdata.zi gives its links: an old name finds the row of the zone it names.
TEST_F(ZoneFolder, AnOldNameByTheFoldersLinks) {
    Write("zone.tab", ZoneTabText);
    EXPECT_FALSE(ZoneTab::FindZoneInFolder(Folder.string(), "America/Buenos_Aires"))
        << "no tzdata.zi, no links";
    Write("tzdata.zi", LinksText);
    const auto Found = ZoneTab::FindZoneInFolder(Folder.string(), "America/Buenos_Aires");
    ASSERT_TRUE(Found);
    EXPECT_EQ(Found->LatitudeSeconds, 34 * 3600 + 36 * 60);
    EXPECT_FALSE(Found->North);
}

TEST(ZoneTab, ALinkIsLookedUpByTheZoneItNames) {
    struct TCase {
        const char* Id;
        const char* Target;  // nullptr: no link
        bool Found;
        int LatitudeSeconds;
        const char* Source;
    };
    const TCase Cases[] = {
        {"America/Buenos_Aires", "America/Argentina/Buenos_Aires", true, 34 * 3600 + 36 * 60,
         "the old name, Windows's own, finds zone.tab's row (a CR LF link line)"},
        {"Asia/Calcutta", "Asia/Kolkata", true, 22 * 3600 + 32 * 60,
         "the zone the link names has its row in zone1970.tab"},
        {"Test/LinkToLink", "America/Buenos_Aires", true, 34 * 3600 + 36 * 60,
         "a link to a link, followed"},
        {"Test/Circle", "Test/Round", false, 0, "links round in a circle end"},
        {"Europe/Stockholm", nullptr, true, 59 * 3600 + 20 * 60, "a zone of its own"},
        {"Test/NoSpace", nullptr, false, 0, "no link line"},
        {"Test/EmptyTarget", nullptr, false, 0, "a link line without a target"},
        {"Asia/Kolkata", nullptr, true, 22 * 3600 + 32 * 60, "the target itself is no link"},
        {"", nullptr, false, 0, "no zone id"},
    };
    const ZoneTab::TTables Tables{ZoneTabText, Zone1970Text, LinksText};
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Source);
        const std::optional<std::string_view> Target = ZoneTab::LinkTarget(LinksText, C.Id);
        ASSERT_EQ(Target.has_value(), C.Target != nullptr);
        if (Target) {
            EXPECT_EQ(*Target, C.Target);
        }
        const std::optional<ZoneTab::TCoordinates> P = ZoneTab::FindZoneInTables(Tables, C.Id);
        ASSERT_EQ(P.has_value(), C.Found);
        if (P) {
            EXPECT_EQ(P->LatitudeSeconds, C.LatitudeSeconds);
        }
    }
    EXPECT_FALSE(ZoneTab::FindZoneInTables({ZoneTabText, Zone1970Text, ""}, "Asia/Calcutta"))
        << "without the link lines an old name finds nothing";
}

// The tables the program carries are tzdata's own, made at build time: Windows names zones
// by their old names, and a system without tables has only these.
TEST(ZoneTab, TheCarriedTablesHoldTzdatasRowsAndLinks) {
    const ZoneTab::TTables& Carried = ZoneTab::CarriedTables();
    EXPECT_EQ(Carried.ZoneTab.find("\n#"), std::string_view::npos) << "no comment lines";
    struct TCase {
        const char* Id;
        bool North;
        int LatitudeSeconds;
        bool East;
        int LongitudeSeconds;
    };
    const TCase Cases[] = {
        {"Europe/Stockholm", true, 59 * 3600 + 20 * 60, true, 18 * 3600 + 3 * 60},
        {"Asia/Calcutta", true, 22 * 3600 + 32 * 60, true, 88 * 3600 + 22 * 60},
        {"America/Buenos_Aires", false, 34 * 3600 + 36 * 60, false, 58 * 3600 + 27 * 60},
        {"America/St_Johns", true, 47 * 3600 + 34 * 60, false, 52 * 3600 + 43 * 60},
        {"Pacific/Auckland", false, 36 * 3600 + 52 * 60, true, 174 * 3600 + 46 * 60},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Id);
        const std::optional<ZoneTab::TCoordinates> P = ZoneTab::FindZoneInTables(Carried, C.Id);
        ASSERT_TRUE(P);
        EXPECT_EQ(P->North, C.North);
        EXPECT_EQ(P->LatitudeSeconds, C.LatitudeSeconds);
        EXPECT_EQ(P->East, C.East);
        EXPECT_EQ(P->LongitudeSeconds, C.LongitudeSeconds);
    }
    for (const char* Id : {"Etc/UTC", "UTC", "Etc/GMT+5", "Europe/Stock"})
        EXPECT_FALSE(ZoneTab::FindZoneInTables(Carried, Id)) << Id << ": no place of its own";
}

struct TControlsCase {
    int OffsetSeconds;
    bool Dst;
    int ZoneRow;
    bool Summer, Half;
    const char* Source;
};

const TControlsCase ControlsCases[] = {
    {3600, false, 13, false, false, "Stockholm in winter, +1"},
    {7200, true, 13, true, false, "Stockholm in summer, +2 with daylight time"},
    {-18000, false, 7, false, false, "New York in winter, -5"},
    {-12600, false, 8, false, true, "St. John's in winter, -3:30: zone -4 and the half hour"},
    {-9000, true, 8, true, true, "St. John's in summer, -2:30"},
    {19800, false, 17, false, true, "India, +5:30"},
    {20700, false, 18, false, false, "Nepal, +5:45: the even half hour, +6"},
    {50400, false, 24, false, true, "Kiribati, +14: the most without summer time, +12.5"},
    {-43200, false, 0, false, false, "-12, the first row"},
    {0, false, 12, false, false, "UTC"},
};

TEST(FirstStart, TheZoneControlsNearestToTheSystemsOffset) {
    for (const TControlsCase& C : ControlsCases) {
        SCOPED_TRACE(C.Source);
        const FirstStart::TZoneControls Z = FirstStart::NearestZoneControls(C.OffsetSeconds, C.Dst);
        EXPECT_EQ(Z.ZoneRow, C.ZoneRow);
        EXPECT_EQ(Z.SummerTime, C.Summer);
        EXPECT_EQ(Z.HalfHour, C.Half);
    }
}

// The lines as the handlers write them: plain indices, line 2 the offset's whole hours
// truncated toward zero; the lines of other settings keep the design's.
TEST(FirstStart, TheLinesAreWrittenAsTheHandlersWriteThem) {
    TSettings S;
    FirstStart::WriteLines(S, ZoneTab::FindZone(ZoneTabText, "America/New_York"), -9000, true);
    EXPECT_EQ(S.Text(), "49\r\n106\r\n-2\r\n8\r\n1\r\n0\r\n0.5\r\n71\r\n1\r\n0\r\n0\r\n0\r\n");
    TSettings G;
    FirstStart::WriteLines(G, std::nullopt, 0, false);
    EXPECT_EQ(G.Text(), "38\r\n181\r\n0\r\n12\r\n0\r\n0\r\n0\r\n48\r\n0\r\n0\r\n0\r\n0\r\n");
}

}  // namespace
