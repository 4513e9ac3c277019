// SPDX-License-Identifier: GPL-3.0-or-later
#include "SystemZone.h"

#include <QDateTime>
#include <QFile>
#include <QTimeZone>
#include <cstdint>

#include "LocalClock.h"

namespace {

// Gathers the system zone's id, offset and daylight state, the last two for one instant taken once
// per call. The id comes from a replaceable function kept in a static that is made on first use;
// the setter overwrites it and SystemZone looks at it on each call.
std::function<QByteArray()>& ZoneIdHook() {
    static std::function<QByteArray()> Hook;
    return Hook;
}

// The present instant: the clock's local date-time in the system's zone.
QDateTime PresentInstant() {
    const TDateTime Now = LocalClock::Now();
    std::uint16_t Y = 0, M = 0, D = 0, H = 0, Min = 0, S = 0, Ms = 0;
    // A clock value with no decodable date gives way to Qt's current time, so the offset still
    // belongs to a real instant.
    if (!DateUtils::TryDecodeDate(Now, Y, M, D)) return QDateTime::currentDateTime();
    DateUtils::DecodeTime(Now, H, Min, S, Ms);
    return QDateTime(QDate(Y, M, D), QTime(H, Min, S, Ms), Qt::LocalTime);
}

}  // namespace

void SetSystemZoneIdHook(std::function<QByteArray()> Hook) { ZoneIdHook() = std::move(Hook); }

TSystemZone SystemZone() {
    const QByteArray Id = ZoneIdHook() ? ZoneIdHook()() : QTimeZone::systemTimeZoneId();
    const QDateTime Instant = PresentInstant();
    TSystemZone Zone;
    Zone.Id = Id.toStdString();
    const QTimeZone Named(Id);
    if (Named.isValid()) {
        // Seconds east of UTC: 3600 for Stockholm in winter, 7200 in summer.
        Zone.OffsetSeconds = Named.offsetFromUtc(Instant);
        Zone.DaylightTime = Named.isDaylightTime(Instant);
    } else {
        // A zone Qt cannot read (no zone files): the offset the system's clock keeps.
        Zone.OffsetSeconds = Instant.offsetFromUtc();
        Zone.DaylightTime = Instant.isDaylightTime();
    }
    return Zone;
}

std::optional<std::string> ZoneInfoFolder() {
    const QByteArray Folder = qgetenv("TZDIR");
    // An empty TZDIR counts as unset.
    if (!Folder.isEmpty()) return Folder.toStdString();
#ifdef _WIN32
    return std::nullopt;
#else
    return std::string("/usr/share/zoneinfo");
#endif
}
