// TAXI_LIGHTS: the taxi lights, a three-position lever whose every step
// toggles the simulator's light: both ends on, centre off. Lights found on
// show the lever up.
//
// Reads:  0x171, the lights, once on SVC_INIT
// Sends:  0x102C0 on every step
// Sounds: the click
// Writes: taxi_light_switch, its own position
#include "frame/switch.h"

extern int32_t taxi_light_switch;

namespace {

constexpr uint32_t TOGGLE_TAXI_LIGHTS = 0x102C0;

void start_position();

// clang-format off
constexpr SteppedLever lever = {
    .art      = LEVER_ART,
    .position = &taxi_light_switch,
    .top      = LEVER_UP,
    .bottom   = LEVER_DOWN,
    .sound    = &click_slot,
    //            to up                   to centred              to down
    .up_to    = {{{TOGGLE_TAXI_LIGHTS}}, {{TOGGLE_TAXI_LIGHTS}}, {}},
    .down_to  = {{},                     {{TOGGLE_TAXI_LIGHTS}}, {{TOGGLE_TAXI_LIGHTS}}},
    .start    = start_position,
    .help_id  = 0,
};
// clang-format on

SimVar taxi_light = {.id = 0x171};

// Light off: centred; light on (above 0): up; a negative value leaves the lever.
void start_position() {
    const double light = read_value(taxi_light);
    if (light == 0.0)
        taxi_light_switch = LEVER_CENTRED;
    else if (light > 0.0)
        taxi_light_switch = LEVER_UP;
}

}  // namespace

constinit int32_t taxi_light_switch = LEVER_CENTRED;

VORLAN_GAUGE(TAXI_LIGHTS, lever_gauge, lever);
