// SEATBELT_SIGN: the seat-belt sign switch, a cabin sign: lever up or down, the
// chime heard with power.
//
// Reads:  power_available (CLOCK's), for the chime
// Sounds: the chime, with power
// Writes: seatbelt_sign_switch, its own position
#include "gauges/lighting/lighting.h"

extern int32_t seatbelt_sign_switch;

namespace {

constexpr TwoPositionSwitch lever = cabin_sign(&seatbelt_sign_switch);

}  // namespace

constinit int32_t seatbelt_sign_switch = LEVER_UP;

VORLAN_GAUGE(SEATBELT_SIGN, two_position_gauge, lever);
