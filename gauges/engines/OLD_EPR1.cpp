// OLD_EPR1: engine 1's older-style pressure-ratio gauge, the PRESS RATIO dial
// from 1.0 to 3.5, with a reference of its own.
#include "gauges/engines/pressure_ratio.h"

VORLAN_GAUGE(OLD_EPR1, pressure_ratio_gauge, old_epr_dial, 1);
