// The autopilot panel, its per-frame control and the altitude selector.
// The autopilot master, vertical speed, Mach number and heading bug are the
// simulator's (simulator.cpp). The events are named from what the panel
// sends them for; what the simulator's autopilot makes of them is its own.
#include "host/names/names.h"

namespace vorlan::names {
namespace {

// clang-format off
constexpr VariableRow kVariables[] = {
    {.name = "turn_attitude", .id = one(0x50), .unit = "the attitude value the TURN KNOB setting is compared with, in the knob's units"},
};

// Ids must be looked up, not derived from one another: autopilot_on is one above autopilot_off,
// but yaw_damper_on is one below yaw_damper_off, and ap_vertical_speed_hold uses a single id with
// 1 or 0 as its value. For the three turn target events the value is 0 throughout and the id
// carries the answer: a target above the attitude value is 0x10095, one reached or passed 0x10096,
// one below 0x10097. One turn of a selector can concern several rows: from LOC VOR to TURN KNOB
// these are ap_nav_hold_off, ap_approach_off and ap_turn_knob_mode with 0.
constexpr EventRow kEvents[] = {
    {.name = "ap_vertical_speed_set",  .id = one(0x101F4), .value = "feet per minute, truncated"},
    {.name = "ap_vertical_speed_hold", .id = one(0x10243), .value = "1 on, 0 off"},
    {.name = "ap_altitude_set",        .id = one(0x1024C), .value = "feet: 50000 to climb, 0 to descend, or the altitude to hold"},
    {.name = "ap_altitude_hold_on",    .id = one(0x10237), .value = "0"},
    {.name = "ap_altitude_hold_off",   .id = one(0x10238), .value = "0"},
    {.name = "ap_gp_ext_select",       .id = one(0x10114), .value = "1, as the PITCH SELECTOR turns from PITCH HOLD to G/P EXT"},
    {.name = "ap_pitch_hold_select",   .id = one(0x1010C), .value = "1, as the PITCH SELECTOR turns from G/P EXT to PITCH HOLD"},
    {.name = "ap_turn_knob_step",      .id = one(0x10119), .value = "1, at every TURN KNOB step and as the servos leave AUTO PILOT"},
    {.name = "ap_turn_knob_mode",      .id = one(0x1023B), .value = "1 at every TURN KNOB step, 0 as the NAV SELECTOR takes TURN KNOB"},
    {.name = "ap_turn_knob_centred",   .id = one(0x10111), .value = "1"},
    {.name = "ap_turn_target_above",   .id = one(0x10095), .value = "0: the turn target lies above the attitude value"},
    {.name = "ap_turn_target_reached", .id = one(0x10096), .value = "0: the turn target is reached or passed"},
    {.name = "ap_turn_target_below",   .id = one(0x10097), .value = "0: the turn target lies below the attitude value"},
    {.name = "yaw_damper_on",          .id = one(0x10215), .value = "0"},
    {.name = "yaw_damper_off",         .id = one(0x10216), .value = "0"},
    {.name = "autopilot_on",           .id = one(0x10100), .value = "0"},
    {.name = "autopilot_off",          .id = one(0x100FF), .value = "0"},
    {.name = "ap_heading_set",         .id = one(0x101FA), .value = "the heading bug, whole degrees"},
    {.name = "ap_ext_nav_toggle",      .id = one(0x10347), .value = "0, between EXT NAV and HDG SEL"},
    {.name = "ap_nav_hold",            .id = one(0x10113), .value = "0, into EXT NAV and into LOC VOR"},
    {.name = "ap_heading_hold",        .id = one(0x10106), .value = "0, into HDG SEL"},
    {.name = "ap_nav_hold_off",        .id = one(0x1011B), .value = "0, from EXT NAV to HDG SEL and from LOC VOR to TURN KNOB"},
    {.name = "ap_approach_off",        .id = one(0x10116), .value = "0, from LOC VOR to TURN KNOB and from ILS to LOC VOR"},
    {.name = "ap_approach_hold",       .id = one(0x1010E), .value = "0, into ILS"},
};

// ALT_SEL and ALT_SEL60 carry the same four rows, so a change to one normally belongs in the other
// as well. Their digits are separate elements by decimal place: 23500 feet has 2 for element 4, 3
// for element 5 and 5 for element 6. The altitude alert light is element 3 in both selectors but
// element 2 in ALT_WARN, so the number cannot be carried over from one gauge to another.
constexpr ElementRow kElements[] = {
    {.gauge = "AUTOPILOT1", .element = one(2), .name = "lit legends"},
    {.gauge = "AUTOPILOT1", .element = one(3), .name = "turn knob"},
    {.gauge = "AUTOPILOT1", .element = one(4), .name = "vertical speed wheel"},
    {.gauge = "AUTOPILOT1", .element = one(5), .name = "pitch selector"},
    {.gauge = "AUTOPILOT1", .element = one(6), .name = "servo switch"},
    {.gauge = "AUTOPILOT1", .element = one(7), .name = "nav selector"},
    {.gauge = "ALT_SEL",    .element = one(3), .name = "altitude alert light"},
    {.gauge = "ALT_SEL",    .element = one(4), .name = "ten thousands"},
    {.gauge = "ALT_SEL",    .element = one(5), .name = "thousands"},
    {.gauge = "ALT_SEL",    .element = one(6), .name = "hundreds"},
    {.gauge = "ALT_SEL60",  .element = one(3), .name = "altitude alert light"},
    {.gauge = "ALT_SEL60",  .element = one(4), .name = "ten thousands"},
    {.gauge = "ALT_SEL60",  .element = one(5), .name = "thousands"},
    {.gauge = "ALT_SEL60",  .element = one(6), .name = "hundreds"},
    {.gauge = "ALT_WARN",   .element = one(2), .name = "altitude alert light"},
};
// clang-format on

}  // namespace

// Hands out this area's three tables under its name. The arrays are passed whole, with no count
// beside them to keep in step when a row is added, and they live as long as the program does.
AreaNames autopilot_names() {
    return {.area = "autopilot", .variables = kVariables, .events = kEvents, .elements = kElements};
}

}  // namespace vorlan::names
