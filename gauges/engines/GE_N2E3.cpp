// GE_N2E3: engine 3's N2 gauge on the GE-engine panel.
#include "gauges/engines/spool_speed.h"

VORLAN_GAUGE(GE_N2E3, ge_n2_gauge, 3);
