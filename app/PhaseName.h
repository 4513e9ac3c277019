// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The name of a phase as people say it, for what screen readers say of the Moon picture.

#include <QString>

namespace PhaseName {

// The name of phase slot 1..31 of the window's pictures: "New moon", "Waxing crescent",
// "First quarter", "Waxing gibbous", "Full moon", "Waning gibbous", "Last quarter",
// "Waning crescent"; empty for another slot.
QString OfSlot(int Slot);

}  // namespace PhaseName
