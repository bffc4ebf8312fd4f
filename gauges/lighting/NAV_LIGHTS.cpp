// NAV_LIGHTS: the navigation lights switch, off (lever centred) or on (lever down). The simulator's
// command is a toggle, sent for either direction.
#include "frame/switch.h"

extern GaugeHeader NAV_LIGHTS_gauge;
extern int32_t     nav_lights_switch;

namespace {

SimVar nav_lights = {.id = 0x26B};

constexpr TwoPositionSwitch lever = {
    .position  = &nav_lights_switch,
    .sim_var   = &nav_lights,
    .off       = LEVER_CENTRED,
    .on        = LEVER_DOWN,
    .on_event  = 0x1034B,
    .off_event = 0x1034B,
    .sound     = &click_slot,
};

constexpr SwitchGauge gauge = {
    .name     = "NAV_LIGHTS",
    .gauge    = &NAV_LIGHTS_gauge,
    .art      = LEVER_ART,
    .position = &nav_lights_switch,
    .help_id  = 0xAB86,
    .areas    = {{.box = {0, 0, 30, 36}, .click = two_position_click<lever>}},
    .service  = two_position_service<lever>,
};

}  // namespace

constinit int32_t nav_lights_switch = LEVER_CENTRED;

constinit GaugeHeader NAV_LIGHTS_gauge = switch_gauge<gauge>();
