// STARTMAN_SEL: the start selector, lever up or down with its light. It only
// shows its own position; the centred image is never shown.
#include "frame/switch.h"

extern GaugeHeader STARTMAN_SEL_gauge;
extern int32_t     start_selector_position;

namespace {

constexpr TwoPositionSwitch selector = {
    .position = &start_selector_position,
    .off      = LEVER_UP,
    .on       = LEVER_DOWN,
    .sound    = &click_slot,
};

constexpr SwitchGauge gauge = {
    .name     = "STARTMAN_SEL",
    .gauge    = &STARTMAN_SEL_gauge,
    .art      = LEVER_ART,
    .position = &start_selector_position,
    .help_id  = 0xAB86,
    .areas    = {{.box = {0, 0, 30, 36}, .click = two_position_click<selector>}},
    .service  = two_position_service<selector>,
};

}  // namespace

constinit int32_t start_selector_position = LEVER_UP;

constinit GaugeHeader STARTMAN_SEL_gauge = switch_gauge<gauge>();
