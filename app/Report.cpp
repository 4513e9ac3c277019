#include "Report.h"

#include <QDate>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>

#include "DayAstro.h"
#include "LocalClock.h"
#include "MyMath.h"
#include "Place.h"
#include "TimeText.h"

namespace Report {

namespace {

// Value rounded to the nearest integer, a half to the even neighbour, as the window's
// percent and distance labels write it; none where they read "-".
std::optional<long long> Rounded(long double Value) {
    const long double R = MyMath::Round(Value);
    if (!std::isfinite(R) || std::fabs(R) > 9.0e18L) return std::nullopt;
    return static_cast<long long>(R);
}

QString RoundedText(const std::optional<long long>& Value) {
    return Value ? QString::number(*Value) : QStringLiteral("-");
}

// The shortest decimal text that reads back as this float.
QString FloatText(float Value) {
    char Buffer[32];
    const auto [End, Error] = std::to_chars(Buffer, Buffer + sizeof Buffer, Value);
    if (Error != std::errc()) return QStringLiteral("0");
    return QString::fromLatin1(Buffer, static_cast<qsizetype>(End - Buffer));
}

QString DoubleText(double Value) {
    char Buffer[32];
    const auto [End, Error] = std::to_chars(Buffer, Buffer + sizeof Buffer, Value);
    if (Error != std::errc()) return QStringLiteral("0");
    return QString::fromLatin1(Buffer, static_cast<qsizetype>(End - Buffer));
}

// "+02:00", "-05:30".
QString OffsetText(double Hours) {
    const long Minutes = std::lround(Hours * 60);
    const long Magnitude = std::labs(Minutes);
    return QStringLiteral("%1%2:%3")
        .arg(Minutes < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(Magnitude / 60, 2, 10, QLatin1Char('0'))
        .arg(Magnitude % 60, 2, 10, QLatin1Char('0'));
}

// "2004-06-21 01:30:48" of a local date-time, to the second as the window's times.
bool DecodeLocal(TDateTime Value, QDate& Date, int& H, int& M, int& S) {
    std::uint16_t Y = 0, Mo = 0, D = 0, Hh = 0, Mi = 0, Se = 0, Ms = 0;
    if (!DateUtils::TryDecodeDate(Value, Y, Mo, D)) return false;
    DateUtils::DecodeTime(Value, Hh, Mi, Se, Ms);
    Date = QDate(Y, Mo, D);
    H = Hh;
    M = Mi;
    S = Se;
    return true;
}

// ISO 8601 with the offset: "2004-06-21T01:30:48+02:00".
QString IsoText(TDateTime Local, double Offset) {
    QDate Date;
    int H = 0, M = 0, S = 0;
    if (!DecodeLocal(Local, Date, H, M, S)) return {};
    return QStringLiteral("%1T%2:%3:%4%5")
        .arg(Date.toString(QStringLiteral("yyyy-MM-dd")))
        .arg(H, 2, 10, QLatin1Char('0'))
        .arg(M, 2, 10, QLatin1Char('0'))
        .arg(S, 2, 10, QLatin1Char('0'))
        .arg(OffsetText(Offset));
}

const char* KindName(TPhaseKind Kind) {
    switch (Kind) {
        case pkNewMoon:
            return "New moon";
        case pkFirstQuarter:
            return "First quarter";
        case pkFullMoon:
            return "Full moon";
        case pkLastQuarter:
            return "Last quarter";
    }
    return "";
}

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

void StepMonth(int& Year, int& Month, int Delta) {
    Month += Delta;
    if (Month < 1) {
        Month = 12;
        --Year;
    } else if (Month > 12) {
        Month = 1;
        ++Year;
    }
}

// The instants of the tooltips of a month: those of the month before, the month and the
// month after whose local time, rounded to the minute as the tips show it, falls in the
// month; none for a month whose neighbours lie outside the library's years.
std::vector<TPhaseInstant> MonthInstants(int Year, int Month, double Offset) {
    std::vector<TPhaseInstant> All;
    try {
        int Y = Year, M = Month;
        StepMonth(Y, M, -1);
        for (int K = 0; K < 3; ++K, StepMonth(Y, M, +1)) {
            const std::vector<TPhaseInstant> Found = TimeFunc::MoonPhaseInstants(Y, M);
            All.insert(All.end(), Found.begin(), Found.end());
        }
    } catch (const std::exception&) {
        return {};
    }
    std::vector<TPhaseInstant> Kept;
    for (const TPhaseInstant& Instant : All) {
        const TDateTime Local = std::round((Instant.Instant + Offset / 24.0) * 1440.0) / 1440.0;
        std::uint16_t Y = 0, M = 0, D = 0;
        if (DateUtils::TryDecodeDate(Local, Y, M, D) && Y == Year && M == Month)
            Kept.push_back(Instant);
    }
    return Kept;
}

// The phase days of a label ("1, 30") as numbers.
QStringList LabelDays(const std::string& Label) {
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

QString PlaceText(const TPlace& Place) {
    const float East = -Place.Longitude;
    return FloatText(std::fabs(Place.Latitude)) +
           (Place.Latitude < 0 ? QStringLiteral("°S  ") : QStringLiteral("°N  ")) +
           FloatText(std::fabs(East)) + (East < 0 ? QStringLiteral("°W") : QStringLiteral("°E"));
}

}  // namespace

TPlace PlaceOfSettings(const TSettings& Settings) {
    // An index that names no entry takes the nearest one, as the window's lists do.
    const int LatIndex = std::clamp(Settings.IntLine(0), 0, Place::LatitudeEntries - 1);
    const int LongIndex = std::clamp(Settings.IntLine(1), 0, Place::LongitudeEntries - 1);
    const int LatHundredths = std::clamp(Settings.IntLine(7), 0, Place::HundredthEntries - 1);
    const int LongHundredths = std::clamp(Settings.IntLine(8), 0, Place::HundredthEntries - 1);
    return {Place::LatitudeOf(LatIndex, LatHundredths),
            Place::LongitudeOf(LongIndex, LongHundredths)};
}

double OffsetOfSettings(const TSettings& Settings) {
    // Provisional; then each box that start-up checks runs the recomputation, which reads
    // the zone from the list (the nearest entry for an index that names none).
    double Offset = Settings.IntLine(2) + Settings.IntLine(4);
    if (Settings.Line(4) == "1" || Settings.Line(6) == "0.5")
        Offset = Place::ZoneOffset(std::clamp(Settings.IntLine(3), 0, Place::ZoneEntries - 1),
                                   Settings.IntLine(4), Settings.Line(6) != "0");
    return Offset;
}

bool LoadSettings(TSettings& Settings, const QString& Folder) {
    const QString Path = Folder.isEmpty() ? QString::fromLatin1(TSettings::FileName)
                                          : Folder + QLatin1Char('/') + TSettings::FileName;
    if (!Settings.LoadFrom(QFile::encodeName(Path).toStdString())) return false;
    // Lines missing at the end take their design defaults, as the window fills them.
    Settings.FillMissingLines();
    return true;
}

TDay Compute(TDateTime Instant, const TPlace& Place, double Offset) {
    TDay R;
    R.Instant = Instant;
    R.Place = Place;
    R.Offset = Offset;
    std::uint16_t Y = 0, M = 0, D = 0;
    DateUtils::DecodeDate(Instant, Y, M, D);
    R.Year = Y;
    R.Month = M;
    R.Day = D;

    // What the calendar's UpdateCalendar computes with the window's TimeOffset.
    DayAstro::TDayAstroCache Astro;
    const long double t = DayAstro::OffsetDays(Offset);
    const DayAstro::TMoonData Moon =
        Astro.MoonWithoutTrend(Instant, Place.Latitude, Place.Longitude, t);
    const DayAstro::TSunData Sun = Astro.Sun(Instant, Place.Latitude, Place.Longitude, t);

    R.PercentValue = Rounded(Moon.Illumination * 100);
    R.DistanceValue = Rounded(Moon.Distance);
    R.Percent = RoundedText(R.PercentValue) + u'%';
    R.Distance = RoundedText(R.DistanceValue) + QStringLiteral(" km");

    const std::array<TDateTime, EventCount> Values = {Moon.Rise, Moon.Transit, Moon.Set,
                                                      Sun.Rise,  Sun.Transit,  Sun.Set};
    for (int E = 0; E < EventCount; ++E) {
        R.Times[static_cast<std::size_t>(E)] = TimeText(Values[static_cast<std::size_t>(E)]);
        if (std::isfinite(Values[static_cast<std::size_t>(E)]))
            R.TimeValues[static_cast<std::size_t>(E)] = Values[static_cast<std::size_t>(E)];
    }
    // Rise and set written alike: no rise and set that day; the sun's transit is kept.
    const auto Dash = [&R](TEvent E) {
        R.Times[E] = QStringLiteral("-");
        R.TimeValues[E].reset();
    };
    if (R.Times[evMoonRise] == R.Times[evMoonSet]) {
        Dash(evMoonRise);
        Dash(evMoonSet);
        Dash(evMoonTransit);
    }
    if (R.Times[evSunRise] == R.Times[evSunSet]) {
        Dash(evSunRise);
        Dash(evSunSet);
    }

    R.Phases = LunarPhase::MonthPhases(R.Year, R.Month, R.Day);
    R.Instants = MonthInstants(R.Year, R.Month, Offset);
    return R;
}

namespace {

// The captions as the window writes them, each row's value aligned.
constexpr const char* EventCaptions[EventCount] = {
    "Moon Rise:", "Moon Transit:", "Moon Set:", "Sun Rise:", "Sun Transit:", "Sun Set:"};
constexpr const char* EventKeys[EventCount] = {"moonRise", "moonTransit", "moonSet",
                                               "sunRise",  "sunTransit",  "sunSet"};

}  // namespace

QString PlainText(const TDay& R) {
    QStringList Lines;
    const auto Row = [&Lines](const QString& Caption, const QString& Value) {
        Lines << Caption.leftJustified(17) + Value;
    };
    Row(QStringLiteral("Date:"),
        QDate(R.Year, R.Month, R.Day).toString(QStringLiteral("yyyy-MM-dd")));
    Row(QStringLiteral("Place:"), PlaceText(R.Place));
    Row(QStringLiteral("Time Offset:"), OffsetText(R.Offset));
    for (int E = 0; E < 3; ++E)
        Row(QLatin1String(EventCaptions[E]), R.Times[static_cast<std::size_t>(E)]);
    Row(QStringLiteral("Moon Phase:"), R.Percent);
    Row(QStringLiteral("Moon Distance:"), R.Distance);
    for (int E = 3; E < EventCount; ++E)
        Row(QLatin1String(EventCaptions[E]), R.Times[static_cast<std::size_t>(E)]);
    Row(QStringLiteral("New Moon:"), QString::fromStdString(R.Phases.NewMoon));
    Row(QStringLiteral("First Quarter:"), QString::fromStdString(R.Phases.FirstQuarter));
    Row(QStringLiteral("Full Moon:"), QString::fromStdString(R.Phases.FullMoon));
    Row(QStringLiteral("Last Quarter:"), QString::fromStdString(R.Phases.LastQuarter));
    Lines << QStringLiteral("True phases:");
    for (const TPhaseInstant& I : R.Instants) {
        QDate Date;
        int H = 0, M = 0, S = 0;
        const TDateTime Local = I.Instant + R.Offset / 24.0;
        if (!DecodeLocal(Local, Date, H, M, S)) continue;
        Row(QStringLiteral("  ") + QLatin1String(KindName(I.Kind)) + QLatin1Char(':'),
            Date.toString(QStringLiteral("yyyy-MM-dd ")) + TimeText(Local));
    }
    return Lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString Json(const TDay& R) {
    QStringList Fields;
    const auto Field = [&Fields](const char* Key, const QString& Value) {
        Fields << QStringLiteral("  \"%1\": %2").arg(QLatin1String(Key), Value);
    };
    const auto Number = [](const std::optional<long long>& V) {
        return V ? QString::number(*V) : QStringLiteral("null");
    };
    Field("date", JsonString(QDate(R.Year, R.Month, R.Day).toString(QStringLiteral("yyyy-MM-dd"))));
    Field("latitude", FloatText(R.Place.Latitude));
    Field("longitude", FloatText(-R.Place.Longitude));
    Field("offsetHours", DoubleText(R.Offset));
    Field("moonPhasePercent", Number(R.PercentValue));
    Field("moonDistanceKm", Number(R.DistanceValue));
    for (int E = 0; E < EventCount; ++E) {
        const auto& V = R.TimeValues[static_cast<std::size_t>(E)];
        Field(EventKeys[E], V ? JsonString(IsoText(*V, R.Offset)) : QStringLiteral("null"));
    }
    const std::pair<const char*, const std::string*> Labels[] = {
        {"newMoon", &R.Phases.NewMoon},
        {"firstQuarter", &R.Phases.FirstQuarter},
        {"fullMoon", &R.Phases.FullMoon},
        {"lastQuarter", &R.Phases.LastQuarter},
    };
    QStringList PhaseDays;
    for (const auto& [Key, Label] : Labels)
        PhaseDays << QStringLiteral("\"%1\": [%2]")
                         .arg(QLatin1String(Key), LabelDays(*Label).join(QStringLiteral(", ")));
    Field("phaseDays",
          QStringLiteral("{") + PhaseDays.join(QStringLiteral(", ")) + QLatin1Char('}'));
    QStringList Instants;
    for (const TPhaseInstant& I : R.Instants)
        Instants << QStringLiteral("    {\"kind\": \"%1\", \"time\": %2}")
                        .arg(QLatin1String(KindKey(I.Kind)),
                             JsonString(IsoText(I.Instant + R.Offset / 24.0, R.Offset)));
    Field("phaseInstants", Instants.isEmpty()
                               ? QStringLiteral("[]")
                               : QStringLiteral("[\n") + Instants.join(QStringLiteral(",\n")) +
                                     QStringLiteral("\n  ]"));
    return QStringLiteral("{\n") + Fields.join(QStringLiteral(",\n")) + QStringLiteral("\n}\n");
}

int Run(const CommandLine::TOptions& Options, const QString& SettingsFolder, QTextStream& Out,
        QTextStream& Err) {
    try {
        const bool HasPlace = Options.Latitude && Options.Longitude;
        TPlace Place;
        double Offset = 0;
        if (!HasPlace || !Options.Offset) {
            TSettings Settings;
            if (!LoadSettings(Settings, SettingsFolder)) {
                const QString Path = SettingsFolder.isEmpty()
                                         ? QString::fromLatin1(TSettings::FileName)
                                         : SettingsFolder + QLatin1Char('/') + TSettings::FileName;
                Err << "selvane: cannot read " << Path << "; the design defaults are used\n";
            }
            Place = PlaceOfSettings(Settings);
            Offset = OffsetOfSettings(Settings);
        }
        if (HasPlace) {
            // West positive in the calendar, as the library counts longitude.
            Place.Latitude = static_cast<float>(*Options.Latitude);
            Place.Longitude = static_cast<float>(-*Options.Longitude);
        }
        if (Options.Offset) Offset = *Options.Offset;

        // The calendar holds the selected date with the time of day it was picked at.
        TDateTime Instant = LocalClock::Now();
        if (Options.Date)
            Instant = DateUtils::EncodeDate(Options.Date->year(), Options.Date->month(),
                                            Options.Date->day()) +
                      DateUtils::TimeOf(Instant);
        const TDay Day = Compute(Instant, Place, Offset);
        Out << (Options.Json ? Json(Day) : PlainText(Day));
        Out.flush();
        return 0;
    } catch (const std::exception& Error) {
        Err << "selvane: " << Error.what() << '\n';
        return 1;
    }
}

}  // namespace Report
