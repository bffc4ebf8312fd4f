// ENG4ICE_VALVE: the NO 4 ANTI-ICE VALVE lamp, lit while engine 4's valve
// travels.
//
// Reads:  sim_tick afresh every update; anti_ice_valve_in_transit (ENGICE_INBD's)
// Writes: engine 4's anti_ice_valve_in_transit, ended
#include "gauges/airframe/anti_ice.h"

VORLAN_GAUGE(ENG4ICE_VALVE, valve_lamp_gauge, 4);
