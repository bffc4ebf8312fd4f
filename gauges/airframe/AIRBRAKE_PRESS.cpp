// AIRBRAKE_PRESS: the AIR BRAKE PRESS gauge: 2800 psi once any engine turns
// above 20 % N2, else 0; its needle turns at most 1 degree a tick.
//
// Reads:  engine_state's n2_percent (THROTTLE_QUAD's)
#include "gauges/airframe/hydraulics.h"

namespace {

double VORLAN_CALL air_brake_psi(Element*) { return any_engine_above(20.0) ? 2800.0 : 0.0; }

constexpr HydraulicGauge gauge = {
    .background           = 12624,
    .face                 = 12640,
    .needle               = 12656,
    .max_degrees_per_tick = 1,
    .psi                  = air_brake_psi,
};

}  // namespace

VORLAN_GAUGE(AIRBRAKE_PRESS, hydraulic_gauge, gauge);
