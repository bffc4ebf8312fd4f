// N2E1: engine 1's classic N2 tachometer. It has no service function.
#include "gauges/engines/spool_speed.h"

namespace {

constexpr ClassicN2 engine_1 = {.engine = 1, .starter_hold = 22.0f, .service = nullptr};

}  // namespace

VORLAN_GAUGE(N2E1, classic_n2_gauge, engine_1);
