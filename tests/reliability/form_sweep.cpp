// SPDX-License-Identifier: GPL-3.0-or-later
// Every day of a span of years at six places, through the window's own chain: the place set
// in the coordinate and zone lists as a user picks it, the year and month in their lists and
// each day in the calendar, whose change runs the window's CalendarChange (UpdateCalendar
// with the zone's offset, the six time labels, the phase display). After each day: no
// exception out of the calendar's change, no message box, no stopped handler, the
// calendar's values finite, every time label a time of day or "-", the illuminated percent
// 0-100 and the distance within the Moon's range.
//
//   form_sweep [FIRST_YEAR LAST_YEAR]     (default 1600 2999, the year list's whole span)
//
// Prints, per place, the days checked, the time taken, the range of the percent and the
// distance and the number of "-" labels; lists the first 20 faults and exits with status 1
// when there was any.

#include <QApplication>
#include <QRegularExpression>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>
#include <string>

#include "DateUtils.h"
#include "FormHarness.h"
#include "VXCal.h"

namespace {

struct TPlace {
    const char* Name;
    int LatRow, LatHundredths, LongRow, LongHundredths;  // rows of the four lists
    int ZoneRow;                                         // row of the zone list
    float Latitude, Longitude;                           // what the calendar must then hold
};

// ListLat1: row 89 - d for d deg N, 90 + d for d deg S; ListLong1: 180 - d for d deg W,
// 181 + d for d deg E. The lists add 0.001 deg away from zero; longitude is west positive.
const TPlace Places[] = {
    {"59.33N 18.07E (Stockholm, UTC+1)", 30, 33, 199, 7, 13, 59.331f, -18.071f},
    {"69N 18E (Tromso, UTC+1)", 20, 0, 199, 0, 13, 69.001f, -18.001f},
    {"89.99N 0E (UTC)", 0, 99, 181, 0, 12, 89.991f, -0.001f},
    {"89.99S 0E (UTC)", 179, 99, 181, 0, 12, -89.991f, -0.001f},
    {"0.001S 180.991E (UTC+12)", 90, 0, 361, 99, 24, -0.001f, -180.991f},
    {"33.9S 151.2E (Sydney, UTC+10)", 123, 90, 332, 20, 22, -33.901f, -151.201f},
};

const char* const TimeLabels[] = {"uppgang",    "hogstupp",    "nedgang",
                                  "soluppgang", "solhogstupp", "solnedgang"};

// The distance's range: perigee and apogee lie between about 356,400 and 406,700 km.
constexpr long long MinDistanceKm = 356000, MaxDistanceKm = 407000;

int Faults = 0;

void Fault(const TPlace& Place, int Y, int M, int D, const std::string& What) {
    ++Faults;
    if (Faults <= 20)
        std::printf("FAULT %s %04d-%02d-%02d: %s\n", Place.Name, Y, M, D, What.c_str());
}

struct TFigures {
    long long Days = 0, Dashes = 0;
    int MinPercent = 1000, MaxPercent = -1;
    long long MinKm = std::numeric_limits<long long>::max(), MaxKm = 0;
};

void CheckDay(Reliability::TFormHarness& H, const TPlace& Place, int Y, int M, int D, TFigures& F) {
    static const QRegularExpression TimeOfDay(
        QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]$"));
    static const QRegularExpression Percent(QStringLiteral("^([0-9]{1,3})%$"));
    static const QRegularExpression Distance(QStringLiteral("^([0-9]+) km$"));
    const TVXCalendar& Cal = *H.Form().Calendar();
    ++F.Days;
    if (Cal.Year() != Y || Cal.Month() != M || Cal.Day() != D)
        Fault(Place, Y, M, D,
              "the calendar holds " + std::to_string(Cal.Year()) + "-" +
                  std::to_string(Cal.Month()) + "-" + std::to_string(Cal.Day()));
    if (!H.Messages.isEmpty()) {
        Fault(Place, Y, M, D, "message box \"" + H.Messages.join('|').toStdString() + "\"");
        H.Messages.clear();
    }
    if (!H.Warnings.isEmpty()) {
        Fault(Place, Y, M, D, "handler stopped: " + H.Warnings.join('|').toStdString());
        H.Warnings.clear();
    }
    const long double Values[] = {Cal.MoonIllumination(), Cal.MoonDistance(), Cal.SunDistance()};
    for (const long double V : Values)
        if (!std::isfinite(V)) {
            Fault(Place, Y, M, D, "a non-finite value in the calendar");
            break;
        }
    // The six times are those of the selected local day, or none (NaN, shown "-").
    const TDateTime Times[] = {Cal.MoonRise(), Cal.MoonSet(), Cal.MoonTransit(),
                               Cal.SunRise(),  Cal.SunSet(),  Cal.SunTransit()};
    for (const TDateTime T : Times)
        if (!std::isnan(T) && std::floor(T) != std::floor(Cal.SelectedDate())) {
            Fault(Place, Y, M, D, "a time of another day in the calendar");
            break;
        }
    for (const char* Name : TimeLabels) {
        const QString T = H.Label(Name)->text();
        if (T == QStringLiteral("-"))
            ++F.Dashes;
        else if (!TimeOfDay.match(T).hasMatch())
            Fault(Place, Y, M, D, std::string(Name) + " reads \"" + T.toStdString() + "\"");
    }
    const QString P = H.Label("ManFasVarde")->text();
    const auto PM = Percent.match(P);
    const int Pct = PM.hasMatch() ? PM.captured(1).toInt() : -1;
    if (Pct < 0 || Pct > 100)
        Fault(Place, Y, M, D, "ManFasVarde reads \"" + P.toStdString() + "\"");
    else
        F.MinPercent = std::min(F.MinPercent, Pct), F.MaxPercent = std::max(F.MaxPercent, Pct);
    const QString K = H.Label("mandistans")->text();
    const auto KM = Distance.match(K);
    const long long Km = KM.hasMatch() ? KM.captured(1).toLongLong() : -1;
    if (Km < MinDistanceKm || Km > MaxDistanceKm)
        Fault(Place, Y, M, D, "mandistans reads \"" + K.toStdString() + "\"");
    else
        F.MinKm = std::min(F.MinKm, Km), F.MaxKm = std::max(F.MaxKm, Km);
}

}  // namespace

int main(int argc, char** argv) {
    Reliability::PrepareEnvironment();
    QApplication App(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Selvane"));
    QApplication::setQuitOnLastWindowClosed(false);
    const int First = argc > 2 ? std::atoi(argv[1]) : 1600;
    const int Last = argc > 2 ? std::atoi(argv[2]) : 2999;
    if (First < 1600 || Last > 2999 || First > Last) {
        std::fprintf(stderr, "usage: form_sweep [FIRST_YEAR LAST_YEAR] within 1600..2999\n");
        return 2;
    }
    std::printf("form_sweep %d-%d, %zu places\n", First, Last, std::size(Places));
    TFigures All;
    const auto Begin = std::chrono::steady_clock::now();
    for (const TPlace& Place : Places) {
        Reliability::TFormHarness H;
        TForm1& Form = H.Start(DateUtils::EncodeDate(2000, 1, 1) + 0.5, false);
        // As a user picks them: each selection runs its list's handler.
        H.List("ListLat1")->setCurrentRow(Place.LatRow);
        H.List("ListLat2")->setCurrentRow(Place.LatHundredths);
        H.List("ListLong1")->setCurrentRow(Place.LongRow);
        H.List("ListLong2")->setCurrentRow(Place.LongHundredths);
        H.List("ListBox3")->setCurrentRow(Place.ZoneRow);
        TVXCalendar& Cal = *Form.Calendar();
        if (Cal.Latitude() != Place.Latitude || Cal.Longitude() != Place.Longitude) {
            std::printf("FAULT %s: the calendar holds %.4f %.4f\n", Place.Name, Cal.Latitude(),
                        Cal.Longitude());
            return 1;
        }
        TFigures F;
        const auto Start = std::chrono::steady_clock::now();
        for (int Y = First; Y <= Last; ++Y) {
            H.List("ListBox1")->setCurrentRow(Y - 1600);
            for (int M = 1; M <= 12; ++M) {
                H.List("ListBox2")->setCurrentRow(M - 1);
                for (int D = 1; D <= DateUtils::DaysInMonth(Y, M); ++D) {
                    try {
                        Cal.SetDay(D);
                    } catch (const std::exception& Error) {
                        Fault(Place, Y, M, D, std::string("exception: ") + Error.what());
                    } catch (...) {
                        Fault(Place, Y, M, D, "exception");
                    }
                    CheckDay(H, Place, Y, M, D, F);
                }
            }
        }
        const double Seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
        std::printf("%-32s %8lld days %9.1f s %7.1f us/day  %d-%d %%  %lld-%lld km  %lld \"-\"\n",
                    Place.Name, F.Days, Seconds, 1e6 * Seconds / static_cast<double>(F.Days),
                    F.MinPercent, F.MaxPercent, F.MinKm, F.MaxKm, F.Dashes);
        std::fflush(stdout);
        All.Days += F.Days;
    }
    const double Seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - Begin).count();
    std::printf("total %lld days in %.1f s, %d faults\n", All.Days, Seconds, Faults);
    return Faults == 0 ? 0 : 1;
}
