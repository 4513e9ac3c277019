// SPDX-License-Identifier: GPL-3.0-or-later
#include "Guarded.h"

#include <QtGlobal>

namespace GuardedDetail {

void ReportStopped(const char* Reason) noexcept {
    try {
        if (Reason)
            qWarning("Selvane: a handler stopped: %s", Reason);
        else
            qWarning("Selvane: a handler stopped by an exception of an unknown type");
    } catch (...) {
        // The log itself failed (out of memory): nothing more can be told.
    }
}

}  // namespace GuardedDetail
