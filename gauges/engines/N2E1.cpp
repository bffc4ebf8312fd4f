// N2E1: engine 1's classic N2 tachometer. It has no service function.
#include "gauges/engines/spool_speed.h"

extern GaugeHeader N2E1_gauge;

namespace {

constexpr ClassicN2 gauge = {
    .name         = "N2E1",
    .gauge        = &N2E1_gauge,
    .engine       = 1,
    .n2           = 0x271,
    .units_source = 0x87,
    .holds        = classic_n2_holds(22.0f),
    .service      = nullptr,
};

}  // namespace

constinit GaugeHeader N2E1_gauge = classic_n2_gauge<gauge>();
