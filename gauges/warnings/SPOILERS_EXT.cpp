// SPOILERS_EXT: the SPOILER EXTEND lamp, lit with power while the spoilers
// stand fully extended. No sound, no click, no service function.
//
// Reads:  the lamp's own variable 0x145, spoiler position (0 .. 16383);
//         power_available (CLOCK's)
#include "frame/lamp.h"
#include "gauges/warnings/warnings.h"

namespace {

double VORLAN_CALL spoilers_lamp(Element*);

constexpr Lamp light = {
    .background = 16736,  // unlit
    .light      = 16752,  // SPOILER EXTEND
    .source     = 0x145,  // spoiler position
    .lit        = spoilers_lamp,
    .mouse      = no_clickable_row(0),
};

constexpr double FULLY_EXTENDED = 16383.0;

double VORLAN_CALL spoilers_lamp(Element* element) {
    return lamp(own_variable<Icon>(element).value == FULLY_EXTENDED && power_available == 1);
}

}  // namespace

VORLAN_GAUGE(SPOILERS_EXT, lamp_gauge, light);
