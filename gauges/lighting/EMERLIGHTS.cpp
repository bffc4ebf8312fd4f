// EMERLIGHTS: the emergency-lights switch, a big lever centred (disarmed)
// or down (armed). It tells the simulator nothing; EMERWARN shows it.
#include "frame/switch.h"

extern GaugeHeader EMERLIGHTS_gauge;
extern int32_t     emer_lights_switch;

namespace {

constexpr SteppedLever lever = big_lever(&emer_lights_switch);

extern Icon lever_icon;
Element*    background_children[] = {&lever_icon.element, nullptr};

constinit StaticImage background =
    switch_background(BIG_LEVER_BACKGROUND, 0x11, &EMERLIGHTS_gauge, background_children);
constinit Icon lever_icon =
    switch_icon(BIG_LEVER_IMAGES, 3, 0x3, &EMERLIGHTS_gauge, show_position<&emer_lights_switch>);
Element* root = &background.element;

constinit MouseArea mouse_areas[] = {
    mouse_parent(0),
    mouse_call(BIG_LEVER_UP_AREA,   CURSOR_HAND, MOUSE_LEFT_CLICK, lever_up<lever>),
    mouse_call(BIG_LEVER_DOWN_AREA, CURSOR_HAND, MOUSE_LEFT_CLICK, lever_down<lever>),
    mouse_end_parent(),
    mouse_end(),
};

}  // namespace

constinit int32_t emer_lights_switch = LEVER_CENTRED;

constinit GaugeHeader EMERLIGHTS_gauge = gauge_header("EMERLIGHTS", &root, mouse_areas, lever_service<lever>);
