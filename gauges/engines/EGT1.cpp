// EGT1: engine 1's exhaust-temperature gauge.
#include "gauges/engines/exhaust_temperature.h"

namespace {

constexpr ExhaustTemperature engine_1 = {.engine = 1, .start_factor = EGT_START_FACTOR};

}  // namespace

VORLAN_GAUGE(EGT1, egt_gauge, engine_1);
