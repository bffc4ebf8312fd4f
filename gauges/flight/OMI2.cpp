// OMI2: the marker-beacon lamps of the second layout, lit with or without
// power.
#include "gauges/flight/marker.h"

namespace {

constexpr MarkerPanel markers = {.background = 14336, .lamps = 14352, .needs_power = false};

}  // namespace

VORLAN_GAUGE(OMI2, marker_gauge, markers);
