// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's clock and zone, read in one place, and the clock that tests replace.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "LocalClock.h"

using DateUtils::EncodeDate;
using DateUtils::EncodeTime;

namespace {

// The system's UTC now on the date-time scale (1 January 1970 is 25569).
TDateTime UniversalNow() {
    using namespace std::chrono;
    const auto Millis = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
    return 25569 + static_cast<double>(Millis.count()) / 86400000.0;
}

#ifndef _WIN32
// Sets TZ for the life of the object and restores the previous setting afterwards.
class TZoneGuard {
public:
    explicit TZoneGuard(const char* Zone) {
        if (const char* Old = std::getenv("TZ")) Previous = Old;
        setenv("TZ", Zone, 1);
        tzset();
    }
    ~TZoneGuard() {
        if (Previous)
            setenv("TZ", Previous->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    TZoneGuard(const TZoneGuard&) = delete;
    TZoneGuard& operator=(const TZoneGuard&) = delete;

private:
    std::optional<std::string> Previous;
};
#endif

}  // namespace

// The bias is that of the real moment of the call, so the daylight-saving rules below hold
// all year: "0/-24,J365/48" starts summer time a day before the year begins and ends it a
// day after it ends, in local time, so that no hour around the new year falls back to
// standard time whatever the zone's offset.
TEST(LocalClock, SystemZoneBiasEastAndWestWithAndWithoutDaylightSaving) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows reads the zone from GetTimeZoneInformation, not from TZ";
#else
    struct TZoneCase {
        const char* Zone;
        int Bias;
        const char* Source;
    };
    const TZoneCase Cases[] = {
        {"UTC0", 0, "Greenwich"},
        {"CET-1", -60, "one hour east, standard time (no daylight rules)"},
        {"CET-1CEST,0/-24,J365/48", -120, "one hour east, daylight saving in force"},
        {"EST5", 300, "five hours west, standard time"},
        {"EST5EDT,0/-24,J365/48", 240, "five hours west, daylight saving in force"},
        {"IST-5:30", -330, "India: half-hour zone without daylight rules"},
        {"JST-9", -540, "Japan: no daylight rules"},
        {"NST3:30NDT,0/-24,J365/48", 150, "Newfoundland, half-hour zone in summer time"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Source);
        TZoneGuard Zone(c.Zone);
        const LocalClock::TReading R = LocalClock::System();
        EXPECT_EQ(R.ZoneBias, c.Bias);
        EXPECT_NEAR((R.Now + R.ZoneBias / 1440.0 - UniversalNow()) * 86400, 0, 2)
            << "the local time is that of the zone";
    }
#endif
}

TEST(LocalClock, SystemLocalTimeAndBiasGiveTheUniversalClock) {
    // Whatever the machine's zone: local time plus the bias is UTC, to the second or two
    // between the two reads.
    const LocalClock::TReading R = LocalClock::System();
    EXPECT_NEAR((R.Now + R.ZoneBias / 1440.0 - UniversalNow()) * 86400, 0, 2);
    EXPECT_GE(R.ZoneBias, -14 * 60);
    EXPECT_LE(R.ZoneBias, 12 * 60);
}

TEST(LocalClock, ReplaceableClockWithItsZone) {
    const TDateTime Fixed = EncodeDate(2009, 5, 17) + EncodeTime(18, 30, 0, 0);
    LocalClock::SetClock([Fixed] { return Fixed; }, -120);
    EXPECT_EQ(LocalClock::Now(), Fixed);
    EXPECT_EQ(LocalClock::Today(), EncodeDate(2009, 5, 17));
    EXPECT_NEAR(LocalClock::CurrentTime(), EncodeTime(18, 30, 0, 0), 1e-9);
    EXPECT_EQ(LocalClock::ZoneBias(), -120);
    LocalClock::SetClock([Fixed] { return Fixed; });
    EXPECT_EQ(LocalClock::ZoneBias(), 0) << "a clock set without a zone is UTC";

    LocalClock::SetClock({});
    EXPECT_NEAR((LocalClock::Now() + LocalClock::ZoneBias() / 1440.0 - UniversalNow()) * 86400, 0,
                2)
        << "the system clock again";
}
