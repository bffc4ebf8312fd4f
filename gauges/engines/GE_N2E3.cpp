// GE_N2E3: engine 3's N2 gauge on the GE-engine panel.
#include "gauges/engines/spool_speed.h"

extern GaugeHeader GE_N2E3_gauge;

namespace {

constexpr GeN2 gauge = {
    .name   = "GE_N2E3",
    .gauge  = &GE_N2E3_gauge,
    .engine = 3,
    .n2     = 0x297,
};

}  // namespace

constinit GaugeHeader GE_N2E3_gauge = ge_n2_gauge<gauge>();
