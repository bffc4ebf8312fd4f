// Electrical power, battery and ground power: what other gauge folders read.
#pragma once

#include <cstdint>

// 1 while electrical power is available: the battery master is on or an
// engine is running. Worked out by CLOCK every frame.
extern int32_t power_available;

// BATTERYSW: 0 external power, 1 off, 2 battery (also its icon's image).
extern int32_t battery_switch;
enum : int32_t {
    BATTERY_SWITCH_EXTERNAL = 0,  // lever up
    BATTERY_SWITCH_OFF      = 1,  // centred
    BATTERY_SWITCH_BATTERY  = 2,  // lever down
};
// 1 once the switch was put to external power while ground power was available.
extern int32_t ext_power_on;
// 1 while the ground power cart is connected and ready (the ground crew's).
extern int32_t ext_power_available;
// 1 while the ground crew's air cart supplies air (MECH_CALL's).
extern int32_t ground_air_connected;

// The battery switch's start position, run by CLOCK on SVC_INIT.
void battery_switch_start_position();

// The simulator's battery master toggle, 0x16C.
inline constexpr uint32_t KEY_TOGGLE_BATTERY_MASTER = 0x102C1;
