// LANDING_LIGHT1: the landing light, a three-position lever. Down from the
// centre turns the light on and toggles the second landing-light command;
// back to the centre turns the light off; up from the centre toggles the
// second command alone, and back down turns the light off again.
#include "frame/switch.h"

extern GaugeHeader LANDING_LIGHT1_gauge;
extern int32_t     landing_light_switch;

namespace {

SimVar landing_light        = {.id = 0xE};
SimVar landing_light_second = {.id = 0x365};

constexpr uint32_t LANDING_LIGHT_ON     = 0x1020B;
constexpr uint32_t LANDING_LIGHT_OFF    = 0x1020C;
constexpr uint32_t TOGGLE_LANDING_LIGHT = 0x10357;

// clang-format off
constexpr SteppedLever lever = {
    .position = &landing_light_switch,
    .top      = LEVER_UP,
    .bottom   = LEVER_DOWN,
    .sound    = &click_slot,
    //            to up                     to centred             to down
    .up_to    = {{{TOGGLE_LANDING_LIGHT}}, {{LANDING_LIGHT_OFF}}, {}},
    .down_to  = {{},                       {{LANDING_LIGHT_OFF}}, {{LANDING_LIGHT_ON, TOGGLE_LANDING_LIGHT}}},
};
// clang-format on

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

extern Icon lever_icon;
Element*    background_children[] = {&lever_icon.element, nullptr};

constinit StaticImage background =
    switch_background(LEVER_BACKGROUND, 0x11, &LANDING_LIGHT1_gauge, background_children);
constinit Icon lever_icon =
    switch_icon(LEVER_IMAGES, 3, 0x3, &LANDING_LIGHT1_gauge, show_position<&landing_light_switch>);
Element* root = &background.element;

constinit MouseArea mouse_areas[] = {
    mouse_parent(0),
    mouse_call(LEVER_UP_AREA,   CURSOR_HAND, MOUSE_LEFT_CLICK, lever_up<lever>),
    mouse_call(LEVER_DOWN_AREA, CURSOR_HAND, MOUSE_LEFT_CLICK, lever_down<lever>),
    mouse_end_parent(),
    mouse_end(),
};

}  // namespace

constinit int32_t landing_light_switch = LEVER_CENTRED;

constinit GaugeHeader LANDING_LIGHT1_gauge =
    gauge_header("LANDING_LIGHT1", &root, mouse_areas, lever_service<lever, start_position>);
