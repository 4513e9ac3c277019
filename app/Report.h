#pragma once
// The day's figures on the command line (selvane --report): for one day, place and time
// offset, what the window shows once started with them — the illuminated percent, the
// distance, the six rise, transit and set times or "-", the month's four phase days — and
// the true phase instants of its tooltips, as aligned text or JSON. Computed through the
// calendar's own day astronomy (DayAstro) and lunar model, so the figures are the window's
// to the digit. No widgets; reads at most the settings file and writes none.

#include <QString>
#include <QTextStream>
#include <array>
#include <optional>
#include <vector>

#include "CommandLine.h"
#include "DateUtils.h"
#include "LunarPhase.h"
#include "Settings.h"
#include "TimeFunc.h"

namespace Report {

// The place and offset as the calendar holds them.
struct TPlace {
    float Latitude = 0;   // degrees, north positive
    float Longitude = 0;  // degrees, west positive
};

// The place the window derives from the coordinate lines (SettingsPlace.h): an index that
// names no entry of its list takes the nearest entry.
TPlace PlaceOfSettings(const TSettings& Settings);

// The TimeOffset the window's start-up leaves (SettingsPlace::StartOffset).
double OffsetOfSettings(const TSettings& Settings);

// Loads svpref.ini from Folder (the current directory when empty) as the window does
// (StartSettings.h): missing lines filled, or on a first start the system zone's place
// and offset; the design defaults when it cannot be read.
TLoadResult LoadSettings(TSettings& Settings, const QString& Folder);

// The six times in the order of the window's column.
enum TEvent { evMoonRise, evMoonTransit, evMoonSet, evSunRise, evSunTransit, evSunSet };
inline constexpr int EventCount = 6;

struct TDay {
    TDateTime Instant = 0;  // the selected date with its time of day, as the calendar holds it
    int Year = 0, Month = 0, Day = 0;
    TPlace Place;
    double Offset = 0;                                            // hours east of UTC
    QString Percent, Distance;                                    // "12%", "370123 km"
    std::optional<long long> PercentValue, DistanceValue;         // none where the label reads "-"
    std::array<QString, EventCount> Times;                        // the labels' texts
    std::array<std::optional<TDateTime>, EventCount> TimeValues;  // local; none for "-"
    LunarPhase::TMonthPhases Phases;
    std::vector<TPhaseInstant> Instants;  // UT, those the month's tooltips name
};

// The figures of the day Instant falls in, at the calendar's place, with Offset hours.
TDay Compute(TDateTime Instant, const TPlace& Place, double Offset);

QString PlainText(const TDay& Day);
QString Json(const TDay& Day);

// The report the options ask for, the settings file read from SettingsFolder (the current
// directory when empty) for what they do not give. Returns the exit status.
int Run(const CommandLine::TOptions& Options, const QString& SettingsFolder, QTextStream& Out,
        QTextStream& Err);

}  // namespace Report
