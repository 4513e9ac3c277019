// SPDX-License-Identifier: GPL-3.0-or-later
// SAVE SETTINGS: the twelve lines the window holds, written with CR LF, and the boxes that
// report success and failure; files with other line breaks load the same.
#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <functional>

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
    ASSERT_TRUE(Messages.empty()) << "a first start shows no box";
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

// A first start in UTC on a system without zone tables: Greenwich, 51°N.48 00°E.00, in
// the zone "0 UTC", written as the handlers write the lines.
TEST_F(SettingsSave, AFirstStartInUtcWithoutZoneTablesSavesGreenwich) {
    Start();
    ClickSave();
    EXPECT_EQ(MessageTexts(), std::vector<QString>{Saved});
    EXPECT_EQ(SettingsFileText(),
              CrLf({"38", "181", "0", "12", "0", "0", "0", "48", "0", "0", "0", "0"}));
}

struct TNotAFile {
    const char* Name;
    std::function<bool(const QString& Folder)> Make;  // makes svpref.ini
};

// What is in svpref.ini's place: its type (and a link's target).
QString KindOf(const QString& Path) {
    const QFileInfo Info(Path);
    QString Kind =
        Info.isSymLink() ? QStringLiteral("link to ") + Info.symLinkTarget() + u' ' : QString();
    struct stat St {};
    if (::stat(QFile::encodeName(Path).constData(), &St) == 0)
        Kind += QString::number(St.st_mode & S_IFMT);
    return Kind;
}

// What is there and is not a regular file can be neither read nor replaced, whoever runs
// the test: the load box at start-up, the error box on SAVE SETTINGS, the lines kept, and
// the thing left as it was.
TEST_F(SettingsSave, WhatIsNotARegularFileIsReportedAndLeftAlone) {
    const TNotAFile Cases[] = {
        {"a folder", [](const QString& F) { return QDir(F).mkdir(QStringLiteral("svpref.ini")); }},
        {"a FIFO",
         [](const QString& F) {
             return ::mkfifo(QFile::encodeName(F + QStringLiteral("/svpref.ini")).constData(),
                             0600) == 0;
         }},
        {"a link to a FIFO",
         [](const QString& F) {
             return ::mkfifo(QFile::encodeName(F + QStringLiteral("/fifo")).constData(), 0600) ==
                        0 &&
                    QFile::link(QStringLiteral("fifo"), F + QStringLiteral("/svpref.ini"));
         }},
        {"a link to a folder",
         [](const QString& F) {
             return QDir(F).mkdir(QStringLiteral("folder")) &&
                    QFile::link(QStringLiteral("folder"), F + QStringLiteral("/svpref.ini"));
         }},
    };
    for (const TNotAFile& C : Cases) {
        SCOPED_TRACE(C.Name);
        QTemporaryDir Folder;
        ASSERT_TRUE(Folder.isValid());
        ASSERT_TRUE(QDir::setCurrent(Folder.path()));
        ASSERT_TRUE(C.Make(Folder.path()));
        const QString Path = Folder.filePath(QStringLiteral("svpref.ini"));
        const QString Before = KindOf(Path);
        const QStringList Entries =
            QDir(Folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        Start();
        ASSERT_EQ(
            MessageTexts(),
            std::vector<QString>{QStringLiteral("An error occurred while loading preferences")});
        Messages.clear();
        ClickBox("Checkfiske");
        const std::vector<std::string> Held = Lines();
        ClickSave();
        EXPECT_EQ(MessageTexts(), std::vector<QString>{SaveError});
        EXPECT_EQ(Lines(), Held);
        EXPECT_TRUE(Form->isVisible()) << "the program goes on";
        EXPECT_EQ(KindOf(Path), Before);
        EXPECT_EQ(
            QDir(Folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
            Entries);
        Messages.clear();
        Form.reset();
        ASSERT_TRUE(QDir::setCurrent(Dir.path()));
    }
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
