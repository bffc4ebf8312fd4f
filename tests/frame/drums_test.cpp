// The digit drums, probed where they stand still, roll, and clamp; and the
// counters built from them.
#include "frame/drums.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct DrumCase {
    double v;
    double units, tens, hundreds, thousands, ten_thousands;
};

TEST(Drums, TurnOverLikeAMechanicalCounter) {
    const DrumCase cases[] = {
        // v         units  tens  hundreds  thousands  ten-thousands
        {259.5,      9.5,   55,   20,       0,         0},   // tens halfway from 5 to 6
        {123.4,      3.4,   20,   10,       0,         0},
        {180,        0,     80,   10,       0,         0},   // whole: no drum between digits
        {7,          7,     0,    0,        0,         0},   // a digit window shows the digit
        {999.5,      9.5,   95,   95,       5,         0},   // every drum rolling together
        {9999.95,    9.95,  99,   99,       99,        9},
        {12345.6,    5.6,   40,   30,       20,        10},
        {-5,         -4294967295.0, 0, 0,   0,         0},   // negative: higher drums show 0
        {-123.4,     std::nan(""), 0, 0,    0,         0},
    };
    for (const DrumCase& c : cases) {
        SCOPED_TRACE(c.v);
        if (!std::isnan(c.units)) {
            EXPECT_NEAR(drum_units(c.v), c.units, 1e-6);
        }
        EXPECT_EQ(drum_tens(c.v), c.tens);
        EXPECT_EQ(drum_hundreds(c.v), c.hundreds);
        EXPECT_EQ(drum_thousands(c.v), c.thousands);
        EXPECT_EQ(drum_ten_thousands(c.v), c.ten_thousands);
    }
}

TEST(Drums, UnitsRunContinuouslyAndRepeatEveryTen) {
    EXPECT_NEAR(drum_units(0.0), 0.0, 1e-9);
    EXPECT_NEAR(drum_units(9.99), 9.99, 1e-9);
    EXPECT_NEAR(drum_units(10.0), 0.0, 1e-9);
    EXPECT_NEAR(drum_units(1234.25), drum_units(4.25), 1e-9);
}

TEST(Drums, ValuesNoGaugeShouldDeliverStillGiveFiniteDrums) {
    const double odd[] = {std::nan(""), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(), 1e300, -1e300, -0.0};
    for (double v : odd) {
        SCOPED_TRACE(v);
        EXPECT_EQ(drum_tens(v), 0);
        EXPECT_EQ(drum_hundreds(v), 0);
        EXPECT_EQ(drum_thousands(v), 0);
        EXPECT_EQ(drum_ten_thousands(v), 0);
    }
}

TEST(Drums, DistanceUnitsNeverShowANegativeDrum) {
    const struct {
        double v, units;
    } cases[] = {{5.3, 5.3}, {0.0, 0.0}, {-0.0, 0.0}, {-5.0, 0.0}, {-0.1, 0.0}, {123.4, 3.4}, {9.99, 9.99}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_NEAR(drum_units_not_negative(c.v), c.units, 1e-9);
    }
}

TEST(Drums, IntegerCountsRollWithTheirLastDigit) {
    // A count a gauge works out itself: 29.95 in hundredths is 2995.
    EXPECT_EQ(drum_tens_of(2995), 95);
    EXPECT_EQ(drum_hundreds_of(2995), 25);
    EXPECT_EQ(drum_thousands_of(2995), 0);
    EXPECT_EQ(drum_tens_of(-20), 0);
}

double counter_value = 0.0;
int32_t count_value = 0;

TEST(Counters, ADrumOfAWholeCountRollsWithItsLastDigit) {
    // 995 lb on drums of 100 lb: the hundreds strip half-way from 900 to
    // 000, the thousands drum half-way from 0 to 1.
    count_value = 995;
    EXPECT_EQ((drum_of_count<&count_value, drum_tens_of>(nullptr)), 95);
    EXPECT_EQ((drum_of_count<&count_value, drum_hundreds_of>(nullptr)), 5);
    count_value = 1000;
    EXPECT_EQ((drum_of_count<&count_value, drum_tens_of>(nullptr)), 0);
    EXPECT_EQ((drum_of_count<&count_value, drum_hundreds_of>(nullptr)), 10);
}

TEST(Counters, ARowOfDrumsShowsOneValueHighestDigitFirst) {
    constexpr auto counter = rolling_counter<&counter_value, 5>(
        CounterPlace<5>{.strip = 8240, .y = 131, .x = {76, 108, 140, 172, 205}, .flags = IMAGE_INSTRUMENT});
    const int32_t xs[] = {76, 108, 140, 172, 205};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(counter[i].bitmap, 8240u);
        EXPECT_EQ(counter[i].at.x, xs[i]);
        EXPECT_EQ(counter[i].at.y, 131);
        EXPECT_EQ(counter[i].flags, IMAGE_INSTRUMENT);
        EXPECT_EQ(counter[i].source, 0u);
        EXPECT_EQ(counter[i].update_x(nullptr), 1.0);  // moved in y only
        EXPECT_EQ(counter[i].travel, i == 4 ? 9.99 : 99.0);
    }
    // Fuel used 39.5 lb, then a value where every drum rolls together.
    const struct {
        double v;
        double drums[5];
    } cases[] = {
        {39.5,    {0, 0, 0, 35, 9.5}},
        {9999.95, {9, 99, 99, 99, 9.95}},
        {12345.6, {10, 20, 30, 40, 5.6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        counter_value = c.v;
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(counter[i].roll(nullptr), c.drums[i], 1e-6) << i;
    }
}

TEST(Counters, AThreeDrumCounterIsHundredsTensAndUnits) {
    constexpr auto counter =
        rolling_counter<&counter_value, 3>(CounterPlace<3>{.strip = 5952, .y = 206, .x = {125, 153, 178}});
    counter_value = 259.5;
    EXPECT_EQ(counter[0].roll(nullptr), 20);  // hundreds
    EXPECT_EQ(counter[1].roll(nullptr), 55);  // tens, halfway from 5 to 6
    EXPECT_NEAR(counter[2].roll(nullptr), 9.5, 1e-9);
    EXPECT_EQ(counter[0].travel, 99.0);
    EXPECT_EQ(counter[2].travel, 9.99);
}

}  // namespace
