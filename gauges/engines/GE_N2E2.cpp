// GE_N2E2: engine 2's N2 gauge on the GE-engine panel.
#include "gauges/engines/spool_speed.h"

VORLAN_GAUGE(GE_N2E2, ge_n2_gauge, 2);
