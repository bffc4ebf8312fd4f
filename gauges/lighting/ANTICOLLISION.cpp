// ANTICOLLISION: the anti-collision lights switch, off (lever centred) or on (lever down). The simulator's
// command is a toggle, sent for either direction.
#include "frame/switch.h"

extern GaugeHeader ANTICOLLISION_gauge;
extern int32_t     anticollision_switch;

namespace {

SimVar anticollision_light = {.id = 0x170};

constexpr TwoPositionSwitch lever = {
    .position  = &anticollision_switch,
    .sim_var   = &anticollision_light,
    .off       = LEVER_CENTRED,
    .on        = LEVER_DOWN,
    .on_event  = 0x102BF,
    .off_event = 0x102BF,
    .sound     = &click_slot,
};

extern Icon lever_icon;
Element*    background_children[] = {&lever_icon.element, nullptr};

constinit StaticImage background =
    switch_background(LEVER_BACKGROUND, 0x11, &ANTICOLLISION_gauge, background_children);
constinit Icon lever_icon =
    switch_icon(LEVER_IMAGES, 3, 0x3, &ANTICOLLISION_gauge, show_position<&anticollision_switch>, 0x170);
Element* root = &background.element;

constinit MouseArea mouse_areas[] = {
    mouse_parent(0xAB86),
    mouse_call({0, 0, 30, 36}, CURSOR_HAND, MOUSE_LEFT_CLICK, two_position_click<lever>),
    mouse_end_parent(),
    mouse_end(),
};

}  // namespace

constinit int32_t anticollision_switch = LEVER_CENTRED;

constinit GaugeHeader ANTICOLLISION_gauge = gauge_header("ANTICOLLISION", &root, mouse_areas, two_position_service<lever>);
