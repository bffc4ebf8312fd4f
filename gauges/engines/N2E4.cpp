// N2E4: engine 4's classic N2 tachometer.
#include "gauges/engines/spool_speed.h"

namespace {

constexpr ClassicN2 engine_4 = {.engine = 4, .starter_hold = 22.0f, .service = ignore_service};

}  // namespace

VORLAN_GAUGE(N2E4, classic_n2_gauge, engine_4);
