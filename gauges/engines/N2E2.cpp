// N2E2: engine 2's classic N2 tachometer. Engine 2's starter holds at 20 %,
// not 22 %.
#include "gauges/engines/spool_speed.h"

extern GaugeHeader N2E2_gauge;

namespace {

constexpr ClassicN2 gauge = {
    .name         = "N2E2",
    .gauge        = &N2E2_gauge,
    .engine       = 2,
    .n2           = 0x284,
    .units_source = 0xAA,
    .holds        = classic_n2_holds(20.0f),
    .service      = ignore_service,
};

}  // namespace

constinit GaugeHeader N2E2_gauge = classic_n2_gauge<gauge>();
