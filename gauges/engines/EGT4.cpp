// EGT4: engine 4's exhaust-temperature gauge. During a start its temperature
// rises with N2 plus fuel timer times 3.2, not 3.4.
#include "gauges/engines/exhaust_temperature.h"

namespace {

constexpr ExhaustTemperature engine_4 = {.engine = 4, .start_factor = 3.2};

}  // namespace

VORLAN_GAUGE(EGT4, egt_gauge, engine_4);
