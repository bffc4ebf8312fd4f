// TOGGLE6: a spare spring-return switch; it sends 0x10177 as it springs back.
//
// Reads:  sim_tick afresh on a push and every update
// Sends:  0x10177 on the spring-back
// Writes: its toggle_position and toggle_release_tick (TOGGLE2's)
#include "gauges/airframe/toggles.h"

VORLAN_GAUGE(TOGGLE6, toggle_gauge, 6);
