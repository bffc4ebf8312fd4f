// GE_N1E4: engine 4's N1 gauge on the GE-engine panel, with its own reference.
#include "gauges/engines/spool_speed.h"

VORLAN_GAUGE(GE_N1E4, ge_n1_gauge, 4);
