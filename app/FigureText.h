// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The day's percent and distance as the window's labels write them, for the window and the
// report alike: "85%", "370123 km", and "-" for a value no integer holds.

#include <QString>
#include <optional>

#include "DateUtils.h"

QString PercentText(const std::optional<long long>& PercentLit);
QString DistanceText(const std::optional<long long>& DistanceKm);

// The time of day of a local event (TimeText), "-" where the day has none.
QString EventText(const std::optional<TDateTime>& Local);
