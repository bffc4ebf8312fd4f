// LANDING_LIGHT1: the landing light, a three-position lever. Down from the
// centre turns the light on and toggles the second landing-light command;
// back to the centre turns the light off; up from the centre toggles the
// second command alone, and back down turns the light off again.
//
// Reads:  0xE and 0x365, the light and the second light, once on SVC_INIT
// Sends:  0x1020B on, 0x1020C off, 0x10357 toggling the second light
// Sounds: the click
// Writes: landing_light_switch, its own position
#include "frame/switch.h"

extern int32_t landing_light_switch;

namespace {

constexpr uint32_t LANDING_LIGHT_ON     = 0x1020B;
constexpr uint32_t LANDING_LIGHT_OFF    = 0x1020C;
constexpr uint32_t TOGGLE_LANDING_LIGHT = 0x10357;

void start_position();

// clang-format off
constexpr SteppedLever lever = {
    .art      = LEVER_ART,
    .position = &landing_light_switch,
    .top      = LEVER_UP,
    .bottom   = LEVER_DOWN,
    .sound    = &click_slot,
    //            to up                     to centred             to down
    .up_to    = {{{TOGGLE_LANDING_LIGHT}}, {{LANDING_LIGHT_OFF}}, {}},
    .down_to  = {{},                       {{LANDING_LIGHT_OFF}}, {{LANDING_LIGHT_ON, TOGGLE_LANDING_LIGHT}}},
    .start    = start_position,
    .help_id  = 0,
};
// clang-format on

SimVar landing_light        = {.id = 0xE};
SimVar landing_light_second = {.id = 0x365};

// Light off: centred. Light on (above 0): down, and the second command is
// toggled if the simulator shows it off. A negative value leaves the lever.
void start_position() {
    const double light  = read_value(landing_light);
    const double second = read_value(landing_light_second);
    if (light == 0.0) {
        landing_light_switch = LEVER_CENTRED;
    } else if (light > 0.0) {
        landing_light_switch = LEVER_DOWN;
        if (second == 0.0) send_key_event(TOGGLE_LANDING_LIGHT);
    }
}

}  // namespace

constinit int32_t landing_light_switch = LEVER_CENTRED;

VORLAN_GAUGE(LANDING_LIGHT1, lever_gauge, lever);
