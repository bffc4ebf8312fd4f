// HYDSPLR_PRESS: the SPOILER HYD PRESS gauge: 2900 psi once any engine
// turns above 20 % N2, else 0.
//
// Reads:  engine_state's n2_percent (THROTTLE_QUAD's)
#include "gauges/airframe/hydraulics.h"

namespace {

double VORLAN_CALL spoiler_psi(Element*) { return any_engine_above(20.0) ? 2900.0 : 0.0; }

constexpr HydraulicGauge gauge = {
    .background           = 13056,
    .face                 = 13072,
    .needle               = 13088,
    .max_degrees_per_tick = 2,
    .psi                  = spoiler_psi,
};

}  // namespace

VORLAN_GAUGE(HYDSPLR_PRESS, hydraulic_gauge, gauge);
