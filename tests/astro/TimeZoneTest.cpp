// SPDX-License-Identifier: GPL-3.0-or-later
// Time-zone bias and the conversion of universal to local time, with the zone pinned
// through TZ. The bias is that of the real moment of the call, so the daylight-saving rules
// below hold all year: "0/-24,J365/48" starts summer time a day before the year begins and
// ends it a day after it ends, in local time, so that no hour around the new year falls
// back to standard time whatever the zone's offset.

#include <gtest/gtest.h>

#include "AstroTestSupport.h"
#include "TimeFunc.h"

using AstroTest::TZoneGuard;

namespace {

struct TZoneCase {
    const char* Zone;
    int Bias;
    const char* Source;
};
const TZoneCase ZoneCases[] = {
    {"UTC0", 0, "Greenwich"},
    {"CET-1", -60, "one hour east, standard time (no daylight rules)"},
    {"CET-1CEST,0/-24,J365/48", -120, "one hour east, daylight saving in force"},
    {"EST5", 300, "five hours west, standard time"},
    {"EST5EDT,0/-24,J365/48", 240, "five hours west, daylight saving in force"},
    {"IST-5:30", -330, "India: half-hour zone without daylight rules"},
    {"JST-9", -540, "Japan: no daylight rules"},
    {"NST3:30NDT,0/-24,J365/48", 150, "Newfoundland, half-hour zone in summer time"},
};

}  // namespace

TEST(TimeZoneBias, ZonesEastAndWestWithAndWithoutDaylightSaving) {
    for (const auto& c : ZoneCases) {
        SCOPED_TRACE(c.Source);
        TZoneGuard Zone(c.Zone);
        EXPECT_EQ(TimeFunc::TimeZoneBias(), c.Bias);
    }
}

TEST(UniversalToLocal, SubtractsTheBias) {
    const TDateTime Universal = DateUtils::EncodeDate(2004, 6, 21) + 0.25;
    for (const auto& c : ZoneCases) {
        SCOPED_TRACE(c.Source);
        TZoneGuard Zone(c.Zone);
        EXPECT_EQ(TimeFunc::UniversalToLocal(Universal), Universal - c.Bias / 1440.0);
    }
    TZoneGuard East("CET-1");
    EXPECT_NEAR(TimeFunc::UniversalToLocal(Universal) - Universal, 1 / 24.0, 1e-9)
        << "one hour east with standard time in force adds 1/24 day";
}
