// FFFU3: engine 3's fuel-flow gauge with its fuel-used counter.
#include "gauges/engines/fuel_flow.h"

namespace {

constexpr FuelFlowGauge engine_3 = {.engine = 3, .max_degrees_per_tick = 6};

}  // namespace

VORLAN_GAUGE(FFFU3, fuel_flow_gauge, engine_3);
