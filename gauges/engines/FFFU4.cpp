// FFFU4: engine 4's fuel-flow gauge with its fuel-used counter.
#include "gauges/engines/fuel_flow.h"

namespace {

constexpr FuelFlowGauge engine_4 = {.engine = 4, .max_degrees_per_tick = 6};

}  // namespace

VORLAN_GAUGE(FFFU4, fuel_flow_gauge, engine_4);
