// IGNITION_CONT: the continuous ignition switch, a big lever centred or
// down that only shows its own position.
#include "frame/switch.h"

extern GaugeHeader IGNITION_CONT_gauge;
extern int32_t     ignition_cont_position;

namespace {

constexpr SteppedLever lever = big_lever(&ignition_cont_position);

extern Icon lever_icon;
Element*    background_children[] = {&lever_icon.element, nullptr};

constinit StaticImage background =
    switch_background(BIG_LEVER_BACKGROUND, 0x11, &IGNITION_CONT_gauge, background_children);
constinit Icon lever_icon =
    switch_icon(BIG_LEVER_IMAGES, 3, 0x3, &IGNITION_CONT_gauge, show_position<&ignition_cont_position>);
Element* root = &background.element;

constinit MouseArea mouse_areas[] = {
    mouse_parent(0),
    mouse_call(BIG_LEVER_UP_AREA,   CURSOR_HAND, MOUSE_LEFT_CLICK, lever_up<lever>),
    mouse_call(BIG_LEVER_DOWN_AREA, CURSOR_HAND, MOUSE_LEFT_CLICK, lever_down<lever>),
    mouse_end_parent(),
    mouse_end(),
};

}  // namespace

constinit int32_t ignition_cont_position = LEVER_CENTRED;

constinit GaugeHeader IGNITION_CONT_gauge =
    gauge_header("IGNITION_CONT", &root, mouse_areas, lever_service<lever>);
