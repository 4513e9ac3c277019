// SPDX-License-Identifier: GPL-3.0-or-later
#include "LunarPhase.h"

#include <cmath>
#include <cstdlib>
#include <iterator>

#include "MyMath.h"

namespace LunarPhase {

namespace {

// Reciprocal of the mean synodic month, 1 / 29.53058 days.
constexpr long double LunationsPerDay = 0.033863202145030677L;
// Day number 0 falls 4.867 days after a mean full moon.
constexpr long double LunationEpoch = 4.867L;
// The lunation count is held in a 6-byte real: a 40-bit significand.
constexpr int HeldSignificandBits = 40;

// Rounds a positive or negative value to Bits significant bits, to nearest, ties away
// from zero. x * 2^(Bits - e) is exact in long double (64-bit significand), so the only
// rounding is the one asked for.
long double RoundToSignificantBits(long double x, int Bits) {
    if (x == 0.0L || !std::isfinite(x)) return x;
    int e = 0;
    const long double m = std::frexp(x, &e);  // |m| in [0.5, 1)
    return std::ldexp(std::round(std::ldexp(m, Bits)), e - Bits);
}

struct TSlotRow {
    int Last;  // the row covers values up to and including Last
    int Slot;
};

constexpr TSlotRow WaxingSlots[] = {
    {349, 1},  {499, 2},   {791, 3},   {1583, 4},  {2375, 5},  {3167, 6},  {3959, 7},   {4751, 8},
    {5543, 9}, {6335, 10}, {7127, 11}, {7919, 12}, {8579, 14}, {9294, 15}, {10000, 16},
};
static_assert(std::size(WaxingSlots) == 15);

constexpr TSlotRow WaningSlots[] = {
    {349, 1},   {791, 31},  {1583, 30}, {2375, 29}, {3167, 28}, {3959, 27}, {4751, 26},
    {5543, 25}, {6335, 24}, {7127, 23}, {7919, 22}, {8711, 21}, {9294, 19}, {10000, 17},
};
static_assert(std::size(WaningSlots) == 14);

template <std::size_t N>
int SlotOf(const TSlotRow (&Rows)[N], int a) {
    if (a < 0) return 1;
    for (const auto& row : Rows)
        if (a <= row.Last) return row.Slot;
    return 1;  // no value beyond 10000 exists; the display's starting slot
}

bool NearerToHalf(int e, int f) { return std::abs(e - 5000) <= std::abs(f - 5000); }

}  // namespace

std::int32_t DayNumber(int Year, int Month, int Day) {
    if (Month <= 2) {
        Year -= 1;
        Month += 12;
    }
    const std::int32_t m = Month - 3;
    const std::int32_t c = Year / 100;
    const std::int32_t y = Year % 100;
    // The products are shifted as unsigned 32-bit numbers; from year 1 on that is
    // division by 4. Unsigned arithmetic keeps the wrap-around of the 32-bit sums defined.
    const std::uint32_t centuries = (static_cast<std::uint32_t>(c) * 146097u) >> 2;
    const std::uint32_t years = (static_cast<std::uint32_t>(y) * 1461u) >> 2;
    const std::uint32_t days =
        static_cast<std::uint32_t>((153 * m + 2) / 5) + static_cast<std::uint32_t>(Day) + 1721119u;
    return static_cast<std::int32_t>(centuries + years + days);
}

long double MoonAge(const TPhaseDate& Date) {
    const std::int32_t n = DayNumber(Date.Year, Date.Month, Date.Day);
    const long double x = RoundToSignificantBits(
        (static_cast<long double>(n) + LunationEpoch) * LunationsPerDay, HeldSignificandBits);
    const long double phi = MyMath::Frac(x);  // fraction since the last mean full moon
    return std::fabs(2.0L * phi - 1.0L);
}

int AgeValue(const TPhaseDate& Date) {
    return static_cast<int>(MyMath::Round(MoonAge(Date) * 10000.0L));
}

int PhaseSlot(int a, int b) { return a < b ? SlotOf(WaxingSlots, a) : SlotOf(WaningSlots, a); }

bool IsNewMoonDay(int e, int f) { return e < 500 && e <= f; }

bool IsFirstQuarterDay(int e, int f) {
    return e > 4000 && e < 6000 && e <= f && NearerToHalf(e, f);
}

bool IsFullMoonDay(int e, int f) { return e > 9500 && e >= f; }

bool IsLastQuarterDay(int e, int f) { return e > 4000 && e < 6000 && e >= f && NearerToHalf(e, f); }

TFishDay FishDayRule(int e, int f) {
    const bool waxing = e < f;
    if (e < 0 || e >= 10000) return fdNoDecision;
    if (e <= 1734) return waxing ? fdGood : fdNotGood;
    if (e <= 3494) return fdGood;
    if (e <= 8413) return fdNotGood;
    return fdGood;
}

}  // namespace LunarPhase
