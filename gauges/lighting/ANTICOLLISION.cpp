// ANTICOLLISION: the anti-collision lights switch, off (lever centred) or on
// (lever down). The simulator's command is a toggle, sent for either
// direction.
//
// Reads:  0x170, the lights, once on SVC_INIT (also the icon's variable,
//         which the host reads and nothing uses)
// Sends:  0x102BF on every click
// Sounds: the click
// Writes: anticollision_switch, its own position
#include "frame/switch.h"

extern int32_t anticollision_switch;

namespace {

constexpr TwoPositionSwitch lever = {
    .art           = LEVER_ART,
    .position      = &anticollision_switch,
    .off           = LEVER_CENTRED,
    .on            = LEVER_DOWN,
    .starts_from   = 0x170,
    .icon_names_it = true,
    .on_event      = 0x102BF,
    .off_event     = 0x102BF,
    .sound         = &click_slot,
    .help_id       = 0xAB86,
};

}  // namespace

constinit int32_t anticollision_switch = LEVER_CENTRED;

VORLAN_GAUGE(ANTICOLLISION, two_position_gauge, lever);
