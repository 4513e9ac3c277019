// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as a unit: the options each argument list gives, the errors of bad
// values, the settings folder and the arguments a restart passes on.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>
#include <functional>

#include "CommandLine.h"
#include "FormTestSupport.h"

using namespace CommandLine;

namespace {

// Parse takes the program's path as its first element, so the words under test start at index 1.
// With no words the list still holds that path, which is how a bare start looks.
QStringList Args(std::initializer_list<const char*> Words) {
    QStringList List{QStringLiteral("/usr/bin/selvane")};
    for (const char* W : Words) List << QString::fromUtf8(W);
    return List;
}

// Runs Action from the event loop; the loop's exit code, 99 when still running WaitMs later.
int RunLoop(const std::function<void()>& Action, int WaitMs) {
    // Both timers are tied to this object. When it goes out of scope a timer that has not fired is
    // dropped, so the exit with 99 cannot end the loop of a later test.
    QObject Context;
    // Action waits until exec() is running, because QCoreApplication::exit() does nothing while
    // there is no loop to leave.
    QTimer::singleShot(0, &Context, Action);
    QTimer::singleShot(WaitMs, &Context, [] { QCoreApplication::exit(99); });
    return QCoreApplication::exec();
}

}  // namespace

// Every row goes through the same checks of all the fields, so a row also shows that options it
// does not give stay at their defaults. The limits 90, -180 and -14 are accepted here;
// BadValuesAreOneLineErrors refuses 90.5, 180.01 and -15. "-h" before "--report" gives the help,
// not a report.
TEST(CommandLine, OptionCases) {
    struct TCase {
        // The list does not own its words. They live as long as Cases because the array is
        // initialised directly as an aggregate; rows copied into a container that outlives it
        // would point at dead storage.
        std::initializer_list<const char*> Words;
        TAction Action;
        const char* SettingsDir;
        bool Json;
        const char* Date;         // yyyy-MM-dd, "" none
        double Lat, Lon, Offset;  // NAN none
    };
    // Zero is a valid latitude, longitude and offset, so NAN stands for "not given". It compares
    // unequal even to itself, which is why Same tests it with isnan.
    const double N = NAN;
    const TCase Cases[] = {
        {{}, caWindow, "", false, "", N, N, N},
        {{"--settings-dir", "/tmp/a b"}, caWindow, "/tmp/a b", false, "", N, N, N},
        {{"--settings-dir=xdg"}, caWindow, "xdg", false, "", N, N, N},
        {{"--report"}, caReport, "", false, "", N, N, N},
        {{"--report", "--json", "--date", "2004-06-21"}, caReport, "", true, "2004-06-21", N, N, N},
        {{"--report", "--lat", "-33.9", "--lon", "18.42", "--offset", "2"},
         caReport,
         "",
         false,
         "",
         -33.9,
         18.42,
         2},
        {{"--report", "--lat=59.33", "--lon=-0.5", "--offset=-3.5"},
         caReport,
         "",
         false,
         "",
         59.33,
         -0.5,
         -3.5},
        {{"--report", "--offset", "5.75", "--settings-dir", "cfg"},
         caReport,
         "cfg",
         false,
         "",
         N,
         N,
         5.75},
        {{"--report", "--lat", "90", "--lon", "-180", "--offset", "-14"},
         caReport,
         "",
         false,
         "",
         90,
         -180,
         -14},
        {{"--report", "--date", "2000-02-29"}, caReport, "", false, "2000-02-29", N, N, N},
        {{"--help"}, caHelp, "", false, "", N, N, N},
        {{"-h", "--report"}, caHelp, "", false, "", N, N, N},
        {{"--version"}, caVersion, "", false, "", N, N, N},
    };
    for (const TCase& C : Cases) {
        const QStringList A = Args(C.Words);
        // The rows share the same checks, so a failure would not tell which row it belongs to
        // without this trace.
        SCOPED_TRACE(A.join(u' ').toStdString());
        const TOptions O = Parse(A);
        // A wrong action makes the remaining fields pointless, so the test ends at this row and
        // the later rows are not run. The message is printed because it holds the parser's reason
        // when the action is caError.
        ASSERT_EQ(O.Action, C.Action) << O.Message.toStdString();
        EXPECT_EQ(O.SettingsDir, QString::fromUtf8(C.SettingsDir));
        EXPECT_EQ(O.Json, C.Json);
        // The conditional yields a std::string, so the text is compared and not a pointer. A
        // missing date becomes "" and so matches the rows without one.
        EXPECT_EQ(O.Date ? O.Date->toString(QStringLiteral("yyyy-MM-dd")).toStdString() : "",
                  C.Date);
        // The comparison is exact: "-33.9" must give the same double as the literal -33.9, without
        // a rounding step in between. A value that is present where the row has NAN fails as well,
        // as does a missing one where a number is wanted.
        const auto Same = [](const std::optional<double>& Got, double Want) {
            return std::isnan(Want) ? !Got.has_value() : Got && *Got == Want;
        };
        EXPECT_TRUE(Same(O.Latitude, C.Lat));
        EXPECT_TRUE(Same(O.Longitude, C.Lon));
        EXPECT_TRUE(Same(O.Offset, C.Offset));
    }
}

TEST(CommandLine, HelpAndVersionInTheUsualForm) {
    const TOptions Help = Parse(Args({"--help"}));
    EXPECT_TRUE(Help.Message.startsWith(QStringLiteral("Usage: selvane [options]\n")))
        << Help.Message.toStdString();
    // These fragments tie the help text to the options the other tests parse: renaming an option
    // or its placeholder in the help fails here.
    for (const char* Option :
         {"--settings-dir <dir>", "--report", "--json", "--date <YYYY-MM-DD>", "--lat <degrees>",
          "--lon <degrees>", "--offset <hours>", "-v, --version", "-h, --help", "xdg"})
        EXPECT_TRUE(Help.Message.contains(QLatin1String(Option))) << Option;
        // "xdg" named as the folder it is on this platform, and not as the other's.
#ifdef _WIN32
    const char *Folder = "%APPDATA%\\Selvane", *OtherFolder = "XDG_CONFIG_HOME";
#else
    const char *Folder = "$XDG_CONFIG_HOME/selvane", *OtherFolder = "APPDATA";
#endif
    EXPECT_TRUE(Help.Message.contains(QLatin1String(Folder))) << Help.Message.toStdString();
    // The help names one platform's folder, so text for both systems at once would fail.
    EXPECT_FALSE(Help.Message.contains(QLatin1String(OtherFolder))) << Help.Message.toStdString();
    // The version in the GNU form: the name and version, then the licence and its terms.
    const QStringList Version = Parse(Args({"-v"})).Message.split(u'\n');
    // The lines below index up to 5, so any other count has to stop the test here. Five lines that
    // each end in a line break split into six parts, the last one empty.
    ASSERT_EQ(Version.size(), 6) << Version.join(u'|').toStdString();
    EXPECT_EQ(Version[0], QStringLiteral("selvane 3.3"));
    EXPECT_TRUE(
        Version[2].startsWith(QStringLiteral("License GPL-3.0-or-later: GNU GPL version 3 "
                                             "or later")));
    EXPECT_EQ(Version[4], QStringLiteral("There is NO WARRANTY, to the extent permitted by law."));
    EXPECT_EQ(Version[5], QString()) << "the text ends with its line break";
}

// Each a one-line error; main gives it exit status 2.
TEST(CommandLine, BadValuesAreOneLineErrors) {
    struct TCase {
        std::initializer_list<const char*> Words;
        // A fragment of the message, so the words around it may change without touching the table.
        const char* Says;
    };
    // The dates fail for different reasons: 2003 is no leap year, 13 is no month, "2004-6-1" lacks
    // the two-digit form, and 1599-12-31 is a real day outside the range. An offset of 1.01 hours
    // is 60.6 minutes and is refused, while 5.75 hours is 345 minutes and passes in OptionCases.
    // "1e1" and "nan" are refused although common number parsers take them. An empty value after
    // "--lon" counts as a bad number, not as a missing value.
    const TCase Cases[] = {
        {{"--report", "--date", "2003-02-29"}, "'2003-02-29' is no date"},
        {{"--report", "--date", "2004-13-01"}, "'2004-13-01' is no date"},
        {{"--report", "--date", "2004-6-1"}, "'2004-6-1' is no date"},
        {{"--report", "--date", "yesterday"}, "'yesterday' is no date"},
        {{"--report", "--date", "1599-12-31"}, "outside the years 1600 to 2999"},
        {{"--report", "--date", "3000-01-01"}, "outside the years 1600 to 2999"},
        {{"--report", "--lat", "90.5", "--lon", "0"}, "--lat: 90.5 lies outside -90 to 90"},
        {{"--report", "--lat", "-91", "--lon", "0"}, "--lat: -91 lies outside"},
        {{"--report", "--lat", "0", "--lon", "180.01"}, "--lon: 180.01 lies outside -180 to 180"},
        {{"--report", "--offset", "14.5"}, "--offset: 14.5 lies outside -14 to 14"},
        {{"--report", "--offset", "-15"}, "--offset: -15 lies outside"},
        {{"--report", "--offset", "1.01"}, "not a whole number of minutes"},
        {{"--report", "--lat", "north", "--lon", "0"}, "--lat: 'north' is not a number"},
        {{"--report", "--lat", "59,33", "--lon", "0"}, "--lat: '59,33' is not a number"},
        {{"--report", "--lat", "1e1", "--lon", "0"}, "--lat: '1e1' is not a number"},
        {{"--report", "--lat", "nan", "--lon", "0"}, "'nan' is not a number"},
        {{"--report", "--lon", "", "--lat", "0"}, "--lon: '' is not a number"},
        {{"--report", "--offset", "two"}, "--offset: 'two' is not a number"},
        {{"--report", "--lat", "59"}, "--lat and --lon go together"},
        {{"--report", "--lon", "18"}, "--lat and --lon go together"},
        {{"--json"}, "--json needs --report"},
        {{"--date", "2004-06-21"}, "--date needs --report"},
        {{"--settings-dir"}, "Missing value after '--settings-dir'"},
        {{"--settings-dir="}, "an empty folder name"},
        {{"--bogus"}, "Unknown option 'bogus'"},
        {{"somefile"}, "Unexpected argument 'somefile'"},
    };
    for (const TCase& C : Cases) {
        const QStringList A = Args(C.Words);
        SCOPED_TRACE(A.join(u' ').toStdString());
        const TOptions O = Parse(A);
        EXPECT_EQ(O.Action, caError);
        // The text is looked for as a part of the message, while the next check covers the whole
        // message, including what stands around the fragment.
        EXPECT_TRUE(O.Message.contains(QString::fromUtf8(C.Says))) << O.Message.toStdString();
        EXPECT_FALSE(O.Message.contains(u'\n')) << "one line";
        EXPECT_FALSE(O.MaybeQtOption) << "main reads these without an application object";
    }
    // A word after one dash that is none of the toolkit's known options may still be one
    // (a platform plugin's own): a window start lets the application object take those out
    // and reads the rest again; a report never starts the toolkit.
    EXPECT_TRUE(Parse(Args({"-nosuchqtoption", "x"})).MaybeQtOption);
    // An option of the program's own before the unknown word does not change the answer, and
    // neither does the form with "=".
    EXPECT_TRUE(Parse(Args({"--settings-dir=x", "-fontengine=freetype"})).MaybeQtOption);
    // One letter after the dash is not marked as a possible toolkit option, so this stays a plain
    // error.
    EXPECT_FALSE(Parse(Args({"-x"})).MaybeQtOption);
    // The same words as in the first of these checks, but with "--report" in front, which clears
    // the mark.
    EXPECT_FALSE(Parse(Args({"--report", "-nosuchqtoption", "x"})).MaybeQtOption);
}

// Qt's own options, with their values, are passed over, also around and inside the report's
// options: the report never starts the toolkit, which would need a display for them.
TEST(CommandLine, ToolkitOptionsArePassedOver) {
    struct TCase {
        std::initializer_list<const char*> Words;
        TAction Action;
        const char* Date;  // "" none
    };
    // The rows mix options that take a value with ones that stand alone, such as "-reverse" and
    // "-nograb"; confusing the two would swallow "--report" or leave a stray word behind. Both
    // "-style fusion" and "-style=fusion" are known, and "--platform" works like "-platform". The
    // value itself is not judged, so "nonsense" still gives a report, and a final "-platform"
    // without a value still opens the window.
    const TCase Cases[] = {
        {{"-style", "fusion", "--report"}, caReport, ""},
        {{"-platform", "xcb", "--report", "--date", "2004-06-21"}, caReport, "2004-06-21"},
        {{"--report", "-platform", "nonsense"}, caReport, ""},
        {{"--platform", "offscreen", "--report"}, caReport, ""},
        {{"-style=fusion", "-reverse", "--report", "-qwindowtitle", "a b"}, caReport, ""},
        {{"-display", ":7", "-geometry", "10x10", "-session", "s", "--report"}, caReport, ""},
        {{"-platformpluginpath", "/p", "-platformtheme", "t", "-plugin", "x", "--report"},
         caReport,
         ""},
        {{"-stylesheet=a.qss", "-stylesheet", "b.qss", "-qmljsdebugger=port:1", "--report"},
         caReport,
         ""},
        {{"-title", "t", "-icon", "i", "-qwindowicon", "j", "-qwindowgeometry", "1x1", "--report"},
         caReport,
         ""},
        {{"-name", "n", "-visual", "33", "-nograb", "-dograb", "-widgetcount", "--report"},
         caReport,
         ""},
        {{"-platform", "offscreen"}, caWindow, ""},
        {{"-platform"}, caWindow, ""},
    };
    for (const TCase& C : Cases) {
        const QStringList A = Args(C.Words);
        SCOPED_TRACE(A.join(u' ').toStdString());
        const TOptions O = Parse(A);
        EXPECT_EQ(O.Action, C.Action) << O.Message.toStdString();
        // A null QString equals an empty one, so a missing date matches "".
        EXPECT_EQ(O.Date ? O.Date->toString(Qt::ISODate) : QString(), QString::fromUtf8(C.Date));
    }
    // "-style fusion" and "-platform x" go as pairs and "-reverse" goes alone, although it stands
    // where the value of "--date" would be. What is left has "--date" directly before "--json", so
    // the date does not pick up a word that belonged to the toolkit. The program's path in front
    // is kept.
    EXPECT_EQ(WithoutToolkitOptions(Args({"-style", "fusion", "--report", "--date", "-reverse",
                                          "-platform", "x", "--json"})),
              Args({"--report", "--date", "--json"}))
        << "a value taken by the toolkit is not the report's";
}

// A bad value comes back in the error as one line: control characters as escapes, so that
// neither a line break nor a terminal's command sequence reaches standard error.
TEST(CommandLine, AnEchoedValueStaysOnOneLine) {
    struct TCase {
        QString Given;
        const char* Shown;
    };
    // The raw strings on the right hold a real backslash and letter. Line break, carriage return
    // and tab have short escapes, the others four hex digits. U+2028 and U+0085 also break lines
    // in some readers, and U+202E reverses the direction of the text after it. The last row must
    // come back unchanged: an accented letter and a character beyond U+FFFF are printable.
    const TCase Cases[] = {
        {QStringLiteral("2004\n06-21"), R"('2004\n06-21')"},
        {QStringLiteral("2004\r\n06-21"), R"('2004\r\n06-21')"},
        {QStringLiteral("20\x1b[31m04"), R"('20\u001b[31m04')"},
        {QStringLiteral("a\tb\x7f"), R"('a\tb\u007f')"},
        {QStringLiteral("a") + QChar(0x2028) + QStringLiteral("b") + QChar(0x85),
         R"('a\u2028b\u0085')"},
        {QStringLiteral("x") + QChar(0x202e) + QStringLiteral("y"), R"('x\u202ey')"},
        {QString::fromUtf8("n\u00f6rth \U0001F315"), "'n\u00f6rth \U0001F315'"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Shown);
        // The date and the number checks word their errors differently, so the value is sent
        // through both.
        for (const char* Option : {"--date", "--offset"}) {
            const TOptions O = Parse({QStringLiteral("selvane"), QStringLiteral("--report"),
                                      QString::fromLatin1(Option), C.Given});
            EXPECT_EQ(O.Action, caError);
            EXPECT_TRUE(O.Message.contains(QString::fromUtf8(C.Shown))) << O.Message.toStdString();
            // Whole code points are tested, not UTF-16 units: the moon of the last row takes two
            // units, and half of such a pair does not count as printable. The loop covers the
            // complete message, not just the echoed value.
            for (const char32_t Ch : O.Message.toUcs4())
                EXPECT_TRUE(QChar::isPrint(Ch)) << "character " << static_cast<unsigned>(Ch)
                                                << " in " << O.Message.toStdString();
        }
    }
    // Because backslashes are not doubled, a typed backslash and "n" look the same as an escaped
    // line break. The result is for reading and cannot be turned back into the input.
    EXPECT_EQ(OneLine(QStringLiteral("C:\\Moon\\x")), QStringLiteral("C:\\Moon\\x"))
        << "a backslash stays as it is";
}

TEST(CommandLine, SettingsFolderIsMadeWithItsParentsAndMustBeAFolder) {
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    // None of the three levels exists yet, and the first has a space in its name.
    const QString Nested = Dir.filePath(QStringLiteral("a b/c/selvane"));
    // An empty string means success; otherwise the returned text is the error.
    EXPECT_EQ(MakeSettingsFolder(Nested), QString());
    EXPECT_TRUE(QFileInfo(Nested).isDir());
    EXPECT_EQ(MakeSettingsFolder(Nested), QString()) << "an existing folder is fine";

    // Opening for writing and closing again leaves an empty plain file that stands where a folder
    // is wanted.
    const QString File = Dir.filePath(QStringLiteral("plain"));
    QFile F(File);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.close();
    EXPECT_TRUE(MakeSettingsFolder(File).contains(QStringLiteral("is not a folder")));
    // Just the presence of an error is required here, not its wording. The text must still keep to
    // one line, as the next check shows.
    EXPECT_FALSE(MakeSettingsFolder(File + QStringLiteral("/below")).isEmpty())
        << "no folder below a file";
    EXPECT_FALSE(MakeSettingsFolder(File + QStringLiteral("/below")).contains(u'\n'));
}

TEST(CommandLine, XdgNamesTheUsersConfigurationFolder) {
#ifdef _WIN32
    // The skip returns at run time, so the rest of this test must still compile on Windows.
    GTEST_SKIP() << "on Windows xdg names the application-data folder, not $XDG_CONFIG_HOME, "
                    "and an absolute path has a drive";
#endif
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    // The environment belongs to the whole process, so the user's value is kept and put back for
    // the tests that follow.
    const QByteArray Old = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", Dir.path().toLocal8Bit());
    // The folder has to be asked for while the variable points at the temporary folder. The result
    // is checked after the old value is back.
    const QString Folder = SettingsFolder(QStringLiteral("xdg"));
    // An unset and an empty variable both read as empty here. Either one ends up unset, which the
    // XDG convention treats like an empty value.
    if (Old.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", Old);
    EXPECT_EQ(Folder, QDir(Dir.path()).filePath(QStringLiteral("selvane")));

    const QString Here = QDir::currentPath();
    // Only the bare word is the keyword. "./xdg" is a path, which gives the user a way to name a
    // real folder called xdg.
    EXPECT_EQ(SettingsFolder(QStringLiteral("./xdg")), QDir(Here).filePath(QStringLiteral("xdg")));
    // A relative folder is resolved against the current directory, and the slash at its end is
    // dropped.
    EXPECT_EQ(SettingsFolder(QStringLiteral("rel/dir/")),
              QDir(Here).filePath(QStringLiteral("rel/dir")));
    EXPECT_EQ(SettingsFolder(QStringLiteral("/abs/x")), QStringLiteral("/abs/x"));
}

TEST(CommandLine, RelaunchPassesTheSameArgumentsWithTheFolderAbsolute) {
    // The folder arrives resolved. RelaunchArguments puts it in place of the relative path the
    // user typed, so the new process finds it whatever directory it starts in.
    const QString Folder = QStringLiteral("/home/u/my settings");
    struct TCase {
        std::initializer_list<const char*> Words;
        // What the restart passes on, without the program's path that Args puts in front.
        QStringList Want;
    };
    // Without the option the folder is added at the end, after toolkit options that are kept as
    // they are. The forms with a space and with "=" both come out as one word, so "my settings"
    // yields a single argument that contains a space. The keyword xdg is kept instead of Folder,
    // so the new process works it out again.
    const TCase Cases[] = {
        {{}, {QStringLiteral("--settings-dir=/home/u/my settings")}},
        {{"-style", "fusion"},
         {QStringLiteral("-style"), QStringLiteral("fusion"),
          QStringLiteral("--settings-dir=/home/u/my settings")}},
        {{"--settings-dir", "my settings"}, {QStringLiteral("--settings-dir=/home/u/my settings")}},
        {{"--settings-dir=./my settings"}, {QStringLiteral("--settings-dir=/home/u/my settings")}},
        {{"--settings-dir=xdg"}, {QStringLiteral("--settings-dir=xdg")}},
        {{"--settings-dir", "xdg"}, {QStringLiteral("--settings-dir=xdg")}},
    };
    for (const TCase& C : Cases) {
        const QStringList A = Args(C.Words);
        SCOPED_TRACE(A.join(u' ').toStdString());
        EXPECT_EQ(RelaunchArguments(A, Folder), C.Want);
    }
}

// The four-hour restart of the real window starts the program with the arguments of its
// start record, each as it stands.
class Restart : public FormTest::TFormTest {};

TEST_F(Restart, PassesTheProgramsArguments) {
    // Spaces and quotation marks would show any quoting, splitting or joining of the arguments on
    // the way to the launch.
    const QStringList Given = {QStringLiteral("--settings-dir=/tmp/a folder/with \"quotes\""),
                               QStringLiteral("-x")};
    // This must come before Start, which builds the form from FormStart.
    FormStart.RestartArguments = Given;
    Start();
    // The timer's handler is called directly instead of waiting for its hour. It runs inside a
    // loop because the handler is meant to end the program: 0 shows that it did so, and 99 would
    // show the loop still running after ten seconds.
    const int Code = RunLoop([this] { Form->TimerstartaomTimer(); }, 10000);
    EXPECT_EQ(Code, 0);
    // No process is started: the fixture's Launch hook records the call. The count is asserted
    // because the next lines read the first entry.
    ASSERT_EQ(Launches.size(), 1u);
    EXPECT_EQ(Launches[0].Program, Form->OwnExecutable());
    EXPECT_EQ(Launches[0].Arguments, Given);
}

#ifdef _WIN32
// On Windows "xdg" names the user's roaming application-data folder, %APPDATA%\Selvane: the
// same before the application's names are set (the command line is read first) and after.
TEST(CommandLine, XdgNamesTheApplicationDataFolderOnWindows) {
    // The variable has backslashes and may end in one. Both are brought to Qt's form with forward
    // slashes before the folder's name is added.
    const QString Expected =
        QDir::cleanPath(QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"))) +
        QStringLiteral("/Selvane");
    // With APPDATA unset the cleaned path is empty and just "/Selvane" remains, which would make
    // the comparison below meaningless.
    ASSERT_NE(Expected, QStringLiteral("/Selvane")) << "APPDATA is not set";
    // Both names are global to the application object, so they are put back at the end for later
    // tests.
    const QString OldName = QCoreApplication::applicationName();
    const QString OldOrganization = QCoreApplication::organizationName();
    const struct {
        const char* Name;
        const char* Organization;
    } Cases[] = {{"", ""}, {"selvane", ""}, {"Selvane", "Someone"}};
    // Qt's standard application folders depend on these two names. Running with none, with the
    // program's own and with a foreign organisation shows that the answer does not follow them.
    for (const auto& Case : Cases) {
        QCoreApplication::setApplicationName(QString::fromLatin1(Case.Name));
        QCoreApplication::setOrganizationName(QString::fromLatin1(Case.Organization));
        // Windows paths ignore case, so a difference in case is no error.
        EXPECT_EQ(SettingsFolder(QStringLiteral("xdg")).toLower(), Expected.toLower())
            << "application " << Case.Name << ", organisation " << Case.Organization;
    }
    QCoreApplication::setApplicationName(OldName);
    QCoreApplication::setOrganizationName(OldOrganization);
}
#endif
