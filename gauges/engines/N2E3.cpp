// N2E3: engine 3's classic N2 tachometer.
#include "gauges/engines/spool_speed.h"

namespace {

constexpr ClassicN2 engine_3 = {.engine = 3, .starter_hold = 22.0f, .service = ignore_service};

}  // namespace

VORLAN_GAUGE(N2E3, classic_n2_gauge, engine_3);
