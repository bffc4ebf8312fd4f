// GE_N1E3: engine 3's N1 gauge on the GE-engine panel, with its own reference.
#include "gauges/engines/spool_speed.h"

VORLAN_GAUGE(GE_N1E3, ge_n1_gauge, 3);
