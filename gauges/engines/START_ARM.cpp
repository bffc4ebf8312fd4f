// START_ARM: the start-air arming switch, off or armed. Without it armed no
// START button engages its starter; the simulator hears nothing of it.
//
// Sounds: the click
// Writes: start_armed, read by the START buttons
#include "frame/switch.h"
#include "gauges/engines/engines.h"

namespace {

constexpr TwoPositionSwitch arming_switch = {
    .art      = {.background       = 10064,
                 .background_flags = IMAGE_SWITCH_PANEL,
                 .images           = 10082,  // off, armed
                 .image_count      = 2,
                 .toggle_area      = {0, 0, 70, 70}},
    .position = &start_armed,
    .off      = 0,
    .on       = 1,
    .sound    = &click_slot,
    .help_id  = 0xAB86,
};

}  // namespace

constinit int32_t start_armed = 0;

VORLAN_GAUGE(START_ARM, two_position_gauge, arming_switch);
