// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Quantities the Sun and Moon routines share (not part of the library's interface).

#include "TimeFunc.h"

namespace TimeFunc::Common {

// Julian centuries from J2000.0 of a date-time taken as Universal Time.
inline long double Centuries(TDateTime D) { return (DateTimeToJulian(D) - 2451545) / 36525; }

}  // namespace TimeFunc::Common
