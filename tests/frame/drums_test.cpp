// The digit drums, probed where they stand still, roll, and clamp.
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

TEST(Drums, IntegerCountsRollWithTheirLastDigit) {
    // A count a gauge works out itself: 29.95 in hundredths is 2995.
    EXPECT_EQ(drum_tens_of(2995), 95);
    EXPECT_EQ(drum_hundreds_of(2995), 25);
    EXPECT_EQ(drum_thousands_of(2995), 0);
    EXPECT_EQ(drum_tens_of(-20), 0);
}

}  // namespace
