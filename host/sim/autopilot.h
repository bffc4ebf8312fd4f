// The simulator stand-in's autopilot: the rates at which it flies a
// vertical speed or an altitude (host/sim/autopilot.cpp).
#pragma once

namespace vorlan::autopilot {

// The vertical speed in the simulator's units (metres per second x 256) for
// one foot per minute.
inline constexpr double UNITS_PER_FPM = 1.30048;

// Rates, per second of simulator time (18 ticks).
inline constexpr double VS_CHANGE_RATE     = 1200.0;  // ft/min gained or lost in a second
inline constexpr double CAPTURE_FPM_PER_FT = 5.0;     // toward the altitude: ft/min for each foot still to go

}  // namespace vorlan::autopilot
