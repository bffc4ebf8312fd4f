// ANTISKID_INOP: the ANTI SKID INOP lamp, lit with power while the antiskid
// switch is centred, which is where it starts. It takes no click.
//
// Reads:  antiskid_switch_position (ANTISKID_SW's), power_available (CLOCK's)
#include "frame/lamp.h"
#include "frame/switch.h"
#include "gauges/airframe/airframe.h"
#include "gauges/power/power.h"

namespace {

double VORLAN_CALL antiskid_inop(Element*);

constexpr Lamp light = {
    .background = 16736,
    .light      = 17744,
    .lit        = antiskid_inop,
    .mouse      = no_clickable_row(0),
};

double VORLAN_CALL antiskid_inop(Element*) {
    return lamp(antiskid_switch_position == LEVER_CENTRED && power_available == 1);
}

}  // namespace

VORLAN_GAUGE(ANTISKID_INOP, lamp_gauge, light);
