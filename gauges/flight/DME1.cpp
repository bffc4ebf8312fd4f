// DME1: the MILES readout of the first distance-measuring receiver.
#include "gauges/flight/distance.h"

VORLAN_GAUGE(DME1, dme_gauge, DME1_DISTANCE);
