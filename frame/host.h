// The module's two calls into the host, and the simulator variables that
// several gauges share.
#pragma once

#include "frame/records.h"

extern "C" struct ImportTable ImportTable;

inline void read_sim_var(SimVar& var) { ImportTable.host.services->read_sim_var(&var); }

// Reads the variable and returns its value.
inline double read_value(SimVar& var) {
    read_sim_var(var);
    return var.value;
}

inline void send_key_event(uint32_t event_id, int32_t value = 0) {
    ImportTable.host.services->send_key_event(event_id, value);
}

// Module-level shared records, in the order they lie in the module's data.
extern SimVar sim_electrics_switch_c;  // 0x2E4, follows the battery master
extern SimVar sim_battery_master;      // 0x16C, 1.0 when on
extern SimVar sim_electrics_switch_b;  // 0x16B, follows the battery master
extern SimVar sim_pitch_deg;           // 0x4D
extern SimVar sim_bank_deg;            // 0x4F
extern SimVar sim_engine_running[4];   // 0x83, 0xA6, 0xC9, 0xEC: exactly 1.0 while burning fuel
extern SimVar sim_throttle_1;          // 0x80, engine 1 throttle, 0 idle .. 16383 full
extern SimVar sim_on_ground;           // 0x3C, exactly 1.0 on the ground
extern SimVar sim_altitude_ft;         // 0x4A
extern SimVar sim_vertical_speed;      // 0x41, metres per second times 256
extern SimVar sim_glideslope_dev;      // 0x29
extern SimVar sim_lateral_dev;         // 0x28, from the selected course
extern SimVar sim_nav1_course;         // 0x2D
extern SimVar sim_heading_deg;         // 0x51

// The tick counter, 18 ticks a second as the module's rates take it.
extern SimVar sim_tick;                // 0x1

// Reads all four engine-running variables.
inline void read_engines_running() {
    for (SimVar& engine : sim_engine_running) read_sim_var(engine);
}

// True when every engine's running value, as last read, is 0.0.
inline bool all_engines_stopped() {
    for (const SimVar& engine : sim_engine_running)
        if (engine.value != 0.0) return false;
    return true;
}
