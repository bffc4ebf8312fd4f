// The BCD helpers, on values as the host delivers them: the code in the
// first four bytes of the variable's value.
#include <gtest/gtest.h>

#include <array>
#include <bit>

#include "frame/numeric.h"
#include "host/sim/sim.h"

namespace {

struct BcdCase {
    const char*             name;
    uint32_t                code;  // what the simulator holds
    std::array<uint32_t, 4> digits;
};

TEST(Bcd, FrequencyAndCodeDigitsComeFirstDigitFirst) {
    const BcdCase cases[] = {
        {"NAV 110.90 MHz",           0x1090,     {1, 0, 9, 0}},
        {"NAV 117.95 MHz",           0x1795,     {1, 7, 9, 5}},
        {"COM 118.00 MHz",           0x1800,     {1, 8, 0, 0}},
        {"transponder 7700",         0x7700,     {7, 7, 0, 0}},
        {"all nines",                0x9999,     {9, 9, 9, 9}},
        {"nothing tuned",            0x0000,     {0, 0, 0, 0}},
        {"nibbles past 9 pass through", 0xFACE,  {15, 10, 12, 14}},
        {"only the low four digits", 0x12345678, {5, 6, 7, 8}},
    };
    for (const BcdCase& c : cases) {
        SCOPED_TRACE(c.name);
        vorlan::Sim sim;
        sim.set_bcd(0x18, c.code);
        const uint32_t bcd = bcd_of(sim.get(0x18));
        EXPECT_EQ(bcd, c.code);
        EXPECT_EQ(bcd_four_digits(bcd), c.digits);
    }
}

TEST(Bcd, OnlyTheFirstFourBytesOfTheValueCount) {
    // What else the host leaves in the value's last four bytes is not read.
    for (uint32_t rest : {0u, 1u, 0x3FF00000u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(rest);
        const double value = std::bit_cast<double>(std::array<uint32_t, 2>{0x1795, rest});
        EXPECT_EQ(bcd_of(value), 0x1795u);
    }
}

TEST(Bcd, DigitsByPlaceForTheSplitAdfFrequency) {
    // ADF 1234.5 kHz: hundreds, tens and units in one variable, thousands
    // (third nibble) and tenths (lowest nibble) in the other.
    const uint32_t main = 0x234, extension = 0x105;
    EXPECT_EQ(bcd_digit(extension, 2), 1u);
    EXPECT_EQ(bcd_digit(main, 2), 2u);
    EXPECT_EQ(bcd_digit(main, 1), 3u);
    EXPECT_EQ(bcd_digit(main, 0), 4u);
    EXPECT_EQ(bcd_digit(extension, 0), 5u);
    EXPECT_EQ(bcd_digit(0xF0000000u, 7), 15u);  // the highest place
    EXPECT_EQ(bcd_digit(0x0FFFFFFFu, 7), 0u);
}

}  // namespace
