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

constexpr SwitchGauge gauge = {
    .name     = "START_ARM",
    .gauge    = &START_ARM_gauge,
    .art      = {.background = 10064, .background_flags = 0x11, .images = 10082, .image_count = 2},  // off, armed
    .position = &start_armed,
    .help_id  = 0xAB86,
    .areas    = {{.box = {0, 0, 70, 70}, .click = two_position_click<arming_switch>}},
    .service  = two_position_service<arming_switch>,
};

}  // namespace

constinit int32_t start_armed = 0;

constinit GaugeHeader START_ARM_gauge = switch_gauge<gauge>();
