// START_ARM: the start-air arming switch, off or armed. Without it armed no
// START button engages its starter; the simulator hears nothing of it.
#include "frame/switch.h"
#include "gauges/engines/engines.h"

extern GaugeHeader START_ARM_gauge;

namespace {

constexpr TwoPositionSwitch arming_switch = {
    .position = &start_armed,
    .off      = 0,
    .on       = 1,
    .sound    = &click_slot,
};

extern Icon switch_image;
Element*    background_children[] = {&switch_image.element, nullptr};

constinit StaticImage background = switch_background(10064, 0x11, &START_ARM_gauge, background_children);
constinit Icon switch_image = switch_icon(10082, 2, 0x3, &START_ARM_gauge, show_position<&start_armed>);  // off, armed
Element*       root         = &background.element;

constinit MouseArea mouse_areas[] = {
    mouse_parent(0xAB86),
    mouse_call({0, 0, 70, 70}, CURSOR_HAND, MOUSE_LEFT_CLICK, two_position_click<arming_switch>),
    mouse_end_parent(),
    mouse_end(),
};

}  // namespace

constinit int32_t start_armed = 0;

constinit GaugeHeader START_ARM_gauge =
    gauge_header("START_ARM", &root, mouse_areas, two_position_service<arming_switch>);
