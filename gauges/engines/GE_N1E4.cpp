// GE_N1E4: engine 4's N1 gauge on the GE-engine panel, with its own reference.
#include "gauges/engines/spool_speed.h"

extern GaugeHeader GE_N1E4_gauge;

namespace {

constexpr GeN1 gauge = {
    .name  = "GE_N1E4",
    .gauge = &GE_N1E4_gauge,
    .n1    = 0x2A9,
};

}  // namespace

constinit GaugeHeader GE_N1E4_gauge = ge_n1_gauge<gauge>();
