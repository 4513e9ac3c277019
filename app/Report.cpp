// SPDX-License-Identifier: GPL-3.0-or-later
#include "Report.h"

#include <QDate>
#include <QStringList>
#include <charconv>
#include <cmath>
#include <exception>

#include "FigureText.h"
#include "SettingsPlace.h"
#include "StartSettings.h"
#include "TimeText.h"

namespace Report {

namespace {

// The shortest decimal text that reads back as this float.
QString FloatText(float Value) {
    // to_chars ignores the locale, so the decimal sign is a point, as JSON demands. It writes no
    // terminating zero; the length comes from End.
    char Buffer[32];
    const auto [End, Error] = std::to_chars(Buffer, Buffer + sizeof Buffer, Value);
    if (Error != std::errc()) return QStringLiteral("0");
    return QString::fromLatin1(Buffer, static_cast<qsizetype>(End - Buffer));
}

// Kept apart from FloatText because a float widened to double shows its rounding: 52.1F would come
// out as 52.0999984 and more digits instead of 52.1.
QString DoubleText(double Value) {
    char Buffer[32];
    const auto [End, Error] = std::to_chars(Buffer, Buffer + sizeof Buffer, Value);
    if (Error != std::errc()) return QStringLiteral("0");
    return QString::fromLatin1(Buffer, static_cast<qsizetype>(End - Buffer));
}

// "+02:00", "-05:30".
QString OffsetText(const DayModel::TUtcOffset& Offset) {
    // Whole minutes first, then the sign from the total: -0.5 hours is -30 minutes and gives
    // "-00:30", where the hour part alone, 0, would have lost the minus.
    const long Minutes = std::lround(Offset.Hours * 60);
    const long Magnitude = std::labs(Minutes);
    return QStringLiteral("%1%2:%3")
        .arg(Minutes < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(Magnitude / 60, 2, 10, QLatin1Char('0'))
        .arg(Magnitude % 60, 2, 10, QLatin1Char('0'));
}

// "2004-06-21 01:30:48" of a local date-time, to the second as the window's times.
bool DecodeLocal(TDateTime Value, QDate& Date, int& H, int& M, int& S) {
    std::uint16_t Y = 0, Mo = 0, D = 0, Hh = 0, Mi = 0, Se = 0, Ms = 0;
    // On failure the caller's variables are left as they were, so the result must be checked
    // before they are used.
    if (!DateUtils::TryDecodeDate(Value, Y, Mo, D)) return false;
    DateUtils::DecodeTime(Value, Hh, Mi, Se, Ms);
    Date = QDate(Y, Mo, D);
    H = Hh;
    M = Mi;
    S = Se;
    return true;
}

// ISO 8601 with the offset: "2004-06-21T01:30:48+02:00".
QString IsoText(TDateTime Local, const DayModel::TUtcOffset& Offset) {
    QDate Date;
    int H = 0, M = 0, S = 0;
    // Local already includes the offset, which is merely appended, never added. A date that cannot
    // be decoded gives an empty text.
    if (!DecodeLocal(Local, Date, H, M, S)) return {};
    return QStringLiteral("%1T%2:%3:%4%5")
        .arg(Date.toString(QStringLiteral("yyyy-MM-dd")))
        .arg(H, 2, 10, QLatin1Char('0'))
        .arg(M, 2, 10, QLatin1Char('0'))
        .arg(S, 2, 10, QLatin1Char('0'))
        .arg(OffsetText(Offset));
}

// Fixed keys for programs that read the JSON, apart from the names PhaseKindName gives people.
// They must match the keys Json uses for the phase days.
const char* KindKey(TPhaseKind Kind) {
    switch (Kind) {
        case pkNewMoon:
            return "newMoon";
        case pkFirstQuarter:
            return "firstQuarter";
        case pkFullMoon:
            return "fullMoon";
        case pkLastQuarter:
            return "lastQuarter";
    }
    return "";
}

// The phase days of a label ("1, 30") as numbers.
QStringList LabelDays(const std::string& Label) {
    // An empty label gives an empty list, which Json writes as []. The parts go out unquoted as
    // JSON numbers, so a label may hold nothing but numbers and commas.
    QStringList Days;
    for (const QString& Part :
         QString::fromStdString(Label).split(QLatin1Char(','), Qt::SkipEmptyParts))
        Days << Part.trimmed();
    return Days;
}

QString JsonString(const QString& Text) {
    QString Result = QStringLiteral("\"");
    for (const QChar C : Text) {
        if (C == u'"' || C == u'\\')
            Result += QLatin1Char('\\') + C;
        else if (C.unicode() < 0x20)
            Result += QStringLiteral("\\u%1").arg(C.unicode(), 4, 16, QLatin1Char('0'));
        else
            Result += C;
    }
    return Result + QLatin1Char('"');
}

QString PlaceText(const TPlace& Where) {
    // Longitude counts west as positive, so the sign is turned for the letter: 5.2 becomes -5.2
    // and reads "5.2°W". Zero reads as north and east.
    const float East = -Where.Longitude;
    return FloatText(std::fabs(Where.Latitude)) +
           (Where.Latitude < 0 ? QStringLiteral("°S  ") : QStringLiteral("°N  ")) +
           FloatText(std::fabs(East)) + (East < 0 ? QStringLiteral("°W") : QStringLiteral("°E"));
}

}  // namespace

TPlace PlaceOfSettings(const TSettings& Settings) {
    const SettingsPlace::TListEntries Entries = SettingsPlace::EntriesOf(Settings);
    return {SettingsPlace::LatitudeOf(Entries), SettingsPlace::LongitudeOf(Entries)};
}

double OffsetOfSettings(const TSettings& Settings) { return SettingsPlace::StartOffset(Settings); }

// Run goes on with Settings whatever the result, which serves to choose the note to the user.
TLoadResult LoadSettings(TSettings& Settings, const QString& Folder) {
    return StartSettings::Load(Settings, StartSettings::FilePath(Folder));
}

namespace {

// The captions as the window writes them, each row's value aligned.
constexpr const char* EventCaptions[DayModel::EventCount] = {
    "Moon Rise:", "Moon Transit:", "Moon Set:", "Sun Rise:", "Sun Transit:", "Sun Set:"};
// Indexed by the event's number like the captions, so both tables must keep the order of the ev
// constants.
constexpr const char* EventKeys[DayModel::EventCount] = {"moonRise", "moonTransit", "moonSet",
                                                         "sunRise",  "sunTransit",  "sunSet"};

}  // namespace

QString PlainText(const DayModel::TDayFigures& Day) {
    QStringList Lines;
    const auto Row = [&Lines](const QString& Caption, const QString& Value) {
        // Pads to 17 columns: "First Quarter:" has 14 characters and gets three spaces. A longer
        // caption is not cut but pushes its value to the right.
        Lines << Caption.leftJustified(17) + Value;
    };
    const auto EventRow = [&](int E) {
        Row(QLatin1String(EventCaptions[E]), EventText(Day.Events[static_cast<std::size_t>(E)]));
    };
    Row(QStringLiteral("Date:"),
        QDate(Day.Year, Day.Month, Day.Day).toString(QStringLiteral("yyyy-MM-dd")));
    Row(QStringLiteral("Place:"), PlaceText(Day.Place));
    Row(QStringLiteral("Time Offset:"), OffsetText(Day.Offset));
    // Relies on the three Moon events having consecutive numbers, as the later loop does for the
    // Sun's.
    for (int E = DayModel::evMoonRise; E <= DayModel::evMoonSet; ++E) EventRow(E);
    Row(QStringLiteral("Moon Phase:"), PercentText(Day.PercentLit));
    Row(QStringLiteral("Moon Distance:"), DistanceText(Day.DistanceKm));
    for (int E = DayModel::evSunRise; E <= DayModel::evSunSet; ++E) EventRow(E);
    Row(QStringLiteral("New Moon:"), QString::fromStdString(Day.Phases.NewMoon));
    Row(QStringLiteral("First Quarter:"), QString::fromStdString(Day.Phases.FirstQuarter));
    Row(QStringLiteral("Full Moon:"), QString::fromStdString(Day.Phases.FullMoon));
    Row(QStringLiteral("Last Quarter:"), QString::fromStdString(Day.Phases.LastQuarter));
    Lines << QStringLiteral("True phases:");
    for (const DayModel::TLocalInstant& Instant : Day.Instants) {
        QDate Date;
        int H = 0, M = 0, S = 0;
        // An instant whose date cannot be decoded gets no row.
        if (!DecodeLocal(Instant.Local, Date, H, M, S)) continue;
        Row(QStringLiteral("  ") + QLatin1String(DayModel::PhaseKindName(Instant.Kind)) +
                QLatin1Char(':'),
            Date.toString(QStringLiteral("yyyy-MM-dd ")) + TimeText(Instant.Local));
    }
    return Lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString Json(const DayModel::TDayFigures& Day) {
    QStringList Fields;
    // Value goes in as it stands, so it must be JSON already: text has to pass through JsonString
    // first. Filling both places in one call keeps a % in Value from being taken for a marker.
    const auto Field = [&Fields](const char* Key, const QString& Value) {
        Fields << QStringLiteral("  \"%1\": %2").arg(QLatin1String(Key), Value);
    };
    // A missing figure is written as null, so that its key is present in every report.
    const auto Number = [](const std::optional<long long>& V) {
        return V ? QString::number(*V) : QStringLiteral("null");
    };
    Field("date",
          JsonString(QDate(Day.Year, Day.Month, Day.Day).toString(QStringLiteral("yyyy-MM-dd"))));
    Field("latitude", FloatText(Day.Place.Latitude));
    // Turned to east positive, the opposite of TPlace.
    Field("longitude", FloatText(-Day.Place.Longitude));
    Field("offsetHours", DoubleText(Day.Offset.Hours));
    Field("moonPhasePercent", Number(Day.PercentLit));
    Field("moonDistanceKm", Number(Day.DistanceKm));
    for (int E = 0; E < DayModel::EventCount; ++E) {
        const auto& Local = Day.Events[static_cast<std::size_t>(E)];
        Field(EventKeys[E],
              Local ? JsonString(IsoText(*Local, Day.Offset)) : QStringLiteral("null"));
    }
    // Points into Day's labels without copying them; Day outlives the table.
    const std::pair<const char*, const std::string*> Labels[] = {
        {"newMoon", &Day.Phases.NewMoon},
        {"firstQuarter", &Day.Phases.FirstQuarter},
        {"fullMoon", &Day.Phases.FullMoon},
        {"lastQuarter", &Day.Phases.LastQuarter},
    };
    // A label "1, 30" under newMoon becomes "newMoon": [1, 30].
    QStringList PhaseDays;
    for (const auto& [Key, Label] : Labels)
        PhaseDays << QStringLiteral("\"%1\": [%2]")
                         .arg(QLatin1String(Key), LabelDays(*Label).join(QStringLiteral(", ")));
    Field("phaseDays",
          QStringLiteral("{") + PhaseDays.join(QStringLiteral(", ")) + QLatin1Char('}'));
    QStringList Instants;
    for (const DayModel::TLocalInstant& Instant : Day.Instants)
        Instants << QStringLiteral("    {\"kind\": \"%1\", \"time\": %2}")
                        .arg(QLatin1String(KindKey(Instant.Kind)),
                             JsonString(IsoText(Instant.Local, Day.Offset)));
    // The empty case apart, as the line breaks around the entries would otherwise enclose nothing.
    Field("phaseInstants", Instants.isEmpty()
                               ? QStringLiteral("[]")
                               : QStringLiteral("[\n") + Instants.join(QStringLiteral(",\n")) +
                                     QStringLiteral("\n  ]"));
    // Joining puts commas between fields and none after the last, which JSON would reject.
    return QStringLiteral("{\n") + Fields.join(QStringLiteral(",\n")) + QStringLiteral("\n}\n");
}

int Run(const CommandLine::TOptions& Options, const QString& SettingsFolder, QTextStream& Out,
        QTextStream& Err) {
    try {
        // A latitude or longitude alone does not count: the whole place then comes from the
        // settings.
        const bool HasPlace = Options.Latitude && Options.Longitude;
        TPlace Where;
        double Offset = 0;
        // With place and offset both given, no settings are loaded and no note about their file
        // appears.
        if (!HasPlace || !Options.Offset) {
            TSettings Settings;
            const TLoadResult Loaded = LoadSettings(Settings, SettingsFolder);
            const QString Path = StartSettings::FilePath(SettingsFolder);
            // Notes go to Err so that Out holds nothing but the report, and neither of them
            // changes the exit status.
            if (Loaded == lrNoFile)
                Err << "selvane: no " << Path
                    << "; the place and offset of the system's time zone are used\n";
            else if (Loaded == lrUnreadable)
                Err << "selvane: cannot read " << Path << "; the design defaults are used\n";
            Where = PlaceOfSettings(Settings);
            Offset = OffsetOfSettings(Settings);
        }
        if (HasPlace) {
            // West positive in the calendar, as the library counts longitude.
            Where.Latitude = static_cast<float>(*Options.Latitude);
            Where.Longitude = static_cast<float>(-*Options.Longitude);
        }
        // After the settings, so that an offset given as an option replaces theirs; 0 is a valid
        // choice, as the test is for presence.
        if (Options.Offset) Offset = *Options.Offset;

        // Today at the present time of day, as the window's calendar holds it; a date asked
        // for at its local noon, so that its report does not depend on when it runs.
        TDateTime Instant = DateUtils::Now();
        if (Options.Date)
            Instant = DateUtils::EncodeDate(Options.Date->year(), Options.Date->month(),
                                            Options.Date->day()) +
                      0.5;
        DayModel::TDayCaches Caches;
        const DayModel::TDayFigures Day =
            DayModel::Figures(Instant, Where, DayModel::TUtcOffset{Offset}, {}, Caches);
        // The text is built whole before it is written, so an exception while computing leaves no
        // partial report on Out.
        Out << (Options.Json ? Json(Day) : PlainText(Day));
        Out.flush();
        return 0;
    } catch (const std::exception& Error) {
        // Exceptions from the settings or the calculation end here as one message and status 1,
        // instead of leaving the program.
        Err << "selvane: " << Error.what() << '\n';
        return 1;
    }
}

}  // namespace Report
