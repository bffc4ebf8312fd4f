// COM1: the COM 1 frequency window, 1xx.xx MHz, with its four tuning areas.
// The fraction areas start at x 79, inside the whole-megahertz ones, which
// are listed first and so take the clicks between x 79 and 104.
//
// Reads:  0x17, the COM 1 frequency (BCD), afresh by every digit
// Sends:  through the host, from its areas: 0x10064 / 0x10065 whole
//         megahertz down / up, 0x10066 / 0x10067 fraction down / up
// Writes: com1_digits
#include "gauges/radios/digit_windows.h"

// Tens of MHz, units of MHz, tenths, hundredths, as last split.
extern int32_t com1_digits[4];

namespace {

SimVar com1_frequency = {.id = 0x17};  // 118.00 MHz is 0x1800

constexpr TunedWindow window = {
    .frequency     = &com1_frequency,
    .whole_down    = {.box = {53, 30, 52, 30}, .key_event = 0x10064},
    .whole_up      = {.box = {53, 0, 52, 30}, .key_event = 0x10065},
    .fraction_down = {.box = {79, 30, 52, 30}, .key_event = 0x10066},
    .fraction_up   = {.box = {79, 0, 52, 30}, .key_event = 0x10067},
};

}  // namespace

constinit int32_t com1_digits[4] = {};

VORLAN_GAUGE(COM1, tuned_window_gauge, window, &com1_digits);
