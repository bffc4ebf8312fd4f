// GE_N2E2: engine 2's N2 gauge on the GE-engine panel.
#include "gauges/engines/spool_speed.h"

extern GaugeHeader GE_N2E2_gauge;

namespace {

constexpr GeN2 gauge = {
    .name   = "GE_N2E2",
    .gauge  = &GE_N2E2_gauge,
    .engine = 2,
    .n2     = 0x284,
};

}  // namespace

constinit GaugeHeader GE_N2E2_gauge = ge_n2_gauge<gauge>();
