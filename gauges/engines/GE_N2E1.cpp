// GE_N2E1: engine 1's N2 gauge on the GE-engine panel.
#include "gauges/engines/spool_speed.h"

extern GaugeHeader GE_N2E1_gauge;

namespace {

constexpr GeN2 gauge = {
    .name   = "GE_N2E1",
    .gauge  = &GE_N2E1_gauge,
    .engine = 1,
    .n2     = 0x271,
};

}  // namespace

constinit GaugeHeader GE_N2E1_gauge = ge_n2_gauge<gauge>();
