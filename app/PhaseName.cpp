// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhaseName.h"

namespace PhaseName {

// The slots follow the pictures along the lunar cycle: 9 is the first quarter, 16 and 17
// the full moon, 25 the last quarter; the nearly full pictures (14, 15 and 18, 19) are
// still gibbous.
QString OfSlot(int Slot) {
    if (Slot == 1) return QStringLiteral("New moon");
    if (Slot >= 2 && Slot <= 8) return QStringLiteral("Waxing crescent");
    if (Slot == 9) return QStringLiteral("First quarter");
    if (Slot >= 10 && Slot <= 15) return QStringLiteral("Waxing gibbous");
    if (Slot == 16 || Slot == 17) return QStringLiteral("Full moon");
    if (Slot >= 18 && Slot <= 24) return QStringLiteral("Waning gibbous");
    if (Slot == 25) return QStringLiteral("Last quarter");
    if (Slot >= 26 && Slot <= 31) return QStringLiteral("Waning crescent");
    return {};
}

}  // namespace PhaseName
