// FLOOD_SW: the flood-light knob, off (turned to the lower left) or on
// (pointing up).
#include "frame/switch.h"

extern GaugeHeader FLOOD_SW_gauge;
extern int32_t     flood_light_on;

namespace {

SimVar panel_light = {.id = 0xA};

constexpr TwoPositionSwitch knob = {
    .position  = &flood_light_on,
    .sim_var   = &panel_light,
    .off       = 0,
    .on        = 1,
    .on_event  = 0x10208,
    .off_event = 0x10209,
    .sound     = &click_slot,
};

extern Icon knob_icon;
Element*    background_children[] = {&knob_icon.element, nullptr};

constinit StaticImage background = switch_background(2384, 0x1, &FLOOD_SW_gauge, background_children);
constinit Icon        knob_icon  = switch_icon(2400, 2, 0x3, &FLOOD_SW_gauge, show_position<&flood_light_on>);
Element*              root       = &background.element;

constinit MouseArea mouse_areas[] = {
    mouse_parent(0),
    mouse_call({0, 0, 54, 54}, CURSOR_HAND, MOUSE_LEFT_CLICK, two_position_click<knob>),
    mouse_end_parent(),
    mouse_end(),
};

}  // namespace

constinit int32_t flood_light_on = 0;

constinit GaugeHeader FLOOD_SW_gauge =
    gauge_header("FLOOD_SW", &root, mouse_areas, two_position_service<knob>);
