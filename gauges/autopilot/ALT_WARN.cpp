// ALT_WARN: the altitude alert lamp on its own, lit with power in the
// selector lamps' window. It takes no click and has no service function.
//
// Reads:  0x4A afresh through sim_altitude_ft, every update of the light;
//         selected_altitude_ft (ALT_SEL's), power_available (CLOCK's)
// Writes: altitude_deviation_ft
#include "frame/lamp.h"
#include "gauges/autopilot/altitude_selector.h"

namespace {

constexpr Lamp light = {
    .background = 16704,
    .light      = 16720,
    .lit        = altitude_lamp<true>,
    .mouse      = no_clickable_row(0),
};

}  // namespace

VORLAN_GAUGE(ALT_WARN, lamp_gauge, light);
