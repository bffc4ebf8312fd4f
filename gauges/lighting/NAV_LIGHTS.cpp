// NAV_LIGHTS: the navigation lights switch, off (lever centred) or on (lever down). The simulator's
// command is a toggle, sent for either direction.
#include "frame/switch.h"

extern GaugeHeader NAV_LIGHTS_gauge;
extern int32_t     nav_lights_switch;

namespace {

SimVar nav_lights = {.id = 0x26B};

constexpr TwoPositionSwitch lever = {
    .position  = &nav_lights_switch,
    .sim_var   = &nav_lights,
    .off       = LEVER_CENTRED,
    .on        = LEVER_DOWN,
    .on_event  = 0x1034B,
    .off_event = 0x1034B,
    .sound     = &click_slot,
};

extern Icon lever_icon;
Element*    background_children[] = {&lever_icon.element, nullptr};

constinit StaticImage background =
    switch_background(LEVER_BACKGROUND, 0x11, &NAV_LIGHTS_gauge, background_children);
constinit Icon lever_icon =
    switch_icon(LEVER_IMAGES, 3, 0x3, &NAV_LIGHTS_gauge, show_position<&nav_lights_switch>);
Element* root = &background.element;

constinit MouseArea mouse_areas[] = {
    mouse_parent(0xAB86),
    mouse_call({0, 0, 30, 36}, CURSOR_HAND, MOUSE_LEFT_CLICK, two_position_click<lever>),
    mouse_end_parent(),
    mouse_end(),
};

}  // namespace

constinit int32_t nav_lights_switch = LEVER_CENTRED;

constinit GaugeHeader NAV_LIGHTS_gauge = gauge_header("NAV_LIGHTS", &root, mouse_areas, two_position_service<lever>);
