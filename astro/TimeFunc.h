// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Time, Sun and Moon: local time by a zone bias, Julian Day, sidereal time, apparent places and
// distances of Sun and Moon, the Moon's parallax and illuminated fraction, rise, transit
// and set, equinoxes and solstices. Low-accuracy methods of J. Meeus, Astronomical
// Algorithms, 1st ed. (1991). Date-times are taken as Universal Time (no Delta T), except
// by MoonPhaseInstants.
// Valid from 15 October 1582; season starts for the years -1000..3000, the date-time 0 (in
// local time) standing for every event before 15 October 1582.

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "DateUtils.h"
#include "TimeFuncAngles.h"

class E_OutOfAlgorithRange : public std::runtime_error {
public:
    E_OutOfAlgorithRange() : std::runtime_error("Out of range of the algorithm") {}
};

struct TBodyPosition {
    long double EclipticLongitude = 0;  // degrees, apparent
    long double EclipticLatitude = 0;   // degrees
    long double Distance = 0;           // km, centre to centre
    long double RightAscension = 0;     // degrees, not reduced: about -90..270
    long double Declination = 0;        // degrees
    long double Parallax = 0;           // degrees; written only by MoonTopocentric
};

// The principal phases by the elongation of the Moon from the Sun they mark: 0, 90, 180
// and 270 degrees.
enum TPhaseKind : std::uint8_t { pkNewMoon, pkFirstQuarter, pkFullMoon, pkLastQuarter };

struct TPhaseInstant {
    TPhaseKind Kind;
    TDateTime Instant;  // UT
};

namespace TimeFunc {

// Kilometres per astronomical unit, as the library takes it.
inline constexpr long double KmPerAU = 149597869;

// ZoneBias: minutes to add to local time to reach UTC (-60 for UTC+1). The library never
// reads the computer's zone; the caller hands it in.
TDateTime UniversalToLocal(TDateTime D, int ZoneBias);

long double TanD(long double a);
long double ArcTan2D(long double Y, long double X);  // degrees in (-90, 270)
long double ArcSinD(long double x);
long double ArcCosD(long double x);
long double ArcTanD(long double x);  // degrees in (-90, 90)

long double DateTimeToJulian(TDateTime D);   // 0 before 15 October 1582
TDateTime JulianToDateTime(long double JD);  // 0 before JD 2299160.5
long double SiderealTime(TDateTime D);       // Greenwich mean sidereal time, degrees

void EclipticToEquatorial(TBodyPosition& P, TDateTime D);
void SunPosition(TBodyPosition& P, TDateTime D);
void MoonPosition(TBodyPosition& P, TDateTime D);
// P: the Moon's geocentric place at D, as MoonPosition gives it (its distance too), made
// topocentric. Latitude north positive, Longitude west positive, Height in metres.
void MoonTopocentric(TBodyPosition& P, TDateTime D, long double Latitude, long double Longitude,
                     long double Height);

long double LunarPhaseAngle(TDateTime D);          // degrees, positive while waxing
long double MoonIlluminatedFraction(TDateTime D);  // 0 (new) .. 1 (full)
long double SunDistanceAU(TDateTime D);
long double MoonDistanceKm(TDateTime D);

// Event: 0 = rise, 1 = set, 2 = transit; any other code gives 0. The result is in UT, on
// the UT day Date falls in.
TDateTime RiseTransitSet(bool Sun, std::uint8_t Event, TDateTime Date, long double Latitude,
                         long double Longitude);
// The same method for the altitude h0 (degrees) instead of the body's standard one: with
// the Sun and h0 = -18 the start and the end of astronomical night (0 = the morning
// crossing, 1 = the evening one). Where the body does not reach h0 that day the rise and
// the set come out equal.
TDateTime RiseTransitSetAt(bool Sun, std::uint8_t Event, TDateTime Date, long double Latitude,
                           long double Longitude, long double h0);
TDateTime CalcSunRise(TDateTime Date, long double Latitude, long double Longitude);
TDateTime CalcSunSet(TDateTime Date, long double Latitude, long double Longitude);
TDateTime CalcSunTransit(TDateTime Date, long double Latitude, long double Longitude);
TDateTime CalcMoonRise(TDateTime Date, long double Latitude, long double Longitude);
TDateTime CalcMoonSet(TDateTime Date, long double Latitude, long double Longitude);
TDateTime CalcMoonTransit(TDateTime Date, long double Latitude, long double Longitude);

// Event: 0 = December solstice, 1 = March equinox, 2 = June solstice, 3 = September
// equinox. Local time of the zone bias given (as UniversalToLocal). Years -1000..3000;
// throws E_OutOfAlgorithRange outside. An event before 15 October 1582 (every event of the
// years up to 999) and an event code above 3 give UniversalToLocal(0, ZoneBias): the
// date-time 0 in local time.
TDateTime SeasonStart(int Year, std::uint8_t Event, int ZoneBias);

// The true phases of a calendar month of UT, in order, a kind twice where the month holds
// it twice (three to five of them): the instants at which the Moon's apparent geocentric
// longitude less the Sun's, from MoonPosition and SunPosition taken at Dynamical Time,
// passes 0, 90, 180 or 270 degrees, taken to UT with the Delta T of DeltaT.h. An instant
// belongs to the month its UT falls in. Meeus (1991) ch. 47. Years 1583..9999; throws
// E_OutOfAlgorithRange outside them or for a month outside 1..12. Found to 0.02 s on the
// library's positions. Against a modern ephemeris (Astronomy Engine, 1600..2999) a minute
// early on average, 95 % within 2 min, none more than 3.1 min off: mostly the Sun's error.
std::vector<TPhaseInstant> MoonPhaseInstants(int Year, int Month);

}  // namespace TimeFunc
