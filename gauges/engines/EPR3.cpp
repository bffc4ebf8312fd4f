// EPR3: engine 3's pressure-ratio gauge, the PRESS RATIO dial from 0.8 to
// 2.4, with a reference of its own.
#include "gauges/engines/pressure_ratio.h"

VORLAN_GAUGE(EPR3, pressure_ratio_gauge, epr_dial, 3);
