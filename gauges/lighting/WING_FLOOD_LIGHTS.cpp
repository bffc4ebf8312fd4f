// WING_FLOOD_LIGHTS: the wing flood lights, a three-position lever whose
// every step toggles the simulator's one light: both ends on, centre off.
#include "frame/switch.h"

extern GaugeHeader WING_FLOOD_LIGHTS_gauge;
extern int32_t     wing_lights_switch;

namespace {

SimVar wing_lights = {.id = 0x26D};

constexpr uint32_t TOGGLE_WING_LIGHTS = 0x1034A;

// clang-format off
constexpr SteppedLever lever = {
    .position = &wing_lights_switch,
    .top      = LEVER_UP,
    .bottom   = LEVER_DOWN,
    .sound    = &click_slot,
    //            to up                   to centred              to down
    .up_to    = {{{TOGGLE_WING_LIGHTS}}, {{TOGGLE_WING_LIGHTS}}, {}},
    .down_to  = {{},                     {{TOGGLE_WING_LIGHTS}}, {{TOGGLE_WING_LIGHTS}}},
};
// clang-format on

// Lights off: centred; lights exactly on: down; anything else leaves the lever.
void start_position() {
    const double light = read_value(wing_lights);
    if (light == 0.0)
        wing_lights_switch = LEVER_CENTRED;
    else if (is_on(light))
        wing_lights_switch = LEVER_DOWN;
}

extern Icon lever_icon;
Element*    background_children[] = {&lever_icon.element, nullptr};

constinit StaticImage background =
    switch_background(LEVER_BACKGROUND, 0x11, &WING_FLOOD_LIGHTS_gauge, background_children);
constinit Icon lever_icon =
    switch_icon(LEVER_IMAGES, 3, 0x3, &WING_FLOOD_LIGHTS_gauge, show_position<&wing_lights_switch>);
Element* root = &background.element;

constinit MouseArea mouse_areas[] = {
    mouse_parent(0),
    mouse_call(LEVER_UP_AREA,   CURSOR_HAND, MOUSE_LEFT_CLICK, lever_up<lever>),
    mouse_call(LEVER_DOWN_AREA, CURSOR_HAND, MOUSE_LEFT_CLICK, lever_down<lever>),
    mouse_end_parent(),
    mouse_end(),
};

}  // namespace

constinit int32_t wing_lights_switch = LEVER_CENTRED;

constinit GaugeHeader WING_FLOOD_LIGHTS_gauge =
    gauge_header("WING_FLOOD_LIGHTS", &root, mouse_areas, lever_service<lever, start_position>);
