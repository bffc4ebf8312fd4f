// TAXI_LIGHTS: the taxi lights, a three-position lever whose every step
// toggles the simulator's light: both ends on, centre off. Lights found on
// show the lever up.
#include "frame/switch.h"

extern GaugeHeader TAXI_LIGHTS_gauge;
extern int32_t     taxi_light_switch;

namespace {

SimVar taxi_light = {.id = 0x171};

constexpr uint32_t TOGGLE_TAXI_LIGHTS = 0x102C0;

// clang-format off
constexpr SteppedLever lever = {
    .position = &taxi_light_switch,
    .top      = LEVER_UP,
    .bottom   = LEVER_DOWN,
    .sound    = &click_slot,
    //            to up                   to centred              to down
    .up_to    = {{{TOGGLE_TAXI_LIGHTS}}, {{TOGGLE_TAXI_LIGHTS}}, {}},
    .down_to  = {{},                     {{TOGGLE_TAXI_LIGHTS}}, {{TOGGLE_TAXI_LIGHTS}}},
};
// clang-format on

// Light off: centred; light on (above 0): up; a negative value leaves the lever.
void start_position() {
    const double light = read_value(taxi_light);
    if (light == 0.0)
        taxi_light_switch = LEVER_CENTRED;
    else if (light > 0.0)
        taxi_light_switch = LEVER_UP;
}

constexpr SwitchGauge gauge = {
    .name     = "TAXI_LIGHTS",
    .gauge    = &TAXI_LIGHTS_gauge,
    .art      = LEVER_ART,
    .position = &taxi_light_switch,
    .help_id  = 0,
    .areas    = {{.box = LEVER_UP_AREA,   .click = lever_up<lever>},
                 {.box = LEVER_DOWN_AREA, .click = lever_down<lever>}},
    .service  = lever_service<lever, start_position>,
};

}  // namespace

constinit int32_t taxi_light_switch = LEVER_CENTRED;

constinit GaugeHeader TAXI_LIGHTS_gauge = switch_gauge<gauge>();
