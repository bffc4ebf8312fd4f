// GE_N1E2: engine 2's N1 gauge on the GE-engine panel, with its own reference.
#include "gauges/engines/spool_speed.h"

extern GaugeHeader GE_N1E2_gauge;

namespace {

constexpr GeN1 gauge = {
    .name  = "GE_N1E2",
    .gauge = &GE_N1E2_gauge,
    .n1    = 0x283,
};

}  // namespace

constinit GaugeHeader GE_N1E2_gauge = ge_n1_gauge<gauge>();
