// SPDX-License-Identifier: GPL-3.0-or-later
#include "FigureText.h"

#include "TimeText.h"

namespace {

// Writes optional figures for display, a dash standing for a missing one while its unit stays: 57
// gives "57%", no value "-%", and a missing time a bare dash.
QString NumberText(const std::optional<long long>& Value) {
    return Value ? QString::number(*Value) : QStringLiteral("-");
}

}  // namespace

QString PercentText(const std::optional<long long>& PercentLit) {
    return NumberText(PercentLit) + u'%';
}

QString DistanceText(const std::optional<long long>& DistanceKm) {
    return NumberText(DistanceKm) + QStringLiteral(" km");
}

QString EventText(const std::optional<TDateTime>& Local) {
    return Local ? TimeText(*Local) : QStringLiteral("-");
}
