// SEATBELT_SIGN: the seat-belt sign switch, lever up or down. The simulator
// hears nothing of it; the cabin hears the chime when there is power.
#include "frame/switch.h"
#include "gauges/power/power.h"

extern GaugeHeader SEATBELT_SIGN_gauge;
extern int32_t     seatbelt_sign_switch;

namespace {

constexpr TwoPositionSwitch lever = {
    .position    = &seatbelt_sign_switch,
    .off         = LEVER_UP,
    .on          = LEVER_DOWN,
    .sound       = &chime_slot,
    .sound_needs = &power_available,
};

constexpr SwitchGauge gauge = {
    .name     = "SEATBELT_SIGN",
    .gauge    = &SEATBELT_SIGN_gauge,
    .art      = LEVER_ART,
    .position = &seatbelt_sign_switch,
    .help_id  = 0xAB86,
    .areas    = {{.box = {0, 0, 30, 36}, .click = two_position_click<lever>}},
    .service  = two_position_service<lever>,
};

}  // namespace

constinit int32_t seatbelt_sign_switch = LEVER_UP;

constinit GaugeHeader SEATBELT_SIGN_gauge = switch_gauge<gauge>();
