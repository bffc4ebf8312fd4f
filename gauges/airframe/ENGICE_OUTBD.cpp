// ENGICE_OUTBD: the outboard engines' anti-ice switch, lever centred or
// down; switched with power, it sets the valves of engines 1 and 4
// travelling.
//
// Reads:  power_available (CLOCK's); sim_tick afresh on a click with power
// Sounds: the click
// Writes: engice_outbd_position; engines 1 and 4's valve travel
#include "gauges/airframe/anti_ice.h"

extern int32_t engice_outbd_position;

namespace {

constexpr EngineAntiIceSwitch outboard = {.position = &engice_outbd_position, .engines = {1, 4}};

}  // namespace

constinit int32_t engice_outbd_position = LEVER_CENTRED;

VORLAN_GAUGE(ENGICE_OUTBD, engine_anti_ice_gauge, outboard);
