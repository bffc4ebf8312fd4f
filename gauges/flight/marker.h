// The marker-beacon lamps, blue, amber and white, in the two panel layouts
// OMI and OMI2: one lamp of three colours showing the beacon received, on a
// panel without a clickable area. No service function.
//
// Reads:  0x162, the beacon received (0 none, 1 blue, 2 amber, 3 white),
//         the lamp's own variable; power_available (CLOCK's) where the
//         layout needs power
#pragma once

#include "frame/lamp.h"
#include "gauges/power/power.h"

struct MarkerPanel {
    uint32_t background;
    uint32_t lamps;        // the blue lamp; amber and white follow it
    bool     needs_power;  // dark without power
};

// The beacon received picks its colour; none, or no power where the layout
// needs it, leaves the lamp dark.
template <const MarkerPanel& M>
double VORLAN_CALL marker_lamp(Element* element) {
    if (M.needs_power && power_available != 1) return -1.0;
    return reinterpret_cast<Icon*>(element)->source.value - 1.0;
}

template <const MarkerPanel& M>
inline constexpr Lamp marker_lamps = {
    .background = M.background,
    .light      = M.lamps,
    .colours    = 3,
    .source     = 0x162,  // the beacon received
    .lit        = marker_lamp<M>,
    .mouse      = no_clickable_row(0),
};

template <GaugeHeader& G, const MarkerPanel& M>
constexpr GaugeHeader marker_gauge(const char* name) {
    return lamp_gauge<G, marker_lamps<M>>(name);
}
