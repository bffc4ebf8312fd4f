// GE_N1E1: engine 1's N1 gauge on the GE-engine panel, with its own reference.
#include "gauges/engines/spool_speed.h"

extern GaugeHeader GE_N1E1_gauge;

namespace {

constexpr GeN1 gauge = {
    .name  = "GE_N1E1",
    .gauge = &GE_N1E1_gauge,
    .n1    = 0x270,
};

}  // namespace

constinit GaugeHeader GE_N1E1_gauge = ge_n1_gauge<gauge>();
