// The four hydraulic pressure gauges, written once: a bezel, a dial lettered
// in psi x 1000 from 0 to 4, and a needle whose pressure the module derives
// from the engines' N2 in its engine model. Each gauge's file gives its
// bitmaps, how fast its needle may turn, and its pressure. No mouse list, no
// service function.
#pragma once

#include "frame/gauge.h"
#include "gauges/engines/engines.h"

struct HydraulicGauge {
    uint32_t background;
    uint32_t face;
    uint32_t needle;
    int32_t  max_degrees_per_tick;  // the needle rises and falls this slowly
    UpdateFn psi;
};

// True when some engine's N2, as the engine model holds it, is above n2
// percent (strictly).
inline bool any_engine_above(double n2) {
    for (const EngineState& engine : engine_state)
        if (engine.n2_percent > n2) return true;
    return false;
}

// clang-format off
inline constexpr NonlinearityPoint hydraulic_psi_rows[] = {
    {.x = 152, .y =  36, .value =    0},
    {.x = 251, .y =  96, .value = 1000},
    {.x = 207, .y = 255, .value = 2000},
    {.x =  50, .y = 211, .value = 3000},
    {.x =  92, .y =  50, .value = 4000},
};
// clang-format on

template <const HydraulicGauge& H>
inline constexpr ImageDesc hydraulic_bezel = {.bitmap = H.background, .flags = IMAGE_KEYED};

template <const HydraulicGauge& H>
inline constexpr ImageDesc hydraulic_face = {.bitmap = H.face, .flags = IMAGE_INSTRUMENT};

template <const HydraulicGauge& H>
inline constexpr NeedleDesc hydraulic_needle = {
    .bitmap               = H.needle,
    .at                   = {152, 154},
    .pivot                = {39, 10},
    .update               = H.psi,
    .table                = hydraulic_psi_rows,
    .max_degrees_per_tick = H.max_degrees_per_tick,
    .flags                = IMAGE_INSTRUMENT,
};

// The face and the needle are the bezel's two children.
template <const HydraulicGauge& H>
using HydraulicElements = fan<hydraulic_bezel<H>, hydraulic_face<H>, hydraulic_needle<H>>;

inline constexpr GaugeDesc hydraulic_desc = {.mouse = NO_MOUSE_LIST};

template <GaugeHeader& G, const HydraulicGauge& H>
constexpr GaugeHeader hydraulic_gauge(const char* name) {
    return gauge_records<G, HydraulicElements<H>, hydraulic_desc>(name);
}
