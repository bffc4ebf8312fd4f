// N2E4: engine 4's classic N2 tachometer.
#include "gauges/engines/spool_speed.h"

extern GaugeHeader N2E4_gauge;

namespace {

constexpr ClassicN2 gauge = {
    .name         = "N2E4",
    .gauge        = &N2E4_gauge,
    .engine       = 4,
    .n2           = 0x2AA,
    .units_source = 0x2AA,  // the host reads engine 4's N2 here
    .holds        = classic_n2_holds(22.0f),
    .service      = ignore_service,
};

}  // namespace

constinit GaugeHeader N2E4_gauge = classic_n2_gauge<gauge>();
