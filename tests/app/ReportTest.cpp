// SPDX-License-Identifier: GPL-3.0-or-later
// The day's report against the real window: the window built offscreen from a settings
// file on a fixed day, and the report of the same settings, day and time of day, must show
// the same texts in every one of the window's labels, the same place and offset, and the
// instants of the phase labels' tooltips.
#include <QApplication>
#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMap>
#include <QRegularExpression>
#include <QTextStream>
#include <QTimeZone>
#include <cmath>
#include <optional>

#include "DarkHours.h"
#include "FormTestSupport.h"
#include "Report.h"

using namespace FormTest;

namespace {

struct TRun {
    int Status;
    QString Out, Err;
};

TRun RunReport(const CommandLine::TOptions& Options, const QString& Folder = QString()) {
    QString Out, Err;
    QTextStream O(&Out), E(&Err);
    const int Status = Report::Run(Options, Folder, O, E);
    O.flush();
    E.flush();
    return {Status, Out, Err};
}

// "Moon Rise:       06:32:14" -> {"Moon Rise:", "06:32:14"}.
QMap<QString, QString> Rows(const QString& Text) {
    QMap<QString, QString> Map;
    for (const QString& Line : Text.split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype Colon = Line.indexOf(u':');
        if (Colon < 0 || Line.startsWith(u' ')) continue;
        Map.insert(Line.left(Colon + 1), Line.mid(Colon + 1).trimmed());
    }
    return Map;
}

// The ISO 8601 texts of a report's JSON: the six times and the phase instants.
QStringList IsoTexts(const QJsonObject& J) {
    QStringList Texts;
    for (const char* Key :
         {"moonRise", "moonTransit", "moonSet", "sunRise", "sunTransit", "sunSet"})
        if (J[QLatin1String(Key)].isString()) Texts << J[QLatin1String(Key)].toString();
    for (const QJsonValue& I : J[QStringLiteral("phaseInstants")].toArray())
        Texts << I[QStringLiteral("time")].toString();
    return Texts;
}

CommandLine::TOptions ReportOptions(bool Json) {
    CommandLine::TOptions Options;
    Options.Action = CommandLine::caReport;
    Options.Json = Json;
    return Options;
}

class ReportWindow : public TFormTest {
protected:
    // The report's rows and JSON against the labels of the window as it stands.
    void ExpectSameAsWindow(const TRun& Plain, const TRun& Json) {
        ASSERT_EQ(Plain.Status, 0) << Plain.Err.toStdString();
        ASSERT_EQ(Json.Status, 0) << Json.Err.toStdString();
        const QMap<QString, QString> R = Rows(Plain.Out);
        const std::pair<const char*, const char*> Pairs[] = {
            {"Moon Rise:", "uppgang"},        {"Moon Transit:", "hogstupp"},
            {"Moon Set:", "nedgang"},         {"Moon Phase:", "ManFasVarde"},
            {"Moon Distance:", "mandistans"}, {"Sun Rise:", "soluppgang"},
            {"Sun Transit:", "solhogstupp"},  {"Sun Set:", "solnedgang"},
            {"New Moon:", "newmoon"},         {"First Quarter:", "firstq"},
            {"Full Moon:", "fullmoon"},       {"Last Quarter:", "lastq"},
        };
        for (const auto& [Caption, Name] : Pairs)
            EXPECT_EQ(R.value(QString::fromLatin1(Caption)), Text(Name)) << Caption;

        QJsonParseError Error{};
        const QJsonObject J = QJsonDocument::fromJson(Json.Out.toUtf8(), &Error).object();
        ASSERT_EQ(Error.error, QJsonParseError::NoError) << Json.Out.toStdString();
        // The place as the calendar holds it (the JSON's longitude east positive).
        EXPECT_EQ(static_cast<float>(J[QStringLiteral("latitude")].toDouble()), Cal()->Latitude());
        EXPECT_EQ(static_cast<float>(-J[QStringLiteral("longitude")].toDouble()),
                  Cal()->Longitude());
        EXPECT_EQ(J[QStringLiteral("offsetHours")].toDouble(), Form->TimeOffset());
        EXPECT_EQ(QString::number(J[QStringLiteral("moonPhasePercent")].toInt()) + u'%',
                  Text("ManFasVarde"));
        EXPECT_EQ(QString::number(J[QStringLiteral("moonDistanceKm")].toInteger()) +
                      QStringLiteral(" km"),
                  Text("mandistans"));
        // A time the window shows is the JSON's, to the second; "-" is null.
        const std::pair<const char*, const char*> Times[] = {
            {"moonRise", "uppgang"},   {"moonTransit", "hogstupp"},   {"moonSet", "nedgang"},
            {"sunRise", "soluppgang"}, {"sunTransit", "solhogstupp"}, {"sunSet", "solnedgang"},
        };
        // Every ISO 8601 time carries a valid offset, ±hh:mm within ±14 h.
        const QRegularExpression IsoOffset(QStringLiteral("[+-](0\\d|1[0-4]):[0-5]\\d$"));
        for (const QString& Iso : IsoTexts(J))
            EXPECT_TRUE(IsoOffset.match(Iso).hasMatch()) << Iso.toStdString();
        for (const auto& [Key, Name] : Times) {
            const QJsonValue V = J[QLatin1String(Key)];
            if (Text(Name) == QStringLiteral("-"))
                EXPECT_TRUE(V.isNull()) << Key;
            else
                EXPECT_EQ(V.toString().mid(11, 8), Text(Name)) << Key;
        }

        // The dark hours: the sun rows' tooltip is the report's row, and each span of the
        // JSON is in it to the minute; no span at all where the tip says there is no night.
        // The tip as the pointer resting on a sun row asks for it.
        QLabel* SunRise = Label("soluppgang");
        AskForTip(SunRise);
        const QString DarkTip = SunRise->toolTip();
        EXPECT_FALSE(DarkTip.isEmpty());
        EXPECT_EQ(R.value(QStringLiteral("Dark Hours:")), DarkTip);
        for (const char* Name : {"Label16", "Label21", "Label18", "solhogstupp", "solnedgang"})
            EXPECT_EQ(Label(Name)->toolTip(), DarkTip) << Name;
        const auto MinuteOf = [](const QJsonValue& V) {
            const QDateTime T = QDateTime::fromString(V.toString(), Qt::ISODate);
            const QDateTime Local = T.toOffsetFromUtc(T.offsetFromUtc());
            return QTime(0, 0)
                .addSecs(
                    static_cast<int>(std::lround(Local.time().msecsSinceStartOfDay() / 60000.0)) *
                    60 % 86400)
                .toString(QStringLiteral("HH:mm"));
        };
        const QJsonArray Night = J[QStringLiteral("astronomicalNight")].toArray();
        const QJsonArray Dark = J[QStringLiteral("darkHours")].toArray();
        EXPECT_EQ(Night.isEmpty(), DarkTip.startsWith(QStringLiteral("No astronomical night")));
        for (const QJsonArray& Spans : {Night, Dark})
            for (const QJsonValue& Span : Spans)
                EXPECT_TRUE(DarkTip.contains(MinuteOf(Span[QStringLiteral("start")]) + u'\u2013' +
                                             MinuteOf(Span[QStringLiteral("end")])))
                    << DarkTip.toStdString();

        // Each instant is a line of its kind's tooltip, at the minute the tip shows.
        const std::pair<const char*, const char*> Kinds[] = {{"newMoon", "newmoon"},
                                                             {"firstQuarter", "firstq"},
                                                             {"fullMoon", "fullmoon"},
                                                             {"lastQuarter", "lastq"}};
        const QJsonArray Instants = J[QStringLiteral("phaseInstants")].toArray();
        EXPECT_GE(Instants.size(), 3);
        for (const auto& [Kind, Name] : Kinds) {
            AskForTip(Label(Name));
            const QString Tip = Label(Name)->toolTip();
            const QStringList Tips = Tip.split(u'\n', Qt::SkipEmptyParts);
            QStringList Minutes;
            for (const QJsonValue& I : Instants) {
                if (I[QStringLiteral("kind")].toString() != QLatin1String(Kind)) continue;
                const QDateTime T =
                    QDateTime::fromString(I[QStringLiteral("time")].toString(), Qt::ISODate);
                ASSERT_TRUE(T.isValid()) << I[QStringLiteral("time")].toString().toStdString();
                const QDateTime Local = T.toOffsetFromUtc(T.offsetFromUtc());
                const QTime Minute = QTime(0, 0).addSecs(
                    static_cast<int>(std::lround(Local.time().msecsSinceStartOfDay() / 60000.0)) *
                    60 % 86400);
                Minutes << Minute.toString(QStringLiteral("HH:mm"));
            }
            ASSERT_EQ(Minutes.size(), Tips.size()) << Kind << ": " << Tip.toStdString();
            for (qsizetype K = 0; K < Tips.size(); ++K)
                EXPECT_TRUE(Tips[K].endsWith(Minutes[K])) << Tips[K].toStdString();
        }
    }
};

struct TWorkedDay {
    const char* Name;
    std::vector<std::string> Lines;  // the settings file, CR LF after each line; empty: none
    int Y, M, D, H, Min;
    const char* Zone = "UTC";                     // the system's time zone
    const char* Text = "";                        // the settings file's bytes, when Lines is empty
    std::optional<double> Offset = std::nullopt;  // the offset the window must take
};

// Rows of tzdata's zone.tab (2025b) for a first start.
const std::string ZoneRows =
    "SE\t+5920+01803\tEurope/Stockholm\n"
    "AU\t-3352+15113\tAustralia/Sydney\tNew South Wales (most areas)\n";

// Places and zones the window is started with, each on a day that shows a rule: the
// summer hour recomputed from the zone, the half hour, the design defaults (the nearest
// entry for the longitude -18), the midnight sun ("-" for sun rise and set), a month with
// two last quarters.
const TWorkedDay WorkedDays[] = {
    {"Stockholm, +1 with summer time, midsummer",
     {"30", "199", "2", "13", "1", "0", "0", "33", "05", "1", "0", "0"},
     2004,
     6,
     21,
     14,
     30},
    {"Newfoundland-like -3.5 (zone -4 and the half hour), south and east",
     {"123", "181", "-4", "8", "0", "0", "0.5", "45", "99", "1", "0", "0"},
     2000,
     1,
     21,
     3,
     5},
    {"no settings file in UTC: Greenwich at 0", {}, 2026, 12, 21, 5, 22},
    {"no settings file in Stockholm in June: its place, +1 with summer time",
     {},
     2004,
     6,
     21,
     14,
     30,
     "Europe/Stockholm"},
    {"no settings file in Sydney in January: 33°S.87 151°E.22, +10 with summer time",
     {},
     2021,
     1,
     10,
     9,
     0,
     "Australia/Sydney"},
    {"no settings file, a zone without a row: Greenwich at +5:30",
     {},
     2021,
     1,
     10,
     9,
     0,
     "Asia/Kolkata"},
    {"the hundredths past their lists: line 7 \"150\" is 99 (59.991°), line 8 \"-3\" is 0",
     {"30", "199", "2", "13", "1", "0", "0", "150", "-3", "1", "0", "0"},
     2004,
     6,
     21,
     14,
     30},
    {"five lines with summer time: the missing half-hour line is \"0\", so zone +2 and 1 h",
     {},
     2004,
     6,
     21,
     14,
     30,
     "UTC",
     "45\r\n200\r\n3\r\n14\r\n1",
     3.0},
    {"line 2 \"1000\": the offset of the zone row, +2",
     {"30", "199", "1000", "14", "0", "0", "0", "33", "05", "1", "0", "0"},
     2004,
     6,
     21,
     14,
     30,
     "UTC",
     "",
     2.0},
    {"\"+59\" on every line: the nearest entries and zone row, +12",
     std::vector<std::string>(12, "+59"), 2004, 6, 21, 14, 30, "UTC", "", 12.0},
    {"2147483647 on lines 2 and 4: no overflow, the zone row's -3",
     {"30", "199", "2147483647", "9", "2147483647", "0", "0", "33", "05", "1", "0", "0"},
     2004,
     6,
     21,
     14,
     30,
     "UTC",
     "",
     -3.0},
    {"Longyearbyen 78N 15E, +2, the midnight sun",
     {"11", "196", "2", "14", "0", "0", "0", "22", "63", "1", "0", "0"},
     2010,
     6,
     10,
     23,
     59},
    {"Cape Town, zone +2 stored as line 2, December",
     {"123", "199", "2", "14", "0", "1", "0", "92", "42", "1", "0", "0"},
     2015,
     12,
     31,
     0,
     0},
};

}  // namespace

TEST_F(ReportWindow, WorkedDaysShowWhatTheWindowShows) {
    WriteZoneTab(ZoneRows);
    for (const TWorkedDay& W : WorkedDays) {
        SCOPED_TRACE(W.Name);
        QFile::remove(QDir(Dir.path()).filePath(QStringLiteral("svpref.ini")));
        if (!W.Lines.empty()) WriteSettings(W.Lines);
        if (*W.Text) WriteSettingsText(W.Text);
        ZoneId = W.Zone;
        Start(At(W.Y, W.M, W.D, W.H, W.Min));
        if (W.Offset) {
            EXPECT_EQ(Form->TimeOffset(), *W.Offset);
        }
        // The clock stays where the window was started: the report takes the same time of
        // day.
        ExpectSameAsWindow(RunReport(ReportOptions(false)), RunReport(ReportOptions(true)));
        Form.reset();
    }
}

// A day given by --date is taken at its local noon, whatever the clock says, so that its
// report does not change with the time it runs: the window started at noon of that day
// shows the same. The place and offset given on the command line are those the window gets
// from the same settings.
TEST_F(ReportWindow, DateAndPlaceOptionsGiveTheSameFigures) {
    WriteSettings({"30", "199", "2", "13", "1", "0", "0", "33", "05", "1", "0", "0"});
    Start(At(2004, 6, 21, 12, 0));
    CommandLine::TOptions Options = ReportOptions(false);
    Options.Date = QDate(2004, 6, 21);
    Options.Latitude = 59.331;
    Options.Longitude = 18.051;  // east positive: 18°E.05
    Options.Offset = 2;
    // The clock on another day at another time of day, the settings file gone: the options
    // alone give the day, the place and the offset.
    QFile::remove(QDir(Dir.path()).filePath(QStringLiteral("svpref.ini")));
    LocalClock::SetClock([] { return At(1999, 3, 3, 17, 45); });
    const TRun Plain = RunReport(Options);
    Options.Json = true;
    const TRun Json = RunReport(Options);
    EXPECT_TRUE(Plain.Err.isEmpty()) << "no settings file is read: " << Plain.Err.toStdString();
    ExpectSameAsWindow(Plain, Json);
}

// No file is a first start: the note says where the place and offset come from. A file
// that cannot be read leaves the design defaults, as in the window. Neither run makes or
// writes anything.
TEST_F(ReportWindow, MissingSettingsSayWhyAndTouchNothing) {
    LocalClock::SetClock([] { return At(2000, 1, 1); });
    const QString Missing = QDir(Dir.path()).filePath(QStringLiteral("no such folder"));
    const TRun R = RunReport(ReportOptions(false), Missing);
    EXPECT_EQ(R.Status, 0);
    EXPECT_EQ(R.Err, QStringLiteral("selvane: no ") + Missing +
                         QStringLiteral("/svpref.ini; the place and offset of the system's "
                                        "time zone are used\n"));
    EXPECT_TRUE(R.Out.contains(QStringLiteral("51.481°N  0.001°E"))) << R.Out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Missing)) << "a report makes no folder";
    EXPECT_TRUE(QDir(Dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());

    ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("svpref.ini")));
    const TRun U = RunReport(ReportOptions(false));
    EXPECT_EQ(U.Status, 0);
    EXPECT_EQ(U.Err, QStringLiteral("selvane: cannot read svpref.ini; the design defaults are "
                                    "used\n"));
    EXPECT_TRUE(U.Out.contains(QStringLiteral("30.001°N  180.001°W"))) << U.Out.toStdString();
}

// The keys and the ISO form of the JSON: 21 June 2004 at 59.33 N 18.07 E in UTC; the sun
// rise and the full-moon day are this code's output, pinned on purpose.
TEST(Report, JsonKeysAndIsoTimes) {
    LocalClock::SetClock([] { return DateUtils::EncodeDate(2004, 6, 21) + 0.5; });
    CommandLine::TOptions Options;
    Options.Action = CommandLine::caReport;
    Options.Json = true;
    Options.Latitude = 59.33;
    Options.Longitude = 18.07;
    Options.Offset = 0;
    QString Out, Err;
    QTextStream O(&Out), E(&Err);
    ASSERT_EQ(Report::Run(Options, QString(), O, E), 0);
    O.flush();
    LocalClock::SetClock({});
    const QJsonObject J = QJsonDocument::fromJson(Out.toUtf8()).object();
    const QStringList Keys = {
        "date",           "latitude", "longitude",   "offsetHours",   "moonPhasePercent",
        "moonDistanceKm", "moonRise", "moonTransit", "moonSet",       "sunRise",
        "sunTransit",     "sunSet",   "phaseDays",   "phaseInstants", "astronomicalNight",
        "darkHours"};
    QStringList Got = J.keys();
    QStringList Want = Keys;
    Got.sort();
    Want.sort();
    EXPECT_EQ(Got, Want);
    EXPECT_EQ(J["date"].toString(), QStringLiteral("2004-06-21"));
    EXPECT_EQ(J["sunRise"].toString(), QStringLiteral("2004-06-21T01:30:47+00:00"));
    EXPECT_EQ(J["phaseDays"]["fullMoon"].toArray().first().toInt(), 2);
}

// The dark hours as JSON intervals: the night after 21 December 2026 at Madrid (40.4 N
// 3.7 W, +1), the model's spans to the second, as ISO times with the offset.
TEST(Report, DarkHoursAsIsoIntervals) {
    CommandLine::TOptions Options;
    Options.Action = CommandLine::caReport;
    Options.Json = true;
    Options.Date = QDate(2026, 12, 21);
    Options.Latitude = 40.4;
    Options.Longitude = -3.7;
    Options.Offset = 1;
    QString Out, Err;
    QTextStream O(&Out), E(&Err);
    ASSERT_EQ(Report::Run(Options, QString(), O, E), 0);
    O.flush();
    const QJsonObject J = QJsonDocument::fromJson(Out.toUtf8()).object();
    DayModel::TEventCache Cache;
    const DayModel::TDarkHours Model = DayModel::DarkHours(
        DateUtils::EncodeDate(2026, 12, 21) + 0.5, {40.4f, 3.7f}, DayModel::TUtcOffset{1}, Cache);
    const std::pair<const char*, const std::vector<DayModel::TSpan>*> Lists[] = {
        {"astronomicalNight", &Model.Night}, {"darkHours", &Model.Dark}};
    const QDateTime Epoch(QDate(1899, 12, 30), QTime(0, 0), QTimeZone(3600));
    for (const auto& [Key, Spans] : Lists) {
        const QJsonArray A = J[QLatin1String(Key)].toArray();
        ASSERT_EQ(static_cast<std::size_t>(A.size()), Spans->size()) << Key;
        for (qsizetype K = 0; K < A.size(); ++K) {
            const DayModel::TSpan& S = (*Spans)[static_cast<std::size_t>(K)];
            for (const auto& [Field, Local] :
                 {std::pair{"start", S.Start}, std::pair{"end", S.End}}) {
                const QString Text = A[K][QLatin1String(Field)].toString();
                EXPECT_TRUE(Text.endsWith(QStringLiteral("+01:00"))) << Text.toStdString();
                const QDateTime T = QDateTime::fromString(Text, Qt::ISODate);
                ASSERT_TRUE(T.isValid()) << Text.toStdString();
                EXPECT_NEAR(static_cast<double>(Epoch.secsTo(T)), Local * 86400.0, 1.0) << Key;
            }
        }
    }
    ASSERT_EQ(Model.Night.size(), 1u);
    EXPECT_TRUE(
        J["astronomicalNight"][0]["start"].toString().startsWith(QStringLiteral("2026-12-21T19:")));
    EXPECT_TRUE(
        J["astronomicalNight"][0]["end"].toString().startsWith(QStringLiteral("2026-12-22T06:")));
}
