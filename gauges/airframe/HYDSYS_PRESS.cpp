// HYDSYS_PRESS: the HYD SYS. PRESS gauge: once any engine turns above 10 %
// N2, 2850 psi plus the N2 of engines 2 and 3, in whole psi; else 0.
//
// Reads:  engine_state's n2_percent (THROTTLE_QUAD's)
#include "gauges/airframe/hydraulics.h"

namespace {

constexpr double SYSTEM_BASE_PSI = 2850.0;

double VORLAN_CALL system_psi(Element*) {
    if (!any_engine_above(10.0)) return 0.0;
    return trunc_i32(SYSTEM_BASE_PSI + engine_state[1].n2_percent + engine_state[2].n2_percent);
}

constexpr HydraulicGauge gauge = {
    .background           = 12880,
    .face                 = 12896,
    .needle               = 12912,
    .max_degrees_per_tick = 6,
    .psi                  = system_psi,
};

}  // namespace

VORLAN_GAUGE(HYDSYS_PRESS, hydraulic_gauge, gauge);
