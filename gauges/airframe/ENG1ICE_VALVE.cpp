// ENG1ICE_VALVE: the NO 1 ANTI-ICE VALVE lamp, lit while engine 1's valve
// travels.
//
// Reads:  sim_tick afresh every update; anti_ice_valve_in_transit (ENGICE_INBD's)
// Writes: engine 1's anti_ice_valve_in_transit, ended
#include "gauges/airframe/anti_ice.h"

VORLAN_GAUGE(ENG1ICE_VALVE, valve_lamp_gauge, 1);
