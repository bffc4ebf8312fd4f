// The simulator stand-in's autopilot: the rates at which it flies a
// vertical speed or an altitude (host/sim/autopilot.cpp).
#pragma once

#include <cstdint>

#include "host/sim/key_events.h"
#include "host/sim/sim.h"

namespace vorlan::autopilot {

// The vertical speed in the simulator's units (metres per second x 256) for
// one foot per minute.
inline constexpr double UNITS_PER_FPM = 1.30048;

// Rates, per second of simulator time (18 ticks).
inline constexpr double VS_CHANGE_RATE     = 1200.0;  // ft/min gained or lost in a second
inline constexpr double CAPTURE_FPM_PER_FT = 5.0;     // toward the altitude: ft/min for each foot still to go

// What the autopilot was last told: the rate to fly, ft/min, and the
// altitude to level at, feet.
inline constexpr uint32_t VS_SETTING      = STAND_IN_VARS + 0x100;
inline constexpr uint32_t ALTITUDE_TARGET = STAND_IN_VARS + 0x101;

// The vertical-speed hold (with 1; with 0 it lets go), the altitude hold and
// its release.
void hold_vertical_speed(Sim& sim, const KeyEventRow& row, int32_t value);
void hold_altitude(Sim& sim, const KeyEventRow& row, int32_t value);
void release_altitude(Sim& sim, const KeyEventRow& row, int32_t value);

}  // namespace vorlan::autopilot
