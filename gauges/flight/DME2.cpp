// DME2: the MILES readout of the second distance-measuring receiver.
#include "gauges/flight/distance.h"

VORLAN_GAUGE(DME2, dme_gauge, DME2_DISTANCE);
