// The autopilot: the modes and targets the panel (AUTOPILOT1) keeps and the
// per-frame control works with, the panel's simulator records that both
// read, and the commands both send to the simulator's autopilot.
//
// The per-frame control, autopilot_step, runs in CLOCK's update right after
// the power step: it rolls with the TURN KNOB and holds airspeed (IAS HOLD)
// or Mach number (MACH HOLD) by commanding a vertical speed.
#pragma once

#include <cstdint>

#include "frame/records.h"

// The PITCH SELECTOR's positions, also its icon's images.
enum : int32_t {
    PITCH_MACH_HOLD  = 0,
    PITCH_IAS_HOLD   = 1,
    PITCH_VERT_SPEED = 2,
    PITCH_GP_EXT     = 3,
    PITCH_HOLD       = 4,
};

// Which way the TURN KNOB was last turned: ap_turn_state.
enum : int32_t {
    TURN_CENTRED          = 0,
    TURN_TOWARD_POSITIVE  = 1,
    TURN_TOWARD_NEGATIVE  = 2,
};

// ---------------------------------------------------------------- state (AUTOPILOT1's)

extern int32_t ap_pitch_mode;       // PITCH_*; the control moves it to IAS HOLD or VERT SPEED
extern int32_t ap_turn_state;       // TURN_*; the control switches it between the two turning states
extern float   ap_turn_knob;        // the TURN KNOB, -32 .. 32 in steps of 1; 0 is the detent
extern float   ap_turn_target;      // written together with the knob, always the same value
extern float   ap_entry_vs_fpm;     // the vertical speed when the hold was entered, ft/min, signed
extern float   ap_commanded_vs;     // the last vertical-speed command, ft/min (or as sent)
extern float   ap_speed_target_kt;  // the airspeed IAS HOLD holds
extern float   ap_mach_target;      // the Mach number MACH HOLD holds, raw units of 0x40

// The panel's records, which the control reads afresh too. The Mach number,
// which ZEVO_ASI reads as well, is frame/host.h's sim_mach_number.
extern SimVar autopilot_sim_master;          // 0x67, on at exactly 1.0
extern SimVar autopilot_sim_turn_attitude;   // 0x50, compared with the TURN KNOB, in the knob's units
extern SimVar autopilot_sim_airspeed;        // 0x3D, indicated, knots
extern SimVar autopilot_sim_vertical_speed;  // 0x41, metres per second x 256

// The vertical speed in the simulator's units for one foot per minute.
inline constexpr double VS_UNITS_PER_FPM = 1.30048;

// Commands the panel and the control both send.
inline constexpr uint32_t KEY_AP_VS_SET       = 0x101F4;  // the vertical speed to fly, ft/min
inline constexpr uint32_t KEY_AP_VS_HOLD      = 0x10243;  // 1 holds the vertical speed, 0 lets go
inline constexpr uint32_t KEY_AP_ALTITUDE_SET = 0x1024C;  // the altitude to level at, feet

// The per-frame control, run by CLOCK on every update after the power step.
void autopilot_step();
