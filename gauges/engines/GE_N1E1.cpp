// GE_N1E1: engine 1's N1 gauge on the GE-engine panel, with its own reference.
#include "gauges/engines/spool_speed.h"

VORLAN_GAUGE(GE_N1E1, ge_n1_gauge, 1);
