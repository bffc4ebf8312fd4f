// OVRSPD_WARN: the overspeed lamp and clacker. Above the maximum allowable
// speed, with power, the clacker is asked for on every draw of the lamp and
// the lamp flashes, a second lit and a second dark.
//
// Reads:  the lamp's own variable 0x3F, maximum allowable speed (knots
//         x 128); afresh on every draw: the clock's seconds 0x5 (this
//         gauge's record sim_clock_seconds, which XPNDR2's reply lamp reads
//         too), indicated airspeed 0x3D (knots); power_available (CLOCK's)
// Sounds: the overspeed clacker
#include "frame/lamp.h"
#include "gauges/warnings/warnings.h"

namespace {

double VORLAN_CALL overspeed_lamp(Element*);
void VORLAN_CALL   overspeed_service(GaugeHeader*, uint32_t service_id, uint32_t);

constexpr Lamp light = {
    .background = 16672,  // unlit
    .light      = 16688,  // overspeed
    .source     = 0x3F,   // maximum allowable speed
    .lit        = overspeed_lamp,
    .mouse      = no_clickable_row(0),
    .service    = overspeed_service,
};

SimVar airspeed = {.id = 0x3D};

constexpr double MAX_SPEED_PER_KNOT = 128.0;

SoundSlot* const overspeed_sounds[] = {&overspeed_slot};

// ---------------------------------------------------------------- functions

// The clacker sounds throughout; only the lamp follows the clock's seconds.
double VORLAN_CALL overspeed_lamp(Element* element) {
    const double max_knots = own_variable<Icon>(element).value / MAX_SPEED_PER_KNOT;
    read_sim_var(sim_clock_seconds);
    read_sim_var(airspeed);
    const bool overspeed = power_available == 1 && max_knots < airspeed.value;
    if (overspeed) play_sound(overspeed_slot, PLAY_ONCE);
    return lamp(overspeed && even_second(sim_clock_seconds.value));
}

void VORLAN_CALL overspeed_service(GaugeHeader*, uint32_t service_id, uint32_t) {
    connect_sounds(service_id, overspeed_sounds);
}

}  // namespace

constinit SimVar sim_clock_seconds = {.id = 0x5};

VORLAN_GAUGE(OVRSPD_WARN, lamp_gauge, light);
