// FFFU2: engine 2's fuel-flow gauge with its fuel-used counter.
#include "gauges/engines/fuel_flow.h"

namespace {

constexpr FuelFlowGauge engine_2 = {.engine = 2, .max_degrees_per_tick = 6};

}  // namespace

VORLAN_GAUGE(FFFU2, fuel_flow_gauge, engine_2);
