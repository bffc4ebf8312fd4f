// HYDBRAKE_PRESS: the HYD BRAKE PRESS gauge, always 3000 psi (the brake
// accumulator), engines or power or not.
#include "gauges/airframe/hydraulics.h"

namespace {

double VORLAN_CALL hydraulic_brake_psi(Element*) { return 3000.0; }

constexpr HydraulicGauge gauge = {
    .background           = 12800,
    .face                 = 12816,
    .needle               = 12832,
    .max_degrees_per_tick = 4,
    .psi                  = hydraulic_brake_psi,
};

}  // namespace

VORLAN_GAUGE(HYDBRAKE_PRESS, hydraulic_gauge, gauge);
