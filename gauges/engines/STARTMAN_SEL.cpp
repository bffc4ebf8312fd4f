// STARTMAN_SEL: the start selector, lever up or down with its light. It only
// shows its own position; the centred image is never shown.
#include "frame/switch.h"

extern GaugeHeader STARTMAN_SEL_gauge;
extern int32_t     start_selector_position;

namespace {

constexpr TwoPositionSwitch selector = {
    .position = &start_selector_position,
    .off      = LEVER_UP,
    .on       = LEVER_DOWN,
    .sound    = &click_slot,
};

extern Icon lever_icon;
Element*    background_children[] = {&lever_icon.element, nullptr};

constinit StaticImage background =
    switch_background(LEVER_BACKGROUND, 0x11, &STARTMAN_SEL_gauge, background_children);
constinit Icon lever_icon =
    switch_icon(LEVER_IMAGES, 3, 0x3, &STARTMAN_SEL_gauge, show_position<&start_selector_position>);
Element* root = &background.element;

constinit MouseArea mouse_areas[] = {
    mouse_parent(0xAB86),
    mouse_call({0, 0, 30, 36}, CURSOR_HAND, MOUSE_LEFT_CLICK, two_position_click<selector>),
    mouse_end_parent(),
    mouse_end(),
};

}  // namespace

constinit int32_t start_selector_position = LEVER_UP;

constinit GaugeHeader STARTMAN_SEL_gauge =
    gauge_header("STARTMAN_SEL", &root, mouse_areas, two_position_service<selector>);
