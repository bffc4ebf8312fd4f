// ANTICOLLISION: the anti-collision lights switch, off (lever centred) or on (lever down). The simulator's
// command is a toggle, sent for either direction.
#include "frame/switch.h"

extern GaugeHeader ANTICOLLISION_gauge;
extern int32_t     anticollision_switch;

namespace {

SimVar anticollision_light = {.id = 0x170};

constexpr TwoPositionSwitch lever = {
    .position  = &anticollision_switch,
    .sim_var   = &anticollision_light,
    .off       = LEVER_CENTRED,
    .on        = LEVER_DOWN,
    .on_event  = 0x102BF,
    .off_event = 0x102BF,
    .sound     = &click_slot,
};

constexpr SwitchGauge gauge = {
    .name        = "ANTICOLLISION",
    .gauge       = &ANTICOLLISION_gauge,
    .art         = LEVER_ART,
    .position    = &anticollision_switch,
    .icon_source = 0x170,
    .help_id     = 0xAB86,
    .areas       = {{.box = {0, 0, 30, 36}, .click = two_position_click<lever>}},
    .service     = two_position_service<lever>,
};

}  // namespace

constinit int32_t anticollision_switch = LEVER_CENTRED;

constinit GaugeHeader ANTICOLLISION_gauge = switch_gauge<gauge>();
