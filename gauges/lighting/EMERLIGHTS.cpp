// EMERLIGHTS: the emergency-lights switch, a big lever centred (disarmed)
// or down (armed). It tells the simulator nothing; EMERWARN shows it.
//
// Sounds: the big-switch click
// Writes: emer_lights_switch
#include "gauges/lighting/lighting.h"

namespace {

constexpr SteppedLever lever = big_lever(&emer_lights_switch);

}  // namespace

constinit int32_t emer_lights_switch = LEVER_CENTRED;

VORLAN_GAUGE(EMERLIGHTS, lever_gauge, lever);
