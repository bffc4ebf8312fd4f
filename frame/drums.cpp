#include "frame/drums.h"

#include "frame/numeric.h"

namespace {

// digit_span is 100 for the tens drum, 1000 for the hundreds and so on; the
// drum rolls once the digits below it are within a tenth of turning over.
double drum_of(int32_t a, int32_t digit_span) {
    if (a < 0) a = 0;
    const int32_t digit = (a % (digit_span * 10)) / digit_span;
    const bool    rolls = a % digit_span > digit_span - 10;
    return 10.0 * digit + (rolls ? a % 10 : 0);
}

int32_t tenths(double v) { return trunc_i32(v * 10.0); }

}  // namespace

double drum_units(double v) {
    const uint32_t n = trunc_u32(v) / 10;
    return (v / 10.0 - n) * 10.0;
}

double drum_units_not_negative(double v) {
    const double units = drum_units(v);
    return units < 0.0 ? 0.0 : units;
}

double drum_tens_of(int32_t a) { return drum_of(a, 100); }
double drum_hundreds_of(int32_t a) { return drum_of(a, 1000); }
double drum_thousands_of(int32_t a) { return drum_of(a, 10000); }
double drum_ten_thousands_of(int32_t a) { return drum_of(a, 100000); }

double drum_tens(double v) { return drum_tens_of(tenths(v)); }
double drum_hundreds(double v) { return drum_hundreds_of(tenths(v)); }
double drum_thousands(double v) { return drum_thousands_of(tenths(v)); }
double drum_ten_thousands(double v) { return drum_ten_thousands_of(tenths(v)); }
