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

// ---------------------------------------------------------------- shared records
//
// The module-level records, in the order they lie in the module's data. A
// gauge reads one "afresh" when it calls read_sim_var on it right before it
// uses the value; it uses one "as last read" when it takes the value that
// another reader (usually the same frame's) fetched, without reading it
// itself. Each reader is named with what it does there.
//
// record                   id      read afresh by                           used as last read by
// sim_electrics_switch_c   0x2E4   BATTERYSW (switching the electrics)
// sim_battery_master       0x16C   CLOCK (every update; SVC_INIT, the
//                                  battery switch's start), BATTERYSW
//                                  (every move)
// sim_electrics_switch_b   0x16B   BATTERYSW (switching the electrics)
// sim_pitch_deg            0x4D    SPERRY_ADI (the pitch command bar)
// sim_bank_deg             0x4F    ADI (the roll-steering pointer),
//                                  SPERRY_ADI (the roll command bar)
// sim_engine_running[4]    0x83,   CLOCK (every update), N2E1-4,            BATTERYSW (up to off), THROTTLE_QUAD
//                          0xA6,   GE_N2E1-4 and EGT1-4 (their engine's     (light-off, every update),
//                          0xC9,   needle), THROTTLE_QUAD (SVC_INIT),       START_SWITCHES (starter, every
//                          0xEC    BATTERYSW (down to off or battery),      update; START buttons)
//                                  MECH_CALL (the disconnect)
// sim_throttle_1           0x80    THROTTLE_QUAD (takeoff warning, every
//                                  update), GEAR_HANDLE (the unsafe lamp,
//                                  every update)
// sim_on_ground            0x3C    MECH_CALL (every update; every press)
// sim_altitude_ft          0x4A    ALT_SEL and ALT_SEL60 (every update;
//                                  their lamps), ALT_WARN (its lamp)
// sim_vertical_speed       0x41    RADALT1 (every update, its sign alone),
//                                  ALT_SEL and ALT_SEL60 (every update)
// sim_glideslope_dev       0x29    SPERRY_ADI (the pitch command bar)
// sim_lateral_dev          0x28    SPERRY_ADI (the roll command bar)
// sim_nav1_course          0x2D    SPERRY_ADI (the roll command bar in
//                                  RADIO AUTO, within 109 of the course)
// sim_heading_deg          0x51    ADI (the roll-steering pointer)
//
// A second widely shared record, declared with TOGGLE2:
//
// sim_tick                 0x1     MECH_CALL (every update; ordering the     MECH_CALL (calling for ground
//                                  air cart), TOGGLE2-6 (every update;      power)
//                                  every push), PITOT (a step with power),
//                                  HEATER_INOP (every update), ENGICE_INBD
//                                  and ENGICE_OUTBD (a click with power),
//                                  ENG1ICE_VALVE-ENG4ICE_VALVE (every
//                                  update), STALL_TEST (every update; each
//                                  push), FU_RESET (every update; a press)
// sim_clock_seconds        0x5     XPNDR2 (the reply lamp, every update),
//                                  OVRSPD_WARN (the lamp, every update)
//
// One gauge's record that others share: the autopilot panel's Mach number,
// which its per-frame control (run by CLOCK) and ZEVO_ASI read too.
//
// sim_mach_number          0x40    ZEVO_ASI (SVC_PRE_DRAW, for its Mach
//                                  disc), AUTOPILOT1 (the PITCH SELECTOR
//                                  toward MACH HOLD), CLOCK's autopilot
//                                  step (MACH HOLD, every update)
//
// Other variables that several gauges read, each through records of its own:
// the tick counter 0x1 (START_SWITCHES, THROTTLE_QUAD), the on-ground flag
// 0x3C (THROTTLE_QUAD), and each engine's N2 (0x271, 0x284, 0x297, 0x2AA:
// the needles of N2E1-4 and GE_N2E1-4, and STARTER_PRESS for engine 3); the
// heading 0x51 (the compass cards of HSI, SPERRY_HSI and RMI, the course
// pointers of HSI and SPERRY_HSI, and SPERRY_ADI's roll command bar), the
// heading bug 0x6B (the heading bugs of HSI and SPERRY_HSI, the roll steering
// of ADI and SPERRY_ADI), the NAV 1 course 0x2D (HSI, SPERRY_HSI,
// NAV_CONTROLLER) and the lateral deviation 0x28 (HSI, SPERRY_HSI), the NAV
// frequencies 0x18 and 0x1B (NAV_CONTROLLER with NAV1 and NAV2, through
// NAV1's and NAV2's records), the DME distances 0x1F and 0x23 (DME1,
// DME2, SPERRY_HSI), the altitude 0x4A (ALT, AUTOPILOT1) and the vertical
// speed 0x41 (VSI, AUTOPILOT1); the airspeed 0x3D (ASI, ZEVO_ASI,
// AUTOPILOT1, SPERRY_ADI's fast/slow pointer, OVRSPD_WARN), the Mach number 0x40 (MACH,
// TAS) and the maximum speed 0x3F (ASI, OVRSPD_WARN). The total air
// temperature 0x15E is one record of the engine folder's
// (total_air_temperature, gauges/engines/pressure_ratio.h) that the needles
// of EPR1-4 and OLD_EPR1-4 each read afresh. The autopilot panel's records
// of 0x67, 0x50, 0x3D and 0x41 (gauges/autopilot/autopilot.h) serve it and
// the per-frame control CLOCK runs, both reading afresh.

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

// The tick counter, 18 ticks a second as the module's rates take it
// (TOGGLE2's).
extern SimVar sim_tick;                // 0x1

// The simulator clock's seconds; its whole part counts up once a second
// (OVRSPD_WARN's).
extern SimVar sim_clock_seconds;       // 0x5

// The autopilot panel's record of the Mach number.
extern SimVar sim_mach_number;         // 0x40, Mach x 20469.6875 (ZEVO_ASI takes it as x 65536 / 3.2)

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
