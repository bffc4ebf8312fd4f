// FLOOD_SW: the flood-light knob, off (turned to the lower left) or on
// (pointing up).
//
// Reads:  0xA, the panel light, once on SVC_INIT
// Sends:  0x10208 turning on, 0x10209 turning off
// Sounds: the click
// Writes: flood_light_on, its own position
#include "frame/switch.h"

extern int32_t flood_light_on;

namespace {

constexpr TwoPositionSwitch knob = {
    .art         = {.background       = 2384,
                    .background_flags = IMAGE_KEYED,
                    .images           = 2400,  // turned to the lower left, pointing up
                    .image_count      = 2,
                    .toggle_area      = {0, 0, 54, 54}},
    .position    = &flood_light_on,
    .off         = 0,
    .on          = 1,
    .starts_from = 0xA,
    .on_event    = 0x10208,
    .off_event   = 0x10209,
    .sound       = &click_slot,
    .help_id     = 0,
};

}  // namespace

constinit int32_t flood_light_on = 0;

VORLAN_GAUGE(FLOOD_SW, two_position_gauge, knob);
