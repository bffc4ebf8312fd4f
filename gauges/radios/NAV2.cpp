// NAV2: the VHF NAV 2 frequency window, 1xx.xx MHz, with its four tuning
// areas. The fraction areas start at x 79, inside the whole-megahertz ones,
// which are listed first and so take the clicks between x 79 and 104.
// NAV_CONTROLLER shows the same receiver through the same record and digits.
//
// Reads:  0x1B, the NAV 2 frequency (BCD), afresh by every digit
// Sends:  through the host, from its areas: 0x1006C / 0x1006D whole
//         megahertz down / up, 0x1006E / 0x1006F fraction down / up
// Writes: nav2_digits
#include "gauges/radios/digit_windows.h"

namespace {

constexpr TunedWindow window = {
    .frequency     = &nav2_frequency,
    .whole_down    = {.box = {53, 30, 52, 30}, .key_event = 0x1006C},
    .whole_up      = {.box = {53, 0, 52, 30}, .key_event = 0x1006D},
    .fraction_down = {.box = {79, 30, 52, 30}, .key_event = 0x1006E},
    .fraction_up   = {.box = {79, 0, 52, 30}, .key_event = 0x1006F},
};

}  // namespace

constinit SimVar nav2_frequency = {.id = 0x1B};
constinit double nav2_digits[4] = {};

VORLAN_GAUGE(NAV2, tuned_window_gauge, window, &nav2_digits);
