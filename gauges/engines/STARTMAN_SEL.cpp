// STARTMAN_SEL: the start selector, lever up or down with its light. It only
// shows its own position; the centred image is never shown.
//
// Sounds: the click
// Writes: start_selector_position
#include "frame/switch.h"

extern int32_t start_selector_position;

namespace {

constexpr TwoPositionSwitch selector = {
    .art      = LEVER_ART,
    .position = &start_selector_position,
    .off      = LEVER_UP,
    .on       = LEVER_DOWN,
    .sound    = &click_slot,
    .help_id  = 0xAB86,
};

}  // namespace

constinit int32_t start_selector_position = LEVER_UP;

VORLAN_GAUGE(STARTMAN_SEL, two_position_gauge, selector);
