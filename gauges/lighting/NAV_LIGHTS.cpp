// NAV_LIGHTS: the navigation lights switch, off (lever centred) or on (lever
// down). The simulator's command is a toggle, sent for either direction.
//
// Reads:  0x26B, the lights, once on SVC_INIT
// Sends:  0x1034B on every click
// Sounds: the click
// Writes: nav_lights_switch, its own position
#include "frame/switch.h"

extern int32_t nav_lights_switch;

namespace {

constexpr TwoPositionSwitch lever = {
    .art         = LEVER_ART,
    .position    = &nav_lights_switch,
    .off         = LEVER_CENTRED,
    .on          = LEVER_DOWN,
    .starts_from = 0x26B,
    .on_event    = 0x1034B,
    .off_event   = 0x1034B,
    .sound       = &click_slot,
    .help_id     = 0xAB86,
};

}  // namespace

constinit int32_t nav_lights_switch = LEVER_CENTRED;

VORLAN_GAUGE(NAV_LIGHTS, two_position_gauge, lever);
