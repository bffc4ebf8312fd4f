// EMERWARN: the emergency-lights-disarmed light, lit with power while the
// emergency-lights switch is centred. It takes no click.
//
// Reads:  emer_lights_switch (EMERLIGHTS'), power_available (CLOCK's)
#include "frame/lamp.h"
#include "gauges/lighting/lighting.h"

namespace {

double VORLAN_CALL disarmed_light(Element*);

constexpr Lamp light = {
    .background = 13616,
    .light      = 13632,
    .lit        = disarmed_light,
    .mouse      = no_clickable_row(0),
};

double VORLAN_CALL disarmed_light(Element*) {
    return lamp(emer_lights_switch == LEVER_CENTRED && power_available == 1);
}

}  // namespace

VORLAN_GAUGE(EMERWARN, lamp_gauge, light);
