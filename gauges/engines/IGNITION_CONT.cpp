// IGNITION_CONT: the ignition continuous switch, a big lever centred or down
// that only shows its own position.
//
// Sounds: the big-switch click
// Writes: ignition_cont_position
#include "frame/switch.h"

extern int32_t ignition_cont_position;

namespace {

constexpr SteppedLever lever = big_lever(&ignition_cont_position);

}  // namespace

constinit int32_t ignition_cont_position = LEVER_CENTRED;

VORLAN_GAUGE(IGNITION_CONT, lever_gauge, lever);
