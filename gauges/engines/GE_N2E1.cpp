// GE_N2E1: engine 1's N2 gauge on the GE-engine panel.
#include "gauges/engines/spool_speed.h"

VORLAN_GAUGE(GE_N2E1, ge_n2_gauge, 1);
