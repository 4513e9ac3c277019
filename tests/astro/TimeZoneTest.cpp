// SPDX-License-Identifier: GPL-3.0-or-later
// Universal to local time by the zone bias the caller hands in: the library itself never
// reads the computer's zone.

#include <gtest/gtest.h>

#include "TimeFunc.h"

namespace {

struct TBiasCase {
    int Bias;
    const char* Source;
};
const TBiasCase BiasCases[] = {
    {0, "Greenwich"},
    {-60, "one hour east, standard time"},
    {-120, "one hour east, daylight saving in force"},
    {300, "five hours west, standard time"},
    {240, "five hours west, daylight saving in force"},
    {-330, "India: half-hour zone"},
    {-540, "Japan"},
    {150, "Newfoundland, half-hour zone in summer time"},
};

}  // namespace

TEST(UniversalToLocal, SubtractsTheBias) {
    const TDateTime Universal = DateUtils::EncodeDate(2004, 6, 21) + 0.25;
    for (const auto& c : BiasCases) {
        SCOPED_TRACE(c.Source);
        EXPECT_EQ(TimeFunc::UniversalToLocal(Universal, c.Bias), Universal - c.Bias / 1440.0);
    }
    EXPECT_NEAR(TimeFunc::UniversalToLocal(Universal, -60) - Universal, 1 / 24.0, 1e-9)
        << "one hour east adds 1/24 day";
}
