// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The steps through days, places and offsets at which the day's astronomy that a cache
// keeps must be the bits of a fresh computation: the model's cache and the calendar's
// kept values walk the same steps. Each step changes one input (or none) from the one
// before, so that every kind of reuse and every kind of change is met.

#include "DateUtils.h"

namespace AstroCacheSteps {

struct TStep {
    const char* Name;
    TDateTime Date;
    float Latitude, Longitude;
    double TimeOffset;
};

namespace Detail {
inline TDateTime At(int Y, int M, int D, int H, int Min) {
    return DateUtils::EncodeDate(Y, M, D) + DateUtils::EncodeTime(H, Min, 0, 0);
}
}  // namespace Detail

inline const TStep Steps[] = {
    {"first day, UT", Detail::At(2009, 2, 10, 10, 30), 59.33f, -18.07f, 0},
    {"same day and place, +1 h", Detail::At(2009, 2, 10, 10, 30), 59.33f, -18.07f, 1},
    {"same again, +1 h", Detail::At(2009, 2, 10, 10, 30), 59.33f, -18.07f, 1},
    {"same, -5 h (illumination on the day before)", Detail::At(2009, 2, 10, 10, 30), 59.33f,
     -18.07f, -5},
    {"same, +5.5 h", Detail::At(2009, 2, 10, 10, 30), 59.33f, -18.07f, 5.5},
    {"same, +12 h", Detail::At(2009, 2, 10, 10, 30), 59.33f, -18.07f, 12},
    {"same, -12 h", Detail::At(2009, 2, 10, 10, 30), 59.33f, -18.07f, -12},
    {"same, +13.75 h", Detail::At(2009, 2, 10, 10, 30), 59.33f, -18.07f, 13.75},
    {"other latitude", Detail::At(2009, 2, 10, 10, 30), 40.0f, -18.07f, 1},
    {"other longitude", Detail::At(2009, 2, 10, 10, 30), 40.0f, 74.0f, -5},
    {"back to the first place", Detail::At(2009, 2, 10, 10, 30), 59.33f, -18.07f, 1},
    {"other time of the same day", Detail::At(2009, 2, 10, 18, 0), 59.33f, -18.07f, 1},
    {"next day", Detail::At(2009, 2, 11, 10, 30), 59.33f, -18.07f, 1},
    {"midnight sun: rise equals set", DateUtils::EncodeDate(2004, 6, 21), 69.0f, -18.0f, 2},
    {"midnight sun, other offset", DateUtils::EncodeDate(2004, 6, 21), 69.0f, -18.0f, -3.5},
    {"before 1900, with a time of day", Detail::At(1850, 4, 1, 18, 0), 51.5f, 0.1f, 1},
    {"before 1900, offset", Detail::At(1850, 4, 1, 18, 0), 51.5f, 0.1f, -8},
    {"southern hemisphere", Detail::At(2030, 12, 24, 6, 0), -33.9f, -151.2f, 10},
    {"the window's placeholder place", Detail::At(2030, 12, 24, 6, 0), 150.0f, 150.0f, 0},
    {"-0 is another place than +0", Detail::At(2030, 12, 24, 6, 0), -0.0f, 0.0f, 0},
    {"+0", Detail::At(2030, 12, 24, 6, 0), 0.0f, 0.0f, 0},
};

}  // namespace AstroCacheSteps
