// FFFU1: engine 1's fuel-flow gauge with its fuel-used counter. Its needle
// turns at most 5 degrees a tick, the other engines' at most 6.
#include "gauges/engines/fuel_flow.h"

namespace {

constexpr FuelFlowGauge engine_1 = {.engine = 1, .max_degrees_per_tick = 5};

}  // namespace

VORLAN_GAUGE(FFFU1, fuel_flow_gauge, engine_1);
