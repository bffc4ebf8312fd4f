// EMERLIGHTS: the emergency-lights switch, a big lever centred (disarmed)
// or down (armed). It tells the simulator nothing; EMERWARN shows it.
#include "frame/switch.h"

extern GaugeHeader EMERLIGHTS_gauge;
extern int32_t     emer_lights_switch;

namespace {

constexpr SteppedLever lever = big_lever(&emer_lights_switch);

constexpr SwitchGauge gauge = {
    .name     = "EMERLIGHTS",
    .gauge    = &EMERLIGHTS_gauge,
    .art      = BIG_LEVER_ART,
    .position = &emer_lights_switch,
    .help_id  = 0,
    .areas    = {{.box = BIG_LEVER_UP_AREA,   .click = lever_up<lever>},
                 {.box = BIG_LEVER_DOWN_AREA, .click = lever_down<lever>}},
    .service  = lever_service<lever>,
};

}  // namespace

constinit int32_t emer_lights_switch = LEVER_CENTRED;

constinit GaugeHeader EMERLIGHTS_gauge = switch_gauge<gauge>();
