// The conversions the gauges make, on every kind of double the simulator can
// deliver: each gives what the 32-bit x86 conversion gives, and none is
// undefined (the sanitizer suite runs these too).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "frame/numeric.h"

namespace {

constexpr double NaN      = std::numeric_limits<double>::quiet_NaN();
constexpr double INF      = std::numeric_limits<double>::infinity();
constexpr double TINY     = std::numeric_limits<double>::denorm_min();
// As a double this value is exact, 2^128 - 2^104, and so are its sums with 2^102 and 2^103 below;
// the only rounding is the one inside to_float.
constexpr double FLT_TOP  = std::numeric_limits<float>::max();

// One input with the result expected of each conversion, since a value can fit one type and not
// another: 2147483648.0 fits the uint32 but not the int32.
struct TruncCase {
    const char* name;
    double      value;
    int32_t     i32;
    int16_t     i16;
    uint32_t    u32;
};

// The 16-bit column is the low half of the int32 result: 70000 gives 70000 - 65536 = 4464,
// INT32_MAX gives 0xFFFF, which is -1, and INT32_MIN gives 0. The unsigned column wraps negatives
// that fit an int32, so -2.9 gives 0xFFFFFFFE, and holds 0x80000000 for NaN and for values outside
// both ranges.
TEST(Numeric, TruncationIsTowardZeroAndIndefiniteOutsideTheRange) {
    const TruncCase cases[] = {
        {"a positive fraction",         2.9,            2,         2,      2u},
        {"a negative fraction",         -2.9,           -2,        -2,     0xFFFFFFFEu},
        {"minus zero",                  -0.0,           0,         0,      0u},
        {"a subnormal",                 TINY,           0,         0,      0u},
        {"the largest int32",           2147483647.9,   INT32_MAX, -1,     2147483647u},
        {"one past it",                 2147483648.0,   INT32_MIN, 0,      2147483648u},
        {"the smallest int32",          -2147483648.9,  INT32_MIN, 0,      0x80000000u},
        {"one below it",                -2147483649.0,  INT32_MIN, 0,      0x80000000u},
        {"the largest uint32",          4294967295.5,   INT32_MIN, 0,      4294967295u},
        {"past the uint32 range",       4294967296.0,   INT32_MIN, 0,      0x80000000u},
        {"a 16-bit wrap",               70000.0,        70000,     4464,   70000u},
        {"huge",                        1e300,          INT32_MIN, 0,      0x80000000u},
        {"huge and negative",           -1e300,         INT32_MIN, 0,      0x80000000u},
        {"plus infinity",               INF,            INT32_MIN, 0,      0x80000000u},
        {"minus infinity",              -INF,           INT32_MIN, 0,      0x80000000u},
        {"NaN",                         NaN,            INT32_MIN, 0,      0x80000000u},
    };
    for (const TruncCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(trunc_i32(c.value), c.i32);
        EXPECT_EQ(trunc_i16(c.value), c.i16);
        EXPECT_EQ(trunc_u32(c.value), c.u32);
    }
}

struct FloatCase {
    const char* name;
    double      value;
    float       expected;
};

// Neighbouring floats at the top lie 2^104 apart. A quarter step past the largest (2^102) rounds
// back to it; half a step (2^103) is a tie that goes to the even neighbour, 2^128, which a float
// cannot hold, hence infinity.
TEST(Numeric, SinglePrecisionRoundsToNearestAndOverflowsToInfinity) {
    const FloatCase cases[] = {
        {"a tenth",                          0.1,                   0.1f},
        {"minus zero",                       -0.0,                  -0.0f},
        {"a double subnormal",               TINY,                  0.0f},
        {"the largest float",                FLT_TOP,               std::numeric_limits<float>::max()},
        {"just past it, rounding back",      FLT_TOP + 0x1p102,     std::numeric_limits<float>::max()},
        {"half a unit past it",              FLT_TOP + 0x1p103,     std::numeric_limits<float>::infinity()},
        {"negative, rounding back",          -(FLT_TOP + 0x1p102),  -std::numeric_limits<float>::max()},
        {"huge",                             1e300,                 std::numeric_limits<float>::infinity()},
        {"huge and negative",                -1e300,                -std::numeric_limits<float>::infinity()},
        {"plus infinity",                    INF,                   std::numeric_limits<float>::infinity()},
        {"minus infinity",                   -INF,                  -std::numeric_limits<float>::infinity()},
    };
    for (const FloatCase& c : cases) {
        SCOPED_TRACE(c.name);
        const float got = to_float(c.value);
        EXPECT_EQ(got, c.expected);
        // Equality alone takes -0.0f and 0.0f as the same, so the sign bit is compared too.
        EXPECT_EQ(std::signbit(got), std::signbit(c.expected));
    }
    // NaN is unequal even to itself, so it cannot be a row of the table.
    EXPECT_TRUE(std::isnan(to_float(NaN)));
}

TEST(Numeric, IntegerArithmeticWrapsAsTheProcessorDoes) {
    EXPECT_EQ(wrap_add(INT32_MAX, 1), INT32_MIN);
    EXPECT_EQ(wrap_sub(INT32_MIN, 1), INT32_MAX);
    // The full product is 2^32, whose low 32 bits are all zero.
    EXPECT_EQ(wrap_mul(65536, 65536), 0);
    EXPECT_EQ(wrap_mul(-32768, 65536), INT32_MIN);
    // The true quotient, 2147483648, is one more than an int32 holds, and plain C++ division would
    // be undefined here; the dividend is expected back.
    EXPECT_EQ(wrap_div(INT32_MIN, -1), INT32_MIN);
    // -3.5 is cut toward zero; rounding down would give -4.
    EXPECT_EQ(wrap_div(-7, 2), -3);
    EXPECT_EQ(wrap_div(7, 0), 0);
}

}  // namespace
