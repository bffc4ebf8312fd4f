// IGNITION_OVERRIDE: the ignition override switch, a big lever centred or down
// that only shows its own position.
//
// Sounds: the big-switch click
// Writes: ignition_override_position
#include "frame/switch.h"

extern int32_t ignition_override_position;

namespace {

constexpr SteppedLever lever = big_lever(&ignition_override_position);

}  // namespace

constinit int32_t ignition_override_position = LEVER_CENTRED;

VORLAN_GAUGE(IGNITION_OVERRIDE, lever_gauge, lever);
