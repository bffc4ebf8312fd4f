// TOGGLE2: the first spare spring-return switch; it sends 0x10173 as it
// springs back. It owns the five spare switches' state and the module's
// shared record of the tick counter.
//
// Reads:  sim_tick afresh on a push and every update
// Sends:  0x10173 on the spring-back
// Writes: toggle_position, toggle_release_tick (all five)
#include "gauges/airframe/toggles.h"

// The tick counter, which the module's timers count in (18 ticks a second).
constinit SimVar sim_tick = {.id = 0x1};

constinit int32_t toggle_position[5]     = {LEVER_CENTRED, LEVER_CENTRED, LEVER_CENTRED, LEVER_CENTRED, LEVER_CENTRED};
constinit int32_t toggle_release_tick[5] = {0, 0, 0, 0, 0};

VORLAN_GAUGE(TOGGLE2, toggle_gauge, 2);
