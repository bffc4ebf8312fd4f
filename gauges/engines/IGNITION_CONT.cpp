// IGNITION_CONT: the continuous ignition switch, a big lever centred or
// down that only shows its own position.
#include "frame/switch.h"

extern GaugeHeader IGNITION_CONT_gauge;
extern int32_t     ignition_cont_position;

namespace {

constexpr SteppedLever lever = big_lever(&ignition_cont_position);

constexpr SwitchGauge gauge = {
    .name     = "IGNITION_CONT",
    .gauge    = &IGNITION_CONT_gauge,
    .art      = BIG_LEVER_ART,
    .position = &ignition_cont_position,
    .help_id  = 0,
    .areas    = {{.box = BIG_LEVER_UP_AREA,   .click = lever_up<lever>},
                 {.box = BIG_LEVER_DOWN_AREA, .click = lever_down<lever>}},
    .service  = lever_service<lever>,
};

}  // namespace

constinit int32_t ignition_cont_position = LEVER_CENTRED;

constinit GaugeHeader IGNITION_CONT_gauge = switch_gauge<gauge>();
