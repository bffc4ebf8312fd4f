// XPNDR: the transponder code window, four digits, display only.
//
// Reads:  0x26, the transponder code (BCD), afresh by every digit
// Writes: xpndr_digits
#include "gauges/radios/digit_windows.h"

// The code's digits, first to last, as last split.
extern double xpndr_digits[4];

namespace {

SimVar xpndr_code = {.id = 0x26};

constexpr ImageDesc background = {.bitmap = 17680, .flags = IMAGE_KEYED};

constexpr auto code = bcd_window<&xpndr_code, &xpndr_digits>({
    .strip = WINDOW_STRIP,
    .y     = 0,
    .x     = {0, 26, 52, 78},
    .flags = WINDOW_DIGIT_FLAGS,
});

// Each element drawn on top of the one before.
using Elements = chain<background, code[0], code[1], code[2], code[3]>;

constexpr GaugeDesc gauge = {.mouse = NO_MOUSE_LIST};

}  // namespace

constinit double xpndr_digits[4] = {};

VORLAN_GAUGE(XPNDR, gauge_records, Elements, gauge);
