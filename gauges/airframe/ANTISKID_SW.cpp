// ANTISKID_SW: the antiskid switch, lever centred or up. It lives in the
// module alone; with it centred ANTISKID_INOP lights with power.
//
// Sounds: the click
// Writes: antiskid_switch_position
#include "frame/switch.h"
#include "gauges/airframe/airframe.h"

namespace {

constexpr TwoPositionSwitch lever = {
    .art      = LEVER_ART,
    .position = &antiskid_switch_position,
    .off      = LEVER_CENTRED,
    .on       = LEVER_UP,
    .sound    = &click_slot,
    .help_id  = 0xAB86,
};

}  // namespace

constinit int32_t antiskid_switch_position = LEVER_CENTRED;

VORLAN_GAUGE(ANTISKID_SW, two_position_gauge, lever);
