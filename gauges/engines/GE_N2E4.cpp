// GE_N2E4: engine 4's N2 gauge on the GE-engine panel.
#include "gauges/engines/spool_speed.h"

extern GaugeHeader GE_N2E4_gauge;

namespace {

constexpr GeN2 gauge = {
    .name   = "GE_N2E4",
    .gauge  = &GE_N2E4_gauge,
    .engine = 4,
    .n2     = 0x2AA,
};

}  // namespace

constinit GaugeHeader GE_N2E4_gauge = ge_n2_gauge<gauge>();
