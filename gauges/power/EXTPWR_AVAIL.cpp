// EXTPWR_AVAIL: the ground-power light, lit while the ground crew's power
// cart is connected and ready. No mouse list, no service function.
//
// Reads:  ext_power_available (MECH_CALL's)
#include "frame/lamp.h"
#include "gauges/power/power.h"

namespace {

constexpr Lamp light = {
    .background = 17232,
    .light      = 17251,
    .lit        = lit_while<&ext_power_available>,
    .mouse      = NO_MOUSE_LIST,
};

}  // namespace

VORLAN_GAUGE(EXTPWR_AVAIL, lamp_gauge, light);
