// FLOOD_SW: the flood-light knob, off (turned to the lower left) or on
// (pointing up).
#include "frame/switch.h"

extern GaugeHeader FLOOD_SW_gauge;
extern int32_t     flood_light_on;

namespace {

SimVar panel_light = {.id = 0xA};

constexpr TwoPositionSwitch knob = {
    .position  = &flood_light_on,
    .sim_var   = &panel_light,
    .off       = 0,
    .on        = 1,
    .on_event  = 0x10208,
    .off_event = 0x10209,
    .sound     = &click_slot,
};

constexpr SwitchGauge gauge = {
    .name     = "FLOOD_SW",
    .gauge    = &FLOOD_SW_gauge,
    .art      = {.background = 2384, .background_flags = 0x1, .images = 2400, .image_count = 2},
    .position = &flood_light_on,
    .help_id  = 0,
    .areas    = {{.box = {0, 0, 54, 54}, .click = two_position_click<knob>}},
    .service  = two_position_service<knob>,
};

}  // namespace

constinit int32_t flood_light_on = 0;

constinit GaugeHeader FLOOD_SW_gauge = switch_gauge<gauge>();
