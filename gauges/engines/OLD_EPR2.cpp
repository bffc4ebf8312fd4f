// OLD_EPR2: engine 2's older-style pressure-ratio gauge, the PRESS RATIO dial
// from 1.0 to 3.5, with a reference of its own.
#include "gauges/engines/pressure_ratio.h"

VORLAN_GAUGE(OLD_EPR2, pressure_ratio_gauge, old_epr_dial, 2);
