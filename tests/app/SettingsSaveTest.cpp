// SPDX-License-Identifier: GPL-3.0-or-later
// SAVE SETTINGS: the twelve lines the window holds, written with CR LF, and the boxes that
// report success and failure; files with other line breaks load the same.
#include <QDir>

#include "FormTestSupport.h"

using namespace FormTest;

namespace {

const QString Saved = QStringLiteral("Settings saved");
const QString SaveError = QStringLiteral("An error occurred during saving settings");

std::string CrLf(const std::vector<std::string>& Lines) {
    std::string Text;
    for (const std::string& L : Lines) Text += L + "\r\n";
    return Text;
}

}  // namespace

class SettingsSave : public TFormTest {
protected:
    void ClickSave() { QTest::mouseClick(Picture("saveknapp"), Qt::LeftButton); }
};

TEST_F(SettingsSave, SaveWritesTheTwelveLinesOfTheUsersChoices) {
    Start();
    ASSERT_EQ(MessageTexts(),
              std::vector<QString>{QStringLiteral("An error occurred while loading preferences")});
    Messages.clear();
    Form->Timer3Timer();
    ClickMap(198, 31);  // 59°N 18°E
    SelectRow("ListLat2", 33);
    SelectRow("ListLong2", 5);
    SelectRow("ListBox3", 14);  // +2
    ClickBox("Checksommar");    // + 1 hour
    ClickBox("Checkfiske");
    QTest::mouseClick(Picture("changeknapp"), Qt::LeftButton);  // Monday
    ClickBox("CheckStart");
    Form->SetRadioGroup1Index(1);
    ClickSave();
    EXPECT_EQ(MessageTexts(), std::vector<QString>{Saved});
    EXPECT_EQ(SettingsFileText(),
              CrLf({"30", "199", "3", "14", "1", "1", "0", "33", "5", "1", "1", "1"}));

    // The next start reads them back without a box.
    Form.reset();
    Messages.clear();
    Build();
    EXPECT_TRUE(Messages.empty());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"30", "199", "3", "14", "1", "1", "0", "33", "5",
                                                 "1", "1", "1"}));
    EXPECT_DOUBLE_EQ(Form->TimeOffset(), 3.0);
}

TEST_F(SettingsSave, AFirstStartSavesTheDefaultsWithTheNearestLongitude) {
    Start();
    Messages.clear();
    ClickSave();
    EXPECT_EQ(MessageTexts(), std::vector<QString>{Saved});
    // Line 1's "-18" names no entry: the nearest, 180°W, index 0, is taken and written;
    // the location lines are written as plain indices.
    EXPECT_EQ(SettingsFileText(),
              CrLf({"59", "0", "1", "12", "0", "0", "0", "0", "0", "0", "0", "0"}));
}

TEST_F(SettingsSave, AFileThatCannotBeWrittenIsReportedAndTheLinesStay) {
    // A folder in the file's place can be neither read nor replaced, whoever runs the test.
    ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("svpref.ini")));
    Start();
    ASSERT_EQ(MessageTexts(),
              std::vector<QString>{QStringLiteral("An error occurred while loading preferences")});
    Messages.clear();
    ClickBox("Checkfiske");
    const std::vector<std::string> Before = Lines();
    ClickSave();
    EXPECT_EQ(MessageTexts(), std::vector<QString>{SaveError});
    EXPECT_EQ(Lines(), Before);
    EXPECT_TRUE(Form->isVisible()) << "the program goes on";
}

TEST_F(SettingsSave, FilesWithOtherLineBreaksLoadTheSameAndAreSavedWithCrLf) {
    const std::vector<std::string> Stored = {"30", "199", "3", "14", "1", "1",
                                             "0",  "33",  "5", "1",  "0", "1"};
    for (const char* Break : {"\r", "\n", "\n\r", "\r\n"}) {
        SCOPED_TRACE(Break[0] == '\r' ? (Break[1] ? "CR LF" : "CR") : (Break[1] ? "LF CR" : "LF"));
        std::string Text;
        for (const std::string& L : Stored) Text += L + Break;
        WriteSettingsText(Text);
        Start();
        EXPECT_TRUE(Messages.empty());
        EXPECT_EQ(Lines(), Stored);
        ClickSave();
        EXPECT_EQ(SettingsFileText(), CrLf(Stored));
        Messages.clear();
        Form.reset();
    }
}
