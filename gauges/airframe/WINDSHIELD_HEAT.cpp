// WINDSHIELD_HEAT: the windshield heat switch, a big lever up, centred or
// down. It only shows its own position: no key event, no power needed.
//
// Sounds: the big-switch click
// Writes: windshield_heat_position
#include "frame/switch.h"

extern int32_t windshield_heat_position;

namespace {

// The big lever's three positions; a click at an end stop neither moves nor
// clicks.
constexpr SteppedLever lever = {
    .art      = BIG_LEVER_ART,
    .position = &windshield_heat_position,
    .top      = LEVER_UP,
    .bottom   = LEVER_DOWN,
    .sound    = &bigswitch_click_slot,
    .help_id  = 0,
};

}  // namespace

constinit int32_t windshield_heat_position = LEVER_CENTRED;

VORLAN_GAUGE(WINDSHIELD_HEAT, lever_gauge, lever);
