// TAXI_LIGHTS: the taxi lights, a three-position lever whose every step
// toggles the simulator's light: both ends on, centre off. Lights found on
// show the lever up.
#include "frame/switch.h"

extern GaugeHeader TAXI_LIGHTS_gauge;
extern int32_t     taxi_light_switch;

namespace {

SimVar taxi_light = {.id = 0x171};

constexpr uint32_t TOGGLE_TAXI_LIGHTS = 0x102C0;

// clang-format off
constexpr SteppedLever lever = {
    .position = &taxi_light_switch,
    .top      = LEVER_UP,
    .bottom   = LEVER_DOWN,
    .sound    = &click_slot,
    //            to up                   to centred              to down
    .up_to    = {{{TOGGLE_TAXI_LIGHTS}}, {{TOGGLE_TAXI_LIGHTS}}, {}},
    .down_to  = {{},                     {{TOGGLE_TAXI_LIGHTS}}, {{TOGGLE_TAXI_LIGHTS}}},
};
// clang-format on

// Light off: centred; light on (above 0): up; a negative value leaves the lever.
void start_position() {
    const double light = read_value(taxi_light);
    if (light == 0.0)
        taxi_light_switch = LEVER_CENTRED;
    else if (light > 0.0)
        taxi_light_switch = LEVER_UP;
}

extern Icon lever_icon;
Element*    background_children[] = {&lever_icon.element, nullptr};

constinit StaticImage background =
    switch_background(LEVER_BACKGROUND, 0x11, &TAXI_LIGHTS_gauge, background_children);
constinit Icon lever_icon =
    switch_icon(LEVER_IMAGES, 3, 0x3, &TAXI_LIGHTS_gauge, show_position<&taxi_light_switch>);
Element* root = &background.element;

constinit MouseArea mouse_areas[] = {
    mouse_parent(0),
    mouse_call(LEVER_UP_AREA,   CURSOR_HAND, MOUSE_LEFT_CLICK, lever_up<lever>),
    mouse_call(LEVER_DOWN_AREA, CURSOR_HAND, MOUSE_LEFT_CLICK, lever_down<lever>),
    mouse_end_parent(),
    mouse_end(),
};

}  // namespace

constinit int32_t taxi_light_switch = LEVER_CENTRED;

constinit GaugeHeader TAXI_LIGHTS_gauge =
    gauge_header("TAXI_LIGHTS", &root, mouse_areas, lever_service<lever, start_position>);
