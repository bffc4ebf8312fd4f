// WING_FLOOD_LIGHTS: the wing flood lights, a three-position lever whose
// every step toggles the simulator's one light: both ends on, centre off.
#include "frame/switch.h"

extern GaugeHeader WING_FLOOD_LIGHTS_gauge;
extern int32_t     wing_lights_switch;

namespace {

SimVar wing_lights = {.id = 0x26D};

constexpr uint32_t TOGGLE_WING_LIGHTS = 0x1034A;

// clang-format off
constexpr SteppedLever lever = {
    .position = &wing_lights_switch,
    .top      = LEVER_UP,
    .bottom   = LEVER_DOWN,
    .sound    = &click_slot,
    //            to up                   to centred              to down
    .up_to    = {{{TOGGLE_WING_LIGHTS}}, {{TOGGLE_WING_LIGHTS}}, {}},
    .down_to  = {{},                     {{TOGGLE_WING_LIGHTS}}, {{TOGGLE_WING_LIGHTS}}},
};
// clang-format on

// Lights off: centred; lights exactly on: down; anything else leaves the lever.
void start_position() {
    const double light = read_value(wing_lights);
    if (light == 0.0)
        wing_lights_switch = LEVER_CENTRED;
    else if (is_on(light))
        wing_lights_switch = LEVER_DOWN;
}

constexpr SwitchGauge gauge = {
    .name     = "WING_FLOOD_LIGHTS",
    .gauge    = &WING_FLOOD_LIGHTS_gauge,
    .art      = LEVER_ART,
    .position = &wing_lights_switch,
    .help_id  = 0,
    .areas    = {{.box = LEVER_UP_AREA,   .click = lever_up<lever>},
                 {.box = LEVER_DOWN_AREA, .click = lever_down<lever>}},
    .service  = lever_service<lever, start_position>,
};

}  // namespace

constinit int32_t wing_lights_switch = LEVER_CENTRED;

constinit GaugeHeader WING_FLOOD_LIGHTS_gauge = switch_gauge<gauge>();
