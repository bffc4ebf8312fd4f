// TOGGLE4: a spare spring-return switch; it sends 0x10175 as it springs back.
//
// Reads:  sim_tick afresh on a push and every update
// Sends:  0x10175 on the spring-back
// Writes: its toggle_position and toggle_release_tick (TOGGLE2's)
#include "gauges/airframe/toggles.h"

VORLAN_GAUGE(TOGGLE4, toggle_gauge, 4);
