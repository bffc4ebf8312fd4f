// ENGICE_INBD: the inboard engines' anti-ice switch, lever centred or down;
// switched with power, it sets the valves of engines 2 and 3 travelling.
// It owns the four engines' valve state.
//
// Reads:  power_available (CLOCK's); sim_tick afresh on a click with power
// Sounds: the click
// Writes: engice_inbd_position; engines 2 and 3's valve travel
#include "gauges/airframe/anti_ice.h"

extern int32_t engice_inbd_position;

namespace {

constexpr EngineAntiIceSwitch inboard = {.position = &engice_inbd_position, .engines = {2, 3}};

}  // namespace

constinit int32_t engice_inbd_position         = LEVER_CENTRED;
constinit int32_t anti_ice_valve_in_transit[4] = {0, 0, 0, 0};
constinit int32_t anti_ice_valve_end_tick[4]   = {0, 0, 0, 0};

VORLAN_GAUGE(ENGICE_INBD, engine_anti_ice_gauge, inboard);
