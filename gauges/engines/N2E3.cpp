// N2E3: engine 3's classic N2 tachometer.
#include "gauges/engines/spool_speed.h"

extern GaugeHeader N2E3_gauge;

namespace {

constexpr ClassicN2 gauge = {
    .name         = "N2E3",
    .gauge        = &N2E3_gauge,
    .engine       = 3,
    .n2           = 0x297,
    .units_source = 0xCD,
    .holds        = classic_n2_holds(22.0f),
    .service      = ignore_service,
};

}  // namespace

constinit GaugeHeader N2E3_gauge = classic_n2_gauge<gauge>();
