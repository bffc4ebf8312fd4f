// AUTOPILOT1: the autopilot control panel. From left to right: the PITCH
// SELECTOR (MACH HOLD, IAS HOLD, VERT SPEED, G/P EXT, PITCH HOLD), the
// vertical-speed wheel (DESCEND at the top, CLIMB at the bottom) with the
// altitude-hold button in its middle, the TURN KNOB, the servo switch (OFF,
// YAW DAMPER, AUTO PILOT) and the NAV SELECTOR (EXT NAV, HDG SEL, TURN KNOB,
// LOC VOR, ILS). The simulator's autopilot does the flying: the panel keeps
// its controls' positions and the targets the per-frame control holds, and
// tells the simulator when a control moves. It never looks at the power.
//
// Reads:  afresh, through its own records: 0x41 (every control that takes
//         the vertical speed), 0x3D and 0x67 (the PITCH SELECTOR; 0x67 also
//         the wheel's display), 0x4A (the PITCH SELECTOR, the wheel's
//         button), 0x6B (the servos leaving AUTO PILOT), 0x29 (every update
//         in ILS), 0xA (the lit legends); 0x40 through sim_mach_number (the
//         PITCH SELECTOR)
// Sends:  the vertical-speed, altitude and hold commands, the autopilot
//         master and yaw damper, the heading bug, the TURN KNOB's and the NAV
//         SELECTOR's commands
// Writes: the ap_* state
#include "frame/gauge.h"
#include "gauges/autopilot/autopilot.h"

namespace {

// The NAV SELECTOR's positions, also its icon's images.
enum : int32_t {
    NAV_EXT_NAV   = 0,
    NAV_HDG_SEL   = 1,
    NAV_TURN_KNOB = 2,
    NAV_LOC_VOR   = 3,
    NAV_ILS       = 4,
};

// The servo switch's positions, also its icon's images.
enum : int32_t {
    SERVOS_OFF        = 0,
    SERVOS_YAW_DAMPER = 1,
    SERVOS_AUTO_PILOT = 2,
};

constexpr uint32_t KEY_AP_MASTER_ON        = 0x10100;
constexpr uint32_t KEY_AP_MASTER_OFF       = 0x100FF;
constexpr uint32_t KEY_YAW_DAMPER_ON       = 0x10215;
constexpr uint32_t KEY_YAW_DAMPER_OFF      = 0x10216;
constexpr uint32_t KEY_ALTITUDE_HOLD_ON    = 0x10237;
constexpr uint32_t KEY_ALTITUDE_HOLD_OFF   = 0x10238;
constexpr uint32_t KEY_HEADING_BUG_SET     = 0x101FA;  // whole degrees
constexpr uint32_t KEY_GP_EXT              = 0x10114;  // with 1, entering G/P EXT
constexpr uint32_t KEY_PITCH_HOLD          = 0x1010C;  // with 1, entering PITCH HOLD
constexpr uint32_t KEY_TURN_KNOB_MOVED     = 0x10119;  // with 1: every knob step; the servos leaving AUTO PILOT
constexpr uint32_t KEY_TURN_KNOB_MODE      = 0x1023B;  // 1 every knob step; 0 into TURN KNOB
constexpr uint32_t KEY_TURN_KNOB_CENTRED   = 0x10111;  // with 1, back at the detent

// The TURN KNOB's travel and its pointer's.
constexpr float   TURN_KNOB_STOP     = 32.0f;
constexpr int32_t TURN_POINTER_STOP  = 30;

// The wheel shows 6000 for anything above 5000 (no mark between), and at
// most 5000 down.
constexpr int32_t WHEEL_STEP_FPM     = 100;
constexpr int32_t WHEEL_MARK_FPM     = 5000;
constexpr int32_t WHEEL_TOP_FPM      = 6000;

// In ILS, a glideslope deviation in this open band puts the pitch in VERT SPEED.
constexpr int32_t GLIDESLOPE_LOW     = -30;
constexpr int32_t GLIDESLOPE_HIGH    = 0;

double VORLAN_CALL  legends_lit(Element*);
double VORLAN_CALL  turn_knob_pointer(Element*);
double VORLAN_CALL  vs_wheel_shown(Element*);
int32_t VORLAN_CALL pitch_toward_mach_hold(MousePoint*, uint32_t);
int32_t VORLAN_CALL pitch_toward_pitch_hold(MousePoint*, uint32_t);
int32_t VORLAN_CALL wheel_toward_descend(MousePoint*, uint32_t);
int32_t VORLAN_CALL wheel_toward_climb(MousePoint*, uint32_t);
int32_t VORLAN_CALL hold_present_altitude(MousePoint*, uint32_t);
int32_t VORLAN_CALL turn_knob_left(MousePoint*, uint32_t);
int32_t VORLAN_CALL turn_knob_right(MousePoint*, uint32_t);
int32_t VORLAN_CALL servos_up(MousePoint*, uint32_t);
int32_t VORLAN_CALL servos_down(MousePoint*, uint32_t);
int32_t VORLAN_CALL nav_toward_ext_nav(MousePoint*, uint32_t);
int32_t VORLAN_CALL nav_toward_ils(MousePoint*, uint32_t);
void VORLAN_CALL    autopilot_panel_service(GaugeHeader*, uint32_t service_id, uint32_t);

// The panel's own state; the rest is in autopilot.h.
constinit int32_t ap_nav_mode             = NAV_TURN_KNOB;
constinit int32_t ap_servo_switch         = SERVOS_OFF;
constinit int32_t ap_turn_knob_deg        = 0;     // the knob as its pointer last showed it
constinit int32_t ap_selected_vs_fpm      = 0;     // no limits
constinit int32_t ap_current_vs_fpm       = 0;     // as the last control that reads it took it
constinit int32_t ap_vs_display           = 0;
constinit int32_t ap_glideslope_deviation = -120;  // refreshed in ILS only
constinit int32_t ap_heading_bug_deg      = 0;
constinit int32_t ap_hold_altitude_ft     = 0;

constinit SimVar autopilot_sim_altitude    = {.id = 0x4A};  // feet
constinit SimVar autopilot_sim_heading_bug = {.id = 0x6B};  // degrees
constinit SimVar autopilot_sim_glideslope  = {.id = 0x29};  // the simulator's units
constinit SimVar autopilot_sim_panel_light = {.id = 0xA};   // the legends are lit at exactly 1.0

// ---------------------------------------------------------------- records

// clang-format off
constexpr NonlinearityPoint turn_knob_rows[] = {
    {.x = 248, .y = 88, .value =  45},
    {.x = 300, .y = 28, .value =   0},
    {.x = 357, .y = 88, .value = -45},
};
// clang-format on

constexpr ImageDesc panel = {.bitmap = 12288, .flags = IMAGE_KEYED};

constexpr IconDesc lit_legends = {
    .bitmap      = 12304,
    .update      = legends_lit,
    .image_count = 1,
    .flags       = IMAGE_LAMP,
};

constexpr NeedleDesc turn_knob = {
    .bitmap               = 12320,
    .at                   = {300, 87},
    .pivot                = {55, 51},
    .update               = turn_knob_pointer,
    .table                = turn_knob_rows,
    .max_degrees_per_tick = 3,
    .flags                = IMAGE_MOVING,
};

// The wheel's strip moves in y only, DESCEND (negative) toward the bottom.
constexpr MovingImageDesc vs_wheel = {
    .bitmap   = 12352,
    .at       = {196, 37},
    .update_x = drum_x,
    .min_x    = 0.0,
    .max_x    = 0.0,
    .update_y = vs_wheel_shown,
    .min_y    = 6000.0,
    .max_y    = -6000.0,
    .flags    = IMAGE_BACKLIT | IMAGE_REDRAWN,
};

constexpr IconDesc pitch_selector = {
    .bitmap      = 12384,  // MACH HOLD .. PITCH HOLD
    .at          = {36, 29},
    .update      = show<&ap_pitch_mode>,
    .image_count = 5,
    .flags       = IMAGE_MOVING,
};

constexpr IconDesc servo_switch = {
    .bitmap      = 12336,  // OFF, YAW DAMPER, AUTO PILOT
    .at          = {367, 9},
    .update      = show<&ap_servo_switch>,
    .image_count = 3,
    .flags       = IMAGE_MOVING,
};

constexpr IconDesc nav_selector = {
    .bitmap      = 12368,  // EXT NAV .. ILS
    .at          = {479, 35},
    .update      = show<&ap_nav_mode>,
    .image_count = 5,
    .select_mode = 3,  // the only icon that picks its images so
    .flags       = IMAGE_MOVING,
};

// Each element drawn on top of the one before.
using Elements = chain<panel, lit_legends, turn_knob, vs_wheel, pitch_selector, servo_switch, nav_selector>;

// clang-format off
constexpr MouseArea rows[] = {
    mouse_call({ 36, 29, 40, 40}, CURSOR_HAND,  MOUSE_LEFT_CLICK,  pitch_toward_mach_hold),
    mouse_call({ 77, 29, 40, 40}, CURSOR_HAND,  MOUSE_LEFT_CLICK,  pitch_toward_pitch_hold),
    mouse_call({195, 25, 26, 30}, CURSOR_DOWN,  MOUSE_LEFT_REPEAT, wheel_toward_descend),
    mouse_call({202, 70, 20, 15}, CURSOR_HAND,  MOUSE_LEFT_CLICK,  hold_present_altitude),
    mouse_call({195,110, 26, 30}, CURSOR_UP,    MOUSE_LEFT_REPEAT, wheel_toward_climb),
    mouse_call({259, 60, 30, 40}, CURSOR_LEFT,  MOUSE_LEFT_REPEAT, turn_knob_left),
    mouse_call({319, 60, 30, 40}, CURSOR_RIGHT, MOUSE_LEFT_REPEAT, turn_knob_right),
    mouse_call({406, 10, 45, 35}, CURSOR_HAND,  MOUSE_LEFT_CLICK,  servos_up),
    mouse_call({396, 86, 45, 35}, CURSOR_HAND,  MOUSE_LEFT_CLICK,  servos_down),
    mouse_call({479, 30, 40, 60}, CURSOR_HAND,  MOUSE_LEFT_CLICK,  nav_toward_ext_nav),
    mouse_call({521, 30, 40, 60}, CURSOR_HAND,  MOUSE_LEFT_CLICK,  nav_toward_ils),
};
// clang-format on

constexpr GaugeDesc gauge = {.mouse = mouse_list(0xAB0E, rows), .service = autopilot_panel_service};

// The NAV SELECTOR's commands for each step, by the position it leaves; all
// with value 0. A step beyond either end sends nothing.
struct NavStep {
    uint32_t events[3];  // 0: none
};

// clang-format off
constexpr NavStep toward_ext_nav[5] = {
    /* EXT NAV: the stop          */ {},
    /* HDG SEL  -> EXT NAV        */ {0x10347, 0x10113},
    /* TURN KNOB -> HDG SEL       */ {0x10106},
    /* LOC VOR  -> TURN KNOB      */ {KEY_TURN_KNOB_MODE, 0x1011B, 0x10116},
    /* ILS      -> LOC VOR        */ {0x10116, 0x10113},
};
constexpr NavStep toward_ils[5] = {
    /* EXT NAV  -> HDG SEL        */ {0x10347, 0x1011B, 0x10106},
    /* HDG SEL  -> TURN KNOB      */ {KEY_TURN_KNOB_MODE},
    /* TURN KNOB -> LOC VOR       */ {0x10113},
    /* LOC VOR  -> ILS            */ {0x1010E},
    /* ILS: the stop              */ {},
};
// clang-format on

// ---------------------------------------------------------------- functions

void read_vertical_speed() {
    ap_current_vs_fpm = trunc_i32(read_value(autopilot_sim_vertical_speed) / VS_UNITS_PER_FPM);
}

// The vertical speed as it is now becomes the hold's entry speed, and the command.
void store_entry_vs() {
    ap_entry_vs_fpm = to_float(ap_current_vs_fpm);
    ap_commanded_vs = ap_entry_vs_fpm;
}

// Fly the selected vertical speed, without an altitude to level at.
void command_selected_vs() {
    send_key_event(KEY_AP_VS_SET, ap_selected_vs_fpm);
    send_key_event(KEY_AP_VS_HOLD, 1);
    send_key_event(KEY_AP_ALTITUDE_SET, 0);
}

double VORLAN_CALL legends_lit(Element*) { return lamp(is_on(read_value(autopilot_sim_panel_light))); }

double VORLAN_CALL turn_knob_pointer(Element*) {
    ap_turn_knob_deg = trunc_i32(ap_turn_knob);
    if (ap_turn_knob_deg > TURN_POINTER_STOP) ap_turn_knob_deg = TURN_POINTER_STOP;
    if (ap_turn_knob_deg < -TURN_POINTER_STOP) ap_turn_knob_deg = -TURN_POINTER_STOP;
    return ap_turn_knob_deg;
}

// In VERT SPEED with the autopilot on the wheel follows the selection;
// otherwise it stays where it stood.
double VORLAN_CALL vs_wheel_shown(Element*) {
    read_sim_var(autopilot_sim_master);
    if (ap_pitch_mode == PITCH_VERT_SPEED && is_on(autopilot_sim_master.value)) ap_vs_display = ap_selected_vs_fpm;
    if (ap_vs_display > WHEEL_MARK_FPM) ap_vs_display = WHEEL_TOP_FPM;
    if (ap_vs_display < -WHEEL_MARK_FPM) ap_vs_display = -WHEEL_MARK_FPM;
    return ap_vs_display;
}

// Every click toward MACH HOLD takes the vertical speed as the entry speed
// and the Mach number as the target, also at the stop.
int32_t VORLAN_CALL pitch_toward_mach_hold(MousePoint*, uint32_t) {
    read_vertical_speed();
    read_sim_var(sim_mach_number);
    read_sim_var(autopilot_sim_altitude);
    read_sim_var(autopilot_sim_master);
    read_sim_var(autopilot_sim_airspeed);
    store_entry_vs();
    ap_mach_target = to_float(sim_mach_number.value);
    switch (ap_pitch_mode) {
        case PITCH_HOLD:
            ap_pitch_mode = PITCH_GP_EXT;
            send_key_event(KEY_GP_EXT, 1);
            break;
        case PITCH_GP_EXT:
            ap_pitch_mode      = PITCH_VERT_SPEED;
            ap_selected_vs_fpm = ap_current_vs_fpm;
            if (is_on(autopilot_sim_master.value)) send_key_event(KEY_AP_VS_SET, ap_selected_vs_fpm);
            send_key_event(KEY_AP_VS_HOLD, 1);
            break;
        case PITCH_VERT_SPEED:
            ap_pitch_mode      = PITCH_IAS_HOLD;
            ap_speed_target_kt = to_float(autopilot_sim_airspeed.value);
            command_selected_vs();
            break;
        case PITCH_IAS_HOLD:
            ap_pitch_mode  = PITCH_MACH_HOLD;
            ap_mach_target = to_float(sim_mach_number.value);
            command_selected_vs();
            break;
        default:  // at MACH HOLD, the stop
            break;
    }
    return 0;
}

int32_t VORLAN_CALL pitch_toward_pitch_hold(MousePoint*, uint32_t) {
    read_vertical_speed();
    read_sim_var(autopilot_sim_master);
    read_sim_var(autopilot_sim_airspeed);
    const bool master_on = is_on(autopilot_sim_master.value);
    switch (ap_pitch_mode) {
        case PITCH_MACH_HOLD:
            ap_pitch_mode      = PITCH_IAS_HOLD;
            ap_speed_target_kt = to_float(autopilot_sim_airspeed.value);
            store_entry_vs();
            if (master_on) send_key_event(KEY_AP_VS_SET, ap_selected_vs_fpm);
            send_key_event(KEY_AP_VS_HOLD, 1);
            break;
        case PITCH_IAS_HOLD:
            ap_pitch_mode      = PITCH_VERT_SPEED;
            ap_selected_vs_fpm = ap_current_vs_fpm;
            if (master_on) send_key_event(KEY_AP_VS_SET, ap_selected_vs_fpm);
            send_key_event(KEY_AP_VS_HOLD, 1);
            send_key_event(KEY_AP_ALTITUDE_SET, 0);
            break;
        case PITCH_VERT_SPEED:
            ap_pitch_mode = PITCH_GP_EXT;
            break;
        case PITCH_GP_EXT:
            ap_pitch_mode = PITCH_HOLD;
            send_key_event(KEY_PITCH_HOLD, 1);
            break;
        default:  // at PITCH HOLD, the stop
            break;
    }
    return 0;
}

// The wheel has no stops, and engages VERT SPEED whatever the autopilot.
void turn_wheel(int32_t step) {
    ap_selected_vs_fpm = wrap_add(ap_selected_vs_fpm, step);
    ap_pitch_mode      = PITCH_VERT_SPEED;
    command_selected_vs();
}

int32_t VORLAN_CALL wheel_toward_descend(MousePoint*, uint32_t) {
    turn_wheel(-WHEEL_STEP_FPM);
    return 0;
}

int32_t VORLAN_CALL wheel_toward_climb(MousePoint*, uint32_t) {
    turn_wheel(WHEEL_STEP_FPM);
    return 0;
}

// The button levels the aircraft at the altitude it has now; the pitch
// selector stays where it is.
int32_t VORLAN_CALL hold_present_altitude(MousePoint*, uint32_t) {
    send_key_event(KEY_ALTITUDE_HOLD_OFF);
    ap_hold_altitude_ft = trunc_i32(read_value(autopilot_sim_altitude));
    send_key_event(KEY_AP_VS_SET, 0);
    send_key_event(KEY_AP_VS_HOLD, 0);
    send_key_event(KEY_AP_ALTITUDE_SET, ap_hold_altitude_ft);
    send_key_event(KEY_ALTITUDE_HOLD_ON);
    ap_selected_vs_fpm = 0;
    return 0;
}

// Each step of the knob tells the simulator, and one that reaches the
// detent centres it.
void turn_knob_step(int32_t state, float step) {
    ap_turn_state = state;
    send_key_event(KEY_TURN_KNOB_MOVED, 1);
    send_key_event(KEY_TURN_KNOB_MODE, 1);
    ap_turn_knob += step;
    if (step > 0.0f && ap_turn_knob >= TURN_KNOB_STOP) ap_turn_knob = TURN_KNOB_STOP;
    if (step < 0.0f && ap_turn_knob <= -TURN_KNOB_STOP) ap_turn_knob = -TURN_KNOB_STOP;
    ap_turn_target = ap_turn_knob;
    if (ap_turn_knob == 0.0f) {
        ap_turn_state  = TURN_CENTRED;
        ap_turn_knob   = 0.0f;
        ap_turn_target = 0.0f;
        send_key_event(KEY_TURN_KNOB_CENTRED, 1);
    }
}

int32_t VORLAN_CALL turn_knob_left(MousePoint*, uint32_t) {
    turn_knob_step(TURN_TOWARD_POSITIVE, 1.0f);
    return 0;
}

int32_t VORLAN_CALL turn_knob_right(MousePoint*, uint32_t) {
    turn_knob_step(TURN_TOWARD_NEGATIVE, -1.0f);
    return 0;
}

// Up to AUTO PILOT the autopilot takes over at the vertical speed it finds.
int32_t VORLAN_CALL servos_up(MousePoint*, uint32_t) {
    if (ap_servo_switch >= SERVOS_AUTO_PILOT) return 0;
    ap_servo_switch += 1;
    if (ap_servo_switch == SERVOS_YAW_DAMPER) {
        send_key_event(KEY_YAW_DAMPER_ON);
    } else {
        send_key_event(KEY_AP_MASTER_ON);
        read_vertical_speed();
        send_key_event(KEY_AP_VS_SET, ap_current_vs_fpm);
        send_key_event(KEY_AP_VS_HOLD, 0);
        send_key_event(KEY_AP_ALTITUDE_SET, 0);
        send_key_event(KEY_ALTITUDE_HOLD_ON);
        ap_selected_vs_fpm = ap_current_vs_fpm;
    }
    return 0;
}

// Down from AUTO PILOT the autopilot lets go, keeping the heading bug where
// it is, and the selectors go back to TURN KNOB and VERT SPEED.
int32_t VORLAN_CALL servos_down(MousePoint*, uint32_t) {
    if (ap_servo_switch <= SERVOS_OFF) return 0;
    ap_servo_switch -= 1;
    if (ap_servo_switch == SERVOS_OFF) {
        send_key_event(KEY_YAW_DAMPER_OFF);
    } else {
        ap_heading_bug_deg = trunc_i32(read_value(autopilot_sim_heading_bug));
        send_key_event(KEY_TURN_KNOB_MOVED, 1);
        send_key_event(KEY_AP_MASTER_OFF);
        send_key_event(KEY_HEADING_BUG_SET, ap_heading_bug_deg);
        send_key_event(KEY_AP_VS_SET, 0);
        send_key_event(KEY_AP_ALTITUDE_SET, 0);
        send_key_event(KEY_ALTITUDE_HOLD_OFF);
        ap_nav_mode   = NAV_TURN_KNOB;
        ap_pitch_mode = PITCH_VERT_SPEED;
    }
    return 0;
}

void step_nav_selector(const NavStep (&steps)[5], int32_t stop, int32_t step) {
    if (ap_nav_mode == stop) return;
    for (uint32_t event : steps[ap_nav_mode].events)
        if (event != 0) send_key_event(event);
    ap_nav_mode += step;
}

int32_t VORLAN_CALL nav_toward_ext_nav(MousePoint*, uint32_t) {
    step_nav_selector(toward_ext_nav, NAV_EXT_NAV, -1);
    return 0;
}

int32_t VORLAN_CALL nav_toward_ils(MousePoint*, uint32_t) {
    step_nav_selector(toward_ils, NAV_ILS, +1);
    return 0;
}

// The mode interlocks, every update. The knob is seen as its pointer last
// showed it, so a knob turned out of its detent takes the NAV SELECTOR to
// TURN KNOB at the update after the pointer has been drawn.
void interlocks() {
    if (ap_pitch_mode < PITCH_VERT_SPEED) ap_vs_display = 0;
    if (ap_nav_mode == NAV_ILS) {
        ap_glideslope_deviation = trunc_i32(read_value(autopilot_sim_glideslope));
        if (GLIDESLOPE_LOW < ap_glideslope_deviation && ap_glideslope_deviation < GLIDESLOPE_HIGH)
            ap_pitch_mode = PITCH_VERT_SPEED;
    }
    if (ap_turn_knob_deg != 0 && ap_nav_mode < NAV_TURN_KNOB) {
        send_key_event(KEY_TURN_KNOB_MODE, 0);
        ap_nav_mode = NAV_TURN_KNOB;
    }
}

void VORLAN_CALL autopilot_panel_service(GaugeHeader*, uint32_t service_id, uint32_t) {
    if (service_id == SVC_UPDATE) interlocks();
}

}  // namespace

// ---------------------------------------------------------------- state

constinit int32_t ap_pitch_mode      = PITCH_VERT_SPEED;
constinit int32_t ap_turn_state      = TURN_CENTRED;
constinit float   ap_turn_knob       = 0.0f;
constinit float   ap_turn_target     = 0.0f;
constinit float   ap_entry_vs_fpm    = 0.0f;
constinit float   ap_commanded_vs    = 0.0f;
constinit float   ap_speed_target_kt = 0.0f;
constinit float   ap_mach_target     = 0.0f;

constinit SimVar autopilot_sim_master         = {.id = 0x67};
constinit SimVar autopilot_sim_turn_attitude  = {.id = 0x50};
constinit SimVar autopilot_sim_airspeed       = {.id = 0x3D};
constinit SimVar autopilot_sim_vertical_speed = {.id = 0x41};
constinit SimVar sim_mach_number              = {.id = 0x40};  // ZEVO_ASI reads it too

VORLAN_GAUGE(AUTOPILOT1, gauge_records, Elements, gauge);
