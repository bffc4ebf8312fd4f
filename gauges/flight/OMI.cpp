// OMI: the marker-beacon lamps of the main panel, lit only with power.
#include "gauges/flight/marker.h"

namespace {

constexpr MarkerPanel markers = {.background = 9040, .lamps = 9056, .needs_power = true};

}  // namespace

VORLAN_GAUGE(OMI, marker_gauge, markers);
