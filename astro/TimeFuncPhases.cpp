// SPDX-License-Identifier: GPL-3.0-or-later
// The true phases of the Moon: the instants at which the Moon's apparent longitude exceeds
// the Sun's by 0, 90, 180 and 270 degrees (Meeus (1991) ch. 47 defines the phases so), found
// from the library's own SunPosition and MoonPosition on the Dynamical Time scale, then
// taken to Universal Time with Delta T.

#include <cmath>

#include "DeltaT.h"
#include "TimeFunc.h"

namespace TimeFunc {
namespace {

// The mean daily gain of the elongation, 360 degrees per synodic month of 29.530589 days
// (Meeus (1991) eq. 47.1). The true gain lies between about 10 and 15 degrees a day, so a
// jump of the days the mean gain needs to the next phase overshoots by a day at the most.
constexpr long double MeanDailyElongation = 360 / 29.530589L;
// A second of time moves the elongation by 1.1e-4 degree at the least; the search stops
// well below that.
constexpr long double Tolerance = 1e-7L;  // degrees
constexpr long double TinyStep = 1e-5L;   // days, 0.9 s
constexpr int MaxSteps = 100;

// The Moon's apparent geocentric longitude less the Sun's, 0 <= E < 360, at a moment in TD.
long double Elongation(TDateTime TD) {
    TBodyPosition Sun;
    TBodyPosition Moon;
    SunPosition(Sun, TD);
    MoonPosition(Moon, TD);
    return NormalizeDegrees(Moon.EclipticLongitude - Sun.EclipticLongitude);
}

int Quadrant(long double E) { return static_cast<int>(E / 90); }

// The elongation's distance from Target, -180 <= f < 180: negative before the phase.
long double Offset(long double E, long double Target) {
    return NormalizeDegrees(E - Target + 180) - 180;
}

// The moment in TD within the day [a, b] (Ea before Target, Eb at or past it) at which the
// elongation reaches Target: secant steps on the wrapped angle, kept inside the bracket,
// halving it where a step would leave it. A step below TinyStep is taken without another
// evaluation: the secant's error is then far below it.
TDateTime Refine(TDateTime a, TDateTime b, long double Ea, long double Eb, long double Target) {
    long double fa = Offset(Ea, Target);
    long double fb = Offset(Eb, Target);
    long double x0 = a, f0 = fa;
    long double x1 = b, f1 = fb;
    for (int Step = 0; Step < MaxSteps; ++Step) {
        long double x = f1 != f0 ? x1 - f1 * (x1 - x0) / (f1 - f0) : x1;
        if (!(x > a && x < b)) x = (static_cast<long double>(a) + b) / 2;
        if (std::fabs(x - x1) < TinyStep) return static_cast<TDateTime>(x);
        const TDateTime t = static_cast<TDateTime>(x);
        const long double f = Offset(Elongation(t), Target);
        if (std::fabs(f) < Tolerance) return t;
        if (f < 0) {
            a = t;
            fa = f;
        } else {
            b = t;
            fb = f;
        }
        x0 = x1;
        f0 = f1;
        x1 = t;
        f1 = f;
    }
    return std::fabs(fa) < std::fabs(fb) ? a : b;
}

}  // namespace

std::vector<TPhaseInstant> MoonPhaseInstants(int Year, int Month) {
    if (Year < 1583 || Year > 9999 || Month < 1 || Month > 12) throw E_OutOfAlgorithRange();
    const TDateTime First = DateUtils::EncodeDate(Year, Month, 1);
    const TDateTime Next = First + DateUtils::DaysInMonth(Year, Month);

    // Whole days of TD, from the day before the month's first moment to the day after its
    // last. Each phase is refined from the whole day that holds it, the same in either
    // month, so two months agree on which of them an instant near midnight belongs to.
    const auto Lead = [](TDateTime UT) {
        return static_cast<TDateTime>(DeltaT::Seconds(DeltaT::DecimalYear(UT)) / 86400);
    };
    const TDateTime Start = std::floor(First + Lead(First)) - 1;
    const TDateTime End = std::floor(Next + Lead(Next)) + 1;

    std::vector<TPhaseInstant> Instants;
    TDateTime Day = Start;
    long double E = Elongation(Day);
    while (Day < End) {
        // Jump to the day before the mean gain reaches the next phase, one day at least.
        const long double Days = (90 - std::fmod(E, 90.0L)) / MeanDailyElongation;
        TDateTime After = Day + (Days >= 2 ? std::floor(Days) : 1);
        long double EAfter = Elongation(After);
        if (Quadrant(EAfter) == Quadrant(E)) {
            Day = After;
            E = EAfter;
            continue;
        }
        // Past the phase: step back to the day that holds it.
        while (After - Day > 1) {
            const long double EBefore = Elongation(After - 1);
            if (Quadrant(EBefore) == Quadrant(E)) {
                Day = After - 1;
                E = EBefore;
                break;
            }
            After -= 1;
            EAfter = EBefore;
        }
        const int Kind = Quadrant(EAfter);
        const TDateTime UT =
            DeltaT::DynamicalToUniversal(Refine(Day, After, E, EAfter, 90.0L * Kind));
        if (UT >= First && UT < Next) Instants.push_back({static_cast<TPhaseKind>(Kind), UT});
        Day = After;
        E = EAfter;
    }
    return Instants;
}

}  // namespace TimeFunc
