// DH_WARN: a second DH lamp elsewhere on the panel, lit exactly when the one
// in RADALT1 is. No mouse list, no service function.
//
// Reads:  radio_altitude_ft, decision_height_ft, radalt_test_active
//         (RADALT1's); power_available (CLOCK's)
#include "frame/lamp.h"
#include "gauges/warnings/warnings.h"

namespace {

double VORLAN_CALL dh_light(Element*);

constexpr Lamp light = {
    .background = 16640,
    .light      = 16656,
    .lit        = dh_light,
    .mouse      = NO_MOUSE_LIST,
};

double VORLAN_CALL dh_light(Element*) { return lamp(dh_lamp_lit()); }

}  // namespace

VORLAN_GAUGE(DH_WARN, lamp_gauge, light);
