// GE_N1E3: engine 3's N1 gauge on the GE-engine panel, with its own reference.
#include "gauges/engines/spool_speed.h"

extern GaugeHeader GE_N1E3_gauge;

namespace {

constexpr GeN1 gauge = {
    .name  = "GE_N1E3",
    .gauge = &GE_N1E3_gauge,
    .n1    = 0x296,
};

}  // namespace

constinit GaugeHeader GE_N1E3_gauge = ge_n1_gauge<gauge>();
