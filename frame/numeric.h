// Conversions the gauges make, defined for every double the simulator can
// deliver (NaN, infinities, huge values, -0.0) and giving what the 32-bit x86
// conversion instructions give.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <limits>

// Truncation toward zero; NaN and values outside the 32-bit range give
// INT32_MIN, the x86 "integer indefinite" value.
constexpr int32_t trunc_i32(double v) {
    if (!(v > -2147483649.0 && v < 2147483648.0)) return INT32_MIN;
    return static_cast<int32_t>(v);
}

// Truncation toward zero for a reading that a gauge holds at a stop: a
// value above the stop gives the stop itself, however large, where a plain
// truncation would give INT32_MIN and the gauge its lower stop. The caller
// applies its lower stop to the result; NaN still gives INT32_MIN.
constexpr int32_t trunc_i32_at_most(double v, int32_t stop) {
    if (v > stop) return stop;
    return trunc_i32(v);
}

// The low 16 bits of the 32-bit truncation.
constexpr int16_t trunc_i16(double v) {
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(trunc_i32(v))));
}

constexpr int16_t low16(int32_t v) {
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(v)));
}

// Truncation to an unsigned 32-bit integer; a negative value keeps its two's
// complement bits, as the x86 conversion leaves them.
constexpr uint32_t trunc_u32(double v) {
    if (v >= 0.0 && v < 4294967296.0) return static_cast<uint32_t>(v);
    return static_cast<uint32_t>(trunc_i32(v));
}

// Rounding to single precision as the x86 conversion does: to the nearest
// float, a value past the largest float by half a unit in its last place or
// more to the infinity of its sign, NaN to NaN. A plain conversion of a
// double beyond the float range is undefined in C++.
constexpr float to_float(double v) {
    constexpr double largest = std::numeric_limits<float>::max();
    constexpr double to_infinity = largest + 0x1p103;  // half a unit in the last place of the largest float
    if (v >= to_infinity) return std::numeric_limits<float>::infinity();
    if (v <= -to_infinity) return -std::numeric_limits<float>::infinity();
    if (v > largest) return std::numeric_limits<float>::max();
    if (v < -largest) return -std::numeric_limits<float>::max();
    return static_cast<float>(v);
}

// A simulator variable is on only at exactly 1.0.
constexpr bool is_on(double v) { return v == 1.0; }

// 32-bit integer arithmetic that wraps as the x86 instructions do.
constexpr int32_t wrap_add(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t wrap_sub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
constexpr int32_t wrap_mul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
// Division that truncates toward zero; INT32_MIN / -1 wraps to INT32_MIN and
// a zero divisor gives 0 (callers guard against it where it matters).
constexpr int32_t wrap_div(int32_t a, int32_t b) {
    if (b == 0) return 0;
    if (a == INT32_MIN && b == -1) return INT32_MIN;
    return a / b;
}

// ---------------------------------------------------------------- BCD

// A binary-coded-decimal variable (a radio frequency, the transponder code)
// comes from the host as an unsigned 32-bit integer in the first four bytes
// of the value, not as a number.
constexpr uint32_t bcd_of(double value) { return std::bit_cast<std::array<uint32_t, 2>>(value)[0]; }

// Digit `place` of a BCD value, 0 being the lowest nibble.
constexpr uint32_t bcd_digit(uint32_t bcd, int place) { return (bcd >> (4 * place)) & 0xFu; }

// The four digits of a frequency without its leading 1 (110.90 MHz is
// 0x1090: 1, 0, 9, 0) or of a transponder code, first digit first.
constexpr std::array<uint32_t, 4> bcd_four_digits(uint32_t bcd) {
    return {bcd_digit(bcd, 3), bcd_digit(bcd, 2), bcd_digit(bcd, 1), bcd_digit(bcd, 0)};
}
