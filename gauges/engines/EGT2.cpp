// EGT2: engine 2's exhaust-temperature gauge.
#include "gauges/engines/exhaust_temperature.h"

namespace {

constexpr ExhaustTemperature engine_2 = {.engine = 2, .start_factor = EGT_START_FACTOR};

}  // namespace

VORLAN_GAUGE(EGT2, egt_gauge, engine_2);
