// SMOKING_SIGN: the no-smoking sign switch, a cabin sign: lever up or down, the
// chime heard with power.
//
// Reads:  power_available (CLOCK's), for the chime
// Sounds: the chime, with power
// Writes: smoking_sign_switch, its own position
#include "gauges/lighting/lighting.h"

extern int32_t smoking_sign_switch;

namespace {

constexpr TwoPositionSwitch lever = cabin_sign(&smoking_sign_switch);

}  // namespace

constinit int32_t smoking_sign_switch = LEVER_UP;

VORLAN_GAUGE(SMOKING_SIGN, two_position_gauge, lever);
