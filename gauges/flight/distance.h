// The distance readouts: hundreds, tens and units drums of the nautical
// miles to a station, each drum taking the distance from its own variable,
// and a flag that is never drawn. A window is written once for DME1, DME2
// and the two windows of SPERRY_HSI; each says only where its drums stand
// and which receiver it shows.
//
// Reads:  the receiver's distance, each drum's own variable (0x1F DME1,
//         0x23 DME2), nautical miles
#pragma once

#include "frame/gauge.h"

// The two receivers' distances, nautical miles.
inline constexpr uint32_t DME1_DISTANCE = 0x1F;
inline constexpr uint32_t DME2_DISTANCE = 0x23;

struct DistanceWindow {
    uint32_t distance;  // the drums' own variable
    Point    hundreds;
    Point    tens;
    Point    units;
};

// The flag's function: the flag is never drawn.
inline double VORLAN_CALL never_drawn(Element*) { return -1.0; }

// Every window's flag stands at the same place, whatever the gauge.
template <const DistanceWindow& W>
inline constexpr IconDesc distance_flag = {
    .bitmap      = 6176,
    .at          = {20, 34},
    .update      = never_drawn,
    .image_count = 1,
    .flags       = IMAGE_INSTRUMENT,
};

// Bitmap 6192 is the strip 0 to 9 and 0 again, 6208 the units strip. A
// negative distance shows 0 on every drum.
template <const DistanceWindow& W>
inline constexpr DrumDesc distance_hundreds = {
    .bitmap = 6192,
    .at     = W.hundreds,
    .source = W.distance,
    .roll   = drum_of_source<drum_hundreds>,
    .travel = HIGHER_DRUM_TRAVEL,
    .flags  = IMAGE_INSTRUMENT,
};

template <const DistanceWindow& W>
inline constexpr DrumDesc distance_tens = {
    .bitmap = 6192,
    .at     = W.tens,
    .source = W.distance,
    .roll   = drum_of_source<drum_tens>,
    .travel = HIGHER_DRUM_TRAVEL,
    .flags  = IMAGE_INSTRUMENT,
};

template <const DistanceWindow& W>
inline constexpr DrumDesc distance_units = {
    .bitmap = 6208,
    .at     = W.units,
    .source = W.distance,
    .roll   = drum_of_source<drum_units_not_negative>,
    .travel = UNITS_DRUM_TRAVEL,
    .flags  = IMAGE_INSTRUMENT,
};

// ---------------------------------------------------------------- DME1, DME2

// The two MILES readouts, identical but for their receiver. No mouse list,
// no service function.
template <uint32_t Distance>
inline constexpr DistanceWindow dme_window = {
    .distance = Distance,
    .hundreds = {20, 23},
    .tens     = {47, 23},
    .units    = {73, 20},
};

inline constexpr ImageDesc dme_frame  = {.bitmap = 6144, .flags = IMAGE_KEYED};
inline constexpr ImageDesc dme_legend = {.bitmap = 6160, .flags = IMAGE_INSTRUMENT};  // MILES

// Each element drawn on top of the one before.
template <uint32_t Distance>
using DmeElements = chain<dme_frame, dme_legend,
                          distance_flag<dme_window<Distance>>,
                          distance_hundreds<dme_window<Distance>>,
                          distance_tens<dme_window<Distance>>,
                          distance_units<dme_window<Distance>>>;

inline constexpr GaugeDesc dme_desc = {.mouse = NO_MOUSE_LIST};

template <GaugeHeader& G, uint32_t Distance>
constexpr GaugeHeader dme_gauge(const char* name) {
    return gauge_records<G, DmeElements<Distance>, dme_desc>(name);
}
