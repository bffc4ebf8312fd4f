// NAV1: the VHF NAV 1 frequency window, 1xx.xx MHz, with its four tuning
// areas. NAV_CONTROLLER shows the same receiver through the same record and
// digits.
//
// Reads:  0x18, the NAV 1 frequency (BCD), afresh by every digit
// Sends:  through the host, from its areas: 0x10068 / 0x10069 whole
//         megahertz down / up, 0x1006A / 0x1006B fraction down / up
// Writes: nav1_digits
#include "gauges/radios/digit_windows.h"

namespace {

constexpr TunedWindow window = {
    .frequency     = &nav1_frequency,
    .whole_down    = {.box = {53, 20, 52, 30}, .key_event = 0x10068},
    .whole_up      = {.box = {53, 0, 52, 30}, .key_event = 0x10069},
    .fraction_down = {.box = {106, 20, 52, 30}, .key_event = 0x1006A},
    .fraction_up   = {.box = {106, 0, 52, 30}, .key_event = 0x1006B},
};

}  // namespace

constinit SimVar nav1_frequency = {.id = 0x18};
constinit double nav1_digits[4] = {};

VORLAN_GAUGE(NAV1, tuned_window_gauge, window, &nav1_digits);
