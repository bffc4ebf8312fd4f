// The autopilot's per-frame control, run by CLOCK's update right after the
// power step: the TURN KNOB's roll commands, then IAS HOLD and MACH HOLD,
// which hold the airspeed or the Mach number by commanding a vertical
// speed. In VERT SPEED, G/P EXT and PITCH HOLD it sends nothing (the panel
// commands those itself), and with the autopilot master off nothing at all.
//
// Reads:  afresh, through the panel's records: 0x67 and 0x50 (roll), 0x3D
//         and 0x41 (IAS HOLD), 0x40 (sim_mach_number) and 0x41 again (MACH
//         HOLD); 0x67 as the roll step read it (both holds); the panel's
//         modes and targets
// Sends:  the roll commands; vertical-speed commands with their hold and,
//         going faster than the target, an altitude to level at
// Writes: ap_pitch_mode (to IAS HOLD or VERT SPEED), ap_turn_state (between
//         its two turning states), ap_commanded_vs
#include "frame/gauge.h"
#include "gauges/autopilot/autopilot.h"

namespace {

// Rolling toward the TURN KNOB's target: it lies above the attitude value,
// is reached (or passed), or lies below it.
constexpr uint32_t KEY_ROLL_TOWARD_HIGHER = 0x10095;
constexpr uint32_t KEY_ROLL_ON_TARGET     = 0x10096;
constexpr uint32_t KEY_ROLL_TOWARD_LOWER  = 0x10097;

// IAS HOLD: 500 ft/min for every knot off the target, and at 15 knots off
// it gives way to VERT SPEED.
constexpr double FPM_PER_KNOT   = 500.0;
constexpr double SPEED_LIMIT_KT = 15.0;

// MACH HOLD, in the raw Mach units: 25 ft/min a unit, VERT SPEED at 655.3
// off (Mach 0.032), and IAS HOLD below 10235 (Mach 0.5).
constexpr double FPM_PER_MACH_UNIT = 25.0;
constexpr double MACH_LIMIT        = 655.3;
constexpr double MACH_HOLD_FLOOR   = 10235.0;

// Going faster than the target the autopilot is given an altitude it will
// not reach before the speed is back: far above in a climb, the ground in a
// descent.
constexpr int32_t LEVEL_OFF_CLIMBING   = 50000;
constexpr int32_t LEVEL_OFF_DESCENDING = 0;

bool master_on() { return is_on(autopilot_sim_master.value); }

// The rules of each turning state see the state as the rules before them
// left it: a knob on the other side of the detent switches it.
void roll_control() {
    read_sim_var(autopilot_sim_master);
    read_sim_var(autopilot_sim_turn_attitude);
    if (!master_on()) return;
    const double knob     = ap_turn_knob;
    const double target   = ap_turn_target;
    const double attitude = autopilot_sim_turn_attitude.value;
    if (ap_turn_state == TURN_TOWARD_POSITIVE) {
        if (target > attitude) send_key_event(KEY_ROLL_TOWARD_HIGHER);
        if (target <= attitude) send_key_event(KEY_ROLL_ON_TARGET);
        if (knob < 0.0 && target > attitude) send_key_event(KEY_ROLL_TOWARD_HIGHER);
        if (knob < 0.0 && knob < attitude) ap_turn_state = TURN_TOWARD_NEGATIVE;
    }
    if (ap_turn_state == TURN_TOWARD_NEGATIVE) {
        if (target < attitude) send_key_event(KEY_ROLL_TOWARD_LOWER);
        if (target >= attitude) send_key_event(KEY_ROLL_ON_TARGET);
        if (knob > 0.0 && target < attitude) send_key_event(KEY_ROLL_TOWARD_LOWER);
        if (knob > 0.0 && knob > attitude) ap_turn_state = TURN_TOWARD_POSITIVE;
    }
}

// The command is kept in single precision and sent truncated from the full
// value.
void command_vs(double fpm) {
    ap_commanded_vs = to_float(fpm);
    send_key_event(KEY_AP_VS_SET, trunc_i32(fpm));
    send_key_event(KEY_AP_VS_HOLD, 1);
}

// Off the target, the entry vertical speed plus gain for each unit the value
// is above it; on it, the simulator's vertical speed as it stands, in its own
// units, not ft/min. With no entry speed nothing is commanded.
void hold_command(double value, double target, double fpm_per_unit, double raw_vs) {
    const double entry = ap_entry_vs_fpm;
    if (entry == 0.0) return;
    if (target < value) {
        command_vs((value - target) * fpm_per_unit + entry);
        send_key_event(KEY_AP_ALTITUDE_SET, entry > 0.0 ? LEVEL_OFF_CLIMBING : LEVEL_OFF_DESCENDING);
    } else if (target > value) {
        command_vs((value - target) * fpm_per_unit + entry);
    } else if (target == value) {
        command_vs(raw_vs);
    }
}

// True when the value is off the target by the limit or more.
bool beyond(double value, double target, double limit) {
    return (target < value && value - target >= limit) || (target > value && target - value >= limit);
}

void ias_hold() {
    const double airspeed = read_value(autopilot_sim_airspeed);
    const double raw_vs   = read_value(autopilot_sim_vertical_speed);
    if (ap_pitch_mode != PITCH_IAS_HOLD || !master_on()) return;
    const double target = ap_speed_target_kt;
    if (beyond(airspeed, target, SPEED_LIMIT_KT)) {
        ap_pitch_mode = PITCH_VERT_SPEED;
        return;
    }
    hold_command(airspeed, target, FPM_PER_KNOT, raw_vs);
}

// Below Mach 0.5 the pitch goes to IAS HOLD, which acts from the next frame.
void mach_hold() {
    const double mach   = read_value(sim_mach_number);
    const double raw_vs = read_value(autopilot_sim_vertical_speed);
    if (ap_pitch_mode != PITCH_MACH_HOLD || !master_on()) return;
    if (mach < MACH_HOLD_FLOOR) {
        ap_pitch_mode = PITCH_IAS_HOLD;
        return;
    }
    const double target = ap_mach_target;
    if (beyond(mach, target, MACH_LIMIT)) {
        ap_pitch_mode = PITCH_VERT_SPEED;
        return;
    }
    hold_command(mach, target, FPM_PER_MACH_UNIT, raw_vs);
}

}  // namespace

void autopilot_step() {
    roll_control();
    ias_hold();
    mach_hold();
}
