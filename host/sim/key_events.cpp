// The simulator stand-in's key-event table: one row for every key event the
// module sends or a gauge's mouse row names, and what the stand-in does with
// it. Most rows toggle, set or step one variable at once; the engines, the
// gear, the flaps and the autopilot's holds set what their models then move
// tick by tick (host/sim/engines.cpp, airframe.cpp, autopilot.cpp). A row
// that changes nothing the panel reads back is noted: the key-event log is
// where it is seen.
#include "host/sim/key_events.h"

#include <algorithm>
#include <cmath>

#include "host/sim/airframe.h"
#include "host/sim/autopilot.h"
#include "host/sim/engines.h"
#include "host/sim/radios.h"
#include "host/sim/sim.h"

namespace vorlan {
namespace {

// ---------------------------------------------------------------- the variables the rows name

constexpr uint32_t VAR_CLOCK_SECOND         = 0x5;
constexpr uint32_t VAR_CLOCK_HOUR           = 0x6;
constexpr uint32_t VAR_CLOCK_MINUTE         = 0x7;
constexpr uint32_t VAR_PANEL_LIGHT          = 0xA;
constexpr uint32_t VAR_LANDING_LIGHT        = 0xE;
constexpr uint32_t VAR_ADF_FREQUENCY        = 0x10;
constexpr uint32_t VAR_COM1                 = 0x17;
constexpr uint32_t VAR_NAV1                 = 0x18;
constexpr uint32_t VAR_NAV2                 = 0x1B;
constexpr uint32_t VAR_TRANSPONDER          = 0x26;
constexpr uint32_t VAR_NAV1_COURSE          = 0x2D;
constexpr uint32_t VAR_NAV2_COURSE          = 0x36;
constexpr uint32_t VAR_BARO_MB              = 0x4B;
constexpr uint32_t VAR_BARO_IN_HG           = 0x4C;
constexpr uint32_t VAR_AUTOPILOT_MASTER     = 0x67;
constexpr uint32_t VAR_HEADING_BUG          = 0x6B;
constexpr uint32_t VAR_SPEED_REFERENCE      = 0x74;  // knots
constexpr uint32_t VAR_ELECTRICS_SWITCH_B   = 0x16B;
constexpr uint32_t VAR_BATTERY_MASTER       = 0x16C;
constexpr uint32_t VAR_BEACON_LIGHT         = 0x170;
constexpr uint32_t VAR_TAXI_LIGHT           = 0x171;
constexpr uint32_t VAR_NAV_LIGHTS           = 0x26B;
constexpr uint32_t VAR_WING_LIGHTS          = 0x26D;
constexpr uint32_t VAR_ELECTRICS_SWITCH_C   = 0x2E4;
constexpr uint32_t VAR_LANDING_LIGHT_SECOND = 0x365;

constexpr double MB_PER_IN_HG = 33.8639;

// ---------------------------------------------------------------- what a row does

// Flips its variable between 0.0 and 1.0 (anything else counts as off).
void toggle(Sim& sim, const KeyEventRow& row, int32_t) { sim.toggle(row.var); }
// Sets its variable to its amount, or to the event's value.
void set_to(Sim& sim, const KeyEventRow& row, int32_t) { sim.set(row.var, row.amount); }
void set_from_value(Sim& sim, const KeyEventRow& row, int32_t value) { sim.set(row.var, value); }
// Steps its variable by its amount, never below 0.
void step_not_below_zero(Sim& sim, const KeyEventRow& row, int32_t) {
    sim.set(row.var, std::max(0.0, sim.get(row.var) + row.amount));
}
// Steps its variable round a dial: past the row's around it comes in at 0,
// below 0 just under around (359 up is 0, 0 down is 359).
void step_around(Sim& sim, const KeyEventRow& row, int32_t) {
    double stepped = std::fmod(sim.get(row.var) + row.amount, row.around);
    if (stepped < 0.0) stepped += row.around;
    sim.set(row.var, stepped);
}
// The barometric setting, a millibar a step, its inches of mercury following.
void step_barometric_setting(Sim& sim, const KeyEventRow& row, int32_t) {
    const double mb = sim.get(VAR_BARO_MB) + row.amount;
    sim.set(VAR_BARO_MB, mb);
    sim.set(VAR_BARO_IN_HG, mb / MB_PER_IN_HG);
}
// Changes nothing the panel reads back: the log is where it is seen.
void noted(Sim&, const KeyEventRow&, int32_t) {}

using autopilot::ALTITUDE_TARGET;
using autopilot::VS_SETTING;
using engines::FULL_TRAVEL;
using engines::VAR_FLAP_HANDLE;
using engines::VAR_SPEED_BRAKE;
using engines::VAR_SPOILERS_ARMED;
using namespace airframe_sim;

// clang-format off
constexpr KeyEventRow kTable[] = {
    // The electrics: the battery master and the two switches that follow it.
    {.event = 0x102C1, .apply = toggle,                .var = VAR_BATTERY_MASTER},
    {.event = 0x102C2, .apply = toggle,                .var = VAR_ELECTRICS_SWITCH_B},
    {.event = 0x102F5, .apply = toggle,                .var = VAR_ELECTRICS_SWITCH_C},

    // The lights.
    {.event = 0x10208, .apply = set_to,                .var = VAR_PANEL_LIGHT,           .amount = 1},
    {.event = 0x10209, .apply = set_to,                .var = VAR_PANEL_LIGHT,           .amount = 0},
    {.event = 0x102BF, .apply = toggle,                .var = VAR_BEACON_LIGHT},
    {.event = 0x1034B, .apply = toggle,                .var = VAR_NAV_LIGHTS},
    {.event = 0x1034A, .apply = toggle,                .var = VAR_WING_LIGHTS},
    {.event = 0x102C0, .apply = toggle,                .var = VAR_TAXI_LIGHT},
    {.event = 0x1020B, .apply = set_to,                .var = VAR_LANDING_LIGHT,         .amount = 1},
    {.event = 0x1020C, .apply = set_to,                .var = VAR_LANDING_LIGHT,         .amount = 0},
    {.event = 0x10357, .apply = toggle,                .var = VAR_LANDING_LIGHT_SECOND},

    // The clock: the left knob sets the hour, the right one the minute, round
    // the clock; the button starts the seconds again from 0.
    {.event = 0x10079, .apply = step_around,           .var = VAR_CLOCK_HOUR,            .amount = -1, .around = 24},
    {.event = 0x1007A, .apply = step_around,           .var = VAR_CLOCK_HOUR,            .amount = +1, .around = 24},
    {.event = 0x1007B, .apply = step_around,           .var = VAR_CLOCK_MINUTE,          .amount = -1, .around = 60},
    {.event = 0x1007C, .apply = step_around,           .var = VAR_CLOCK_MINUTE,          .amount = +1, .around = 60},
    {.event = 0x1007D, .apply = set_to,                .var = VAR_CLOCK_SECOND,          .amount = 0},

    // The engines, each row for one: the starter turning it, the light-off,
    // the shutdown, the throttle lever.
    {.event = 0x102FC, .apply = engines::motor,        .index = 0},
    {.event = 0x102FD, .apply = engines::motor,        .index = 1},
    {.event = 0x102FE, .apply = engines::motor,        .index = 2},
    {.event = 0x102FF, .apply = engines::motor,        .index = 3},
    {.event = 0x10187, .apply = engines::starter_off,  .index = 0},
    {.event = 0x1018D, .apply = engines::starter_off,  .index = 1},
    {.event = 0x10193, .apply = engines::starter_off,  .index = 2},
    {.event = 0x10199, .apply = engines::starter_off,  .index = 3},
    {.event = 0x101BF, .apply = engines::light_off,    .index = 0},
    {.event = 0x101C4, .apply = engines::light_off,    .index = 1},
    {.event = 0x101C9, .apply = engines::light_off,    .index = 2},
    {.event = 0x101CE, .apply = engines::light_off,    .index = 3},
    {.event = 0x101C3, .apply = engines::shut_down,    .index = 0},
    {.event = 0x101C8, .apply = engines::shut_down,    .index = 1},
    {.event = 0x101CD, .apply = engines::shut_down,    .index = 2},
    {.event = 0x101D2, .apply = engines::shut_down,    .index = 3},
    {.event = 0x1011C, .apply = engines::set_throttle, .index = 0},
    {.event = 0x1011D, .apply = engines::set_throttle, .index = 1},
    {.event = 0x1011E, .apply = engines::set_throttle, .index = 2},
    {.event = 0x1011F, .apply = engines::set_throttle, .index = 3},

    // The flap handle (the flaps follow it), the spoilers and speed brake.
    {.event = 0x1003B, .apply = set_to,                .var = VAR_FLAP_HANDLE,           .amount = 0},
    {.event = 0x100A2, .apply = set_from_value,        .var = VAR_FLAP_HANDLE},
    {.event = 0x10043, .apply = set_to,                .var = VAR_FLAP_HANDLE,           .amount = FULL_TRAVEL},
    {.event = 0x10213, .apply = set_to,                .var = VAR_SPOILERS_ARMED,        .amount = 0},
    {.event = 0x10212, .apply = set_to,                .var = VAR_SPOILERS_ARMED,        .amount = 1},
    {.event = 0x10210, .apply = set_to,                .var = VAR_SPOILERS_ARMED,        .amount = 0},
    {.event = 0x10211, .apply = engines::retract_speed_brake},
    {.event = 0x100FA, .apply = set_from_value,        .var = VAR_SPEED_BRAKE},

    // The speed reference, a knot a step; the barometric setting; the
    // courses and the heading bug, a degree a step round the compass.
    {.event = 0x10168, .apply = step_not_below_zero,   .var = VAR_SPEED_REFERENCE,       .amount = +1},
    {.event = 0x10169, .apply = step_not_below_zero,   .var = VAR_SPEED_REFERENCE,       .amount = -1},
    {.event = 0x1015B, .apply = step_barometric_setting,                                 .amount = +1},
    {.event = 0x1015C, .apply = step_barometric_setting,                                 .amount = -1},
    {.event = 0x1007E, .apply = step_around,           .var = VAR_NAV1_COURSE,           .amount = -1, .around = 360},
    {.event = 0x1007F, .apply = step_around,           .var = VAR_NAV1_COURSE,           .amount = +1, .around = 360},
    {.event = 0x10080, .apply = step_around,           .var = VAR_NAV2_COURSE,           .amount = -1, .around = 360},
    {.event = 0x10081, .apply = step_around,           .var = VAR_NAV2_COURSE,           .amount = +1, .around = 360},
    {.event = 0x10158, .apply = step_around,           .var = VAR_HEADING_BUG,           .amount = -1, .around = 360},
    {.event = 0x10157, .apply = step_around,           .var = VAR_HEADING_BUG,           .amount = +1, .around = 360},

    // The radios' tuning knobs.
    {.event = 0x10064, .apply = step_mhz,              .var = VAR_COM1,                  .amount = -1},
    {.event = 0x10065, .apply = step_mhz,              .var = VAR_COM1,                  .amount = +1},
    {.event = 0x10066, .apply = step_channel,          .var = VAR_COM1,                  .amount = -1},
    {.event = 0x10067, .apply = step_channel,          .var = VAR_COM1,                  .amount = +1},
    {.event = 0x10068, .apply = step_mhz,              .var = VAR_NAV1,                  .amount = -1},
    {.event = 0x10069, .apply = step_mhz,              .var = VAR_NAV1,                  .amount = +1},
    {.event = 0x1006A, .apply = step_channel,          .var = VAR_NAV1,                  .amount = -1},
    {.event = 0x1006B, .apply = step_channel,          .var = VAR_NAV1,                  .amount = +1},
    {.event = 0x1006C, .apply = step_mhz,              .var = VAR_NAV2,                  .amount = -1},
    {.event = 0x1006D, .apply = step_mhz,              .var = VAR_NAV2,                  .amount = +1},
    {.event = 0x1006E, .apply = step_channel,          .var = VAR_NAV2,                  .amount = -1},
    {.event = 0x1006F, .apply = step_channel,          .var = VAR_NAV2,                  .amount = +1},
    {.event = 0x10082, .apply = step_adf_hundreds,     .var = VAR_ADF_FREQUENCY,         .amount = -1},
    {.event = 0x10070, .apply = step_adf_hundreds,     .var = VAR_ADF_FREQUENCY,         .amount = +1},
    {.event = 0x10083, .apply = step_adf_digit,        .var = VAR_ADF_FREQUENCY,         .amount = -1, .index = 1},
    {.event = 0x10071, .apply = step_adf_digit,        .var = VAR_ADF_FREQUENCY,         .amount = +1, .index = 1},
    {.event = 0x10084, .apply = step_adf_digit,        .var = VAR_ADF_FREQUENCY,         .amount = -1, .index = 0},
    {.event = 0x10072, .apply = step_adf_digit,        .var = VAR_ADF_FREQUENCY,         .amount = +1, .index = 0},
    {.event = 0x10073, .apply = step_code_digit,       .var = VAR_TRANSPONDER,                         .index = 3},
    {.event = 0x10074, .apply = step_code_digit,       .var = VAR_TRANSPONDER,                         .index = 2},
    {.event = 0x10075, .apply = step_code_digit,       .var = VAR_TRANSPONDER,                         .index = 1},
    {.event = 0x10076, .apply = step_code_digit,       .var = VAR_TRANSPONDER,                         .index = 0},

    // The airframe: pitot heat, the gear (the gears then travel), the five
    // spare switches springing back.
    {.event = PITOT_HEAT_ON,  .apply = set_to,         .var = VAR_PITOT_HEAT,            .amount = 1},
    {.event = PITOT_HEAT_OFF, .apply = set_to,         .var = VAR_PITOT_HEAT,            .amount = 0},
    {.event = GEAR_UP_DOWN,   .apply = move_gear_handle},
    {.event = 0x10173, .apply = noted},
    {.event = 0x10174, .apply = noted},
    {.event = 0x10175, .apply = noted},
    {.event = 0x10176, .apply = noted},
    {.event = 0x10177, .apply = noted},

    // The autopilot: the master, the heading to fly when it lets go, and the
    // coarse vertical holds its model flies (the rate, the altitude to level
    // at, the vertical-speed and altitude holds).
    {.event = 0x10100, .apply = set_to,                .var = VAR_AUTOPILOT_MASTER,      .amount = 1},
    {.event = 0x100FF, .apply = set_to,                .var = VAR_AUTOPILOT_MASTER,      .amount = 0},
    {.event = 0x101FA, .apply = set_from_value,        .var = VAR_HEADING_BUG},
    {.event = 0x101F4, .apply = set_from_value,        .var = VS_SETTING},
    {.event = 0x1024C, .apply = set_from_value,        .var = ALTITUDE_TARGET},
    {.event = 0x10243, .apply = autopilot::hold_vertical_speed},
    {.event = 0x10237, .apply = autopilot::hold_altitude},
    {.event = 0x10238, .apply = autopilot::release_altitude},
    // Its lateral modes, the turn knob's roll commands, the yaw damper and
    // the pitch modes it has no model of.
    {.event = 0x10114, .apply = noted},  // G/P EXT
    {.event = 0x1010C, .apply = noted},  // PITCH HOLD
    {.event = 0x10119, .apply = noted},  // a turn-knob step
    {.event = 0x1023B, .apply = noted},  // turn-knob mode
    {.event = 0x10111, .apply = noted},  // turn knob centred
    {.event = 0x10095, .apply = noted},  // turn target above
    {.event = 0x10096, .apply = noted},  // turn target reached
    {.event = 0x10097, .apply = noted},  // turn target below
    {.event = 0x10215, .apply = noted},  // yaw damper on
    {.event = 0x10216, .apply = noted},  // yaw damper off
    {.event = 0x10347, .apply = noted},  // external navigation
    {.event = 0x10113, .apply = noted},  // NAV hold
    {.event = 0x10106, .apply = noted},  // heading hold
    {.event = 0x1011B, .apply = noted},  // NAV hold off
    {.event = 0x10116, .apply = noted},  // approach off
    {.event = 0x1010E, .apply = noted},  // approach hold
};
// clang-format on

}  // namespace

std::span<const KeyEventRow> key_event_table() { return kTable; }

const KeyEventRow* key_event_row(uint32_t event) {
    const auto found = std::find_if(std::begin(kTable), std::end(kTable),
                                    [event](const KeyEventRow& row) { return row.event == event; });
    return found == std::end(kTable) ? nullptr : found;
}

const char* unhandled_note(uint32_t event) {
    return key_event_row(event) ? "" : " (unhandled: the simulator stand-in does not know this event)";
}

}  // namespace vorlan
