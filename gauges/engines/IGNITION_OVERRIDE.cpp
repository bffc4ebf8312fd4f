// IGNITION_OVERRIDE: the ignition override switch, a big lever centred or
// down that only shows its own position.
#include "frame/switch.h"

extern GaugeHeader IGNITION_OVERRIDE_gauge;
extern int32_t     ignition_override_position;

namespace {

constexpr SteppedLever lever = big_lever(&ignition_override_position);

constexpr SwitchGauge gauge = {
    .name     = "IGNITION_OVERRIDE",
    .gauge    = &IGNITION_OVERRIDE_gauge,
    .art      = BIG_LEVER_ART,
    .position = &ignition_override_position,
    .help_id  = 0,
    .areas    = {{.box = BIG_LEVER_UP_AREA,   .click = lever_up<lever>},
                 {.box = BIG_LEVER_DOWN_AREA, .click = lever_down<lever>}},
    .service  = lever_service<lever>,
};

}  // namespace

constinit int32_t ignition_override_position = LEVER_CENTRED;

constinit GaugeHeader IGNITION_OVERRIDE_gauge = switch_gauge<gauge>();
