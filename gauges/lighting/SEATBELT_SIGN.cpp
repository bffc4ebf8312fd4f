// SEATBELT_SIGN: the seat-belt sign switch, lever up or down. The simulator
// hears nothing of it; the cabin hears the chime when there is power.
#include "frame/switch.h"
#include "gauges/power/power.h"

extern GaugeHeader SEATBELT_SIGN_gauge;
extern int32_t     seatbelt_sign_switch;

namespace {

constexpr TwoPositionSwitch lever = {
    .position    = &seatbelt_sign_switch,
    .off         = LEVER_UP,
    .on          = LEVER_DOWN,
    .sound       = &chime_slot,
    .sound_needs = &power_available,
};

extern Icon lever_icon;
Element*    background_children[] = {&lever_icon.element, nullptr};

constinit StaticImage background =
    switch_background(LEVER_BACKGROUND, 0x11, &SEATBELT_SIGN_gauge, background_children);
constinit Icon lever_icon =
    switch_icon(LEVER_IMAGES, 3, 0x3, &SEATBELT_SIGN_gauge, show_position<&seatbelt_sign_switch>);
Element* root = &background.element;

constinit MouseArea mouse_areas[] = {
    mouse_parent(0xAB86),
    mouse_call({0, 0, 30, 36}, CURSOR_HAND, MOUSE_LEFT_CLICK, two_position_click<lever>),
    mouse_end_parent(),
    mouse_end(),
};

}  // namespace

constinit int32_t seatbelt_sign_switch = LEVER_UP;

constinit GaugeHeader SEATBELT_SIGN_gauge =
    gauge_header("SEATBELT_SIGN", &root, mouse_areas, two_position_service<lever>);
