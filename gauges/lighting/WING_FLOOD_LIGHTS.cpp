// WING_FLOOD_LIGHTS: the wing flood lights, a three-position lever whose
// every step toggles the simulator's one light: both ends on, centre off.
//
// Reads:  0x26D, the lights, once on SVC_INIT
// Sends:  0x1034A on every step
// Sounds: the click
// Writes: wing_lights_switch, its own position
#include "frame/switch.h"

extern int32_t wing_lights_switch;

namespace {

constexpr uint32_t TOGGLE_WING_LIGHTS = 0x1034A;

void start_position();

// clang-format off
constexpr SteppedLever lever = {
    .art      = LEVER_ART,
    .position = &wing_lights_switch,
    .top      = LEVER_UP,
    .bottom   = LEVER_DOWN,
    .sound    = &click_slot,
    //            to up                   to centred              to down
    .up_to    = {{{TOGGLE_WING_LIGHTS}}, {{TOGGLE_WING_LIGHTS}}, {}},
    .down_to  = {{},                     {{TOGGLE_WING_LIGHTS}}, {{TOGGLE_WING_LIGHTS}}},
    .start    = start_position,
    .help_id  = 0,
};
// clang-format on

SimVar wing_lights = {.id = 0x26D};

// Lights off: centred; lights exactly on: down; anything else leaves the lever.
void start_position() {
    const double light = read_value(wing_lights);
    if (light == 0.0)
        wing_lights_switch = LEVER_CENTRED;
    else if (is_on(light))
        wing_lights_switch = LEVER_DOWN;
}

}  // namespace

constinit int32_t wing_lights_switch = LEVER_CENTRED;

VORLAN_GAUGE(WING_FLOOD_LIGHTS, lever_gauge, lever);
