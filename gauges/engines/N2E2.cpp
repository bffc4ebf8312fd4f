// N2E2: engine 2's classic N2 tachometer. Engine 2's starter holds at 20 %,
// not 22 %.
#include "gauges/engines/spool_speed.h"

namespace {

constexpr ClassicN2 engine_2 = {.engine = 2, .starter_hold = 20.0f, .service = ignore_service};

}  // namespace

VORLAN_GAUGE(N2E2, classic_n2_gauge, engine_2);
