// The day's report against the real window: the window built offscreen from a settings
// file on a fixed day, and the report of the same settings, day and time of day, must show
// the same texts in every one of the window's labels, the same place and offset, and the
// instants of the phase labels' tooltips.
#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMap>
#include <QTextStream>
#include <cmath>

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
        for (const auto& [Key, Name] : Times) {
            const QJsonValue V = J[QLatin1String(Key)];
            if (Text(Name) == QStringLiteral("-"))
                EXPECT_TRUE(V.isNull()) << Key;
            else
                EXPECT_EQ(V.toString().mid(11, 8), Text(Name)) << Key;
        }

        // Each instant is a line of its kind's tooltip, at the minute the tip shows.
        const std::pair<const char*, const char*> Kinds[] = {{"newMoon", "newmoon"},
                                                             {"firstQuarter", "firstq"},
                                                             {"fullMoon", "fullmoon"},
                                                             {"lastQuarter", "lastq"}};
        const QJsonArray Instants = J[QStringLiteral("phaseInstants")].toArray();
        EXPECT_GE(Instants.size(), 3);
        for (const auto& [Kind, Name] : Kinds) {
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
    std::vector<std::string> Lines;  // the settings file; empty: none
    int Y, M, D, H, Min;
};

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
    {"no settings file: the design defaults", {}, 2026, 12, 21, 5, 22},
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
    for (const TWorkedDay& W : WorkedDays) {
        SCOPED_TRACE(W.Name);
        QFile::remove(QDir(Dir.path()).filePath(QStringLiteral("svpref.ini")));
        if (!W.Lines.empty()) WriteSettings(W.Lines);
        Start(At(W.Y, W.M, W.D, W.H, W.Min));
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
    DateUtils::SetClock([] { return At(1999, 3, 3, 17, 45); });
    const TRun Plain = RunReport(Options);
    Options.Json = true;
    const TRun Json = RunReport(Options);
    EXPECT_TRUE(Plain.Err.isEmpty()) << "no settings file is read: " << Plain.Err.toStdString();
    ExpectSameAsWindow(Plain, Json);
}

TEST_F(ReportWindow, MissingSettingsSayWhyAndTouchNothing) {
    DateUtils::SetClock([] { return At(2000, 1, 1); });
    const QString Missing = QDir(Dir.path()).filePath(QStringLiteral("no such folder"));
    const TRun R = RunReport(ReportOptions(false), Missing);
    EXPECT_EQ(R.Status, 0);
    EXPECT_TRUE(R.Err.contains(QStringLiteral("the design defaults are used")));
    EXPECT_FALSE(QFileInfo::exists(Missing)) << "a report makes no folder";
    EXPECT_TRUE(QDir(Dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// The keys and the ISO form of the JSON: 21 June 2004 at 59.33 N 18.07 E in UTC; the sun
// rise and the full-moon day are this code's output, pinned on purpose.
TEST(Report, JsonKeysAndIsoTimes) {
    DateUtils::SetClock([] { return DateUtils::EncodeDate(2004, 6, 21) + 0.5; });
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
    DateUtils::SetClock({});
    const QJsonObject J = QJsonDocument::fromJson(Out.toUtf8()).object();
    const QStringList Keys = {
        "date",           "latitude", "longitude",   "offsetHours",  "moonPhasePercent",
        "moonDistanceKm", "moonRise", "moonTransit", "moonSet",      "sunRise",
        "sunTransit",     "sunSet",   "phaseDays",   "phaseInstants"};
    QStringList Got = J.keys();
    QStringList Want = Keys;
    Got.sort();
    Want.sort();
    EXPECT_EQ(Got, Want);
    EXPECT_EQ(J["date"].toString(), QStringLiteral("2004-06-21"));
    EXPECT_EQ(J["sunRise"].toString(), QStringLiteral("2004-06-21T01:30:47+00:00"));
    EXPECT_EQ(J["phaseDays"]["fullMoon"].toArray().first().toInt(), 2);
}
