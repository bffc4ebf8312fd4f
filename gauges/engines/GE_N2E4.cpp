// GE_N2E4: engine 4's N2 gauge on the GE-engine panel.
#include "gauges/engines/spool_speed.h"

VORLAN_GAUGE(GE_N2E4, ge_n2_gauge, 4);
