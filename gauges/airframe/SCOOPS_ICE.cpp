// SCOOPS_ICE: the air-scoop anti-ice switch, lever centred or down. It only
// shows its own position.
//
// Sounds: the click
// Writes: scoops_ice_position
#include "frame/switch.h"

extern int32_t scoops_ice_position;

namespace {

constexpr TwoPositionSwitch lever = {
    .art      = LEVER_ART,
    .position = &scoops_ice_position,
    .off      = LEVER_CENTRED,
    .on       = LEVER_DOWN,
    .sound    = &click_slot,
    .help_id  = 0xAB86,
};

}  // namespace

constinit int32_t scoops_ice_position = LEVER_CENTRED;

VORLAN_GAUGE(SCOOPS_ICE, two_position_gauge, lever);
