// EGT3: engine 3's exhaust-temperature gauge.
#include "gauges/engines/exhaust_temperature.h"

namespace {

constexpr ExhaustTemperature engine_3 = {.engine = 3, .start_factor = EGT_START_FACTOR};

}  // namespace

VORLAN_GAUGE(EGT3, egt_gauge, engine_3);
