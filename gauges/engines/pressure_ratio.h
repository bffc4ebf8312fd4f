// The pressure-ratio gauges, each family written once for all four engines:
// EPR1 to EPR4, a PRESS RATIO dial from 0.8 to 2.4, and OLD_EPR1 to
// OLD_EPR4, the older dial from 1.0 to 3.5 with a SET window. Each has a
// needle, a reference marker and a three-drum counter showing the reference,
// which the pilot steps with two arrow areas; the reference moves nothing
// else. A gauge's own file names its dial and its engine.
//
// No pressure ratio comes from the simulator: the needle shows the engine's
// N1 corrected for the total air temperature, and its calibration table puts
// each corrected N1 where the marker's table puts the ratio it stands for
// (on the newer dial 22 % is 1.00, 52 % 1.20 ... 113 % 2.20).
//
// Reads:  each engine's N1 (the needle's own variable); 0x15E, the total air
//         temperature, afresh on every update of a needle, through the one
//         record the eight gauges share
// Writes: the gauge's own reference
#pragma once

#include "frame/gauge.h"
#include "frame/setting.h"
#include "gauges/engines/engines.h"

// What sets one dial apart from the other; everything else the two share.
struct PressureRatioDial {
    ImageDesc       bezel;
    ImageDesc       face;
    CounterPlace<3> counter;             // the reference's hundreds, tens and units drums
    Point           needle_at;           // the needle and the marker turn about this point
    Table           needle_rows;         // corrected N1, percent
    Point           marker_pivot;
    Table           marker_rows;         // the reference, hundredths of a pressure ratio
    double          temperature_factor;  // how strongly the air's warmth lowers the corrected N1
    int32_t         reference_min;       // hundredths of a pressure ratio
    int32_t         reference_max;
    Box             down_area;
    Box             up_area;
};

// The needle's stops, corrected N1 in percent: an engine at rest shows 1.00.
inline constexpr double CORRECTED_N1_MIN = 22.0;
inline constexpr double CORRECTED_N1_MAX = 110.0;

inline constexpr int32_t REFERENCE_START = 180;  // 1.80

// The total air temperature in units of 256 degrees C, one record that the
// eight needles share.
inline constinit SimVar total_air_temperature = {.id = 0x15E};

// The engine's N1, which the host has read into the needle, corrected for
// the total air temperature T: N1 x 100 / (100 + k x T), between the stops.
// Air at T = -100 / k (-500 degrees C on the newer dial) would divide by
// zero; no air is that cold, and the needle rests at its lower stop.
template <const PressureRatioDial& D>
double VORLAN_CALL corrected_n1(Element* element) {
    const double celsius = read_value(total_air_temperature) * 256.0;
    const double warmth  = 100.0 + D.temperature_factor * celsius;
    if (warmth == 0.0) return CORRECTED_N1_MIN;
    double v = (100.0 / warmth) * reinterpret_cast<Needle*>(element)->source.value;
    if (v > CORRECTED_N1_MAX) v = CORRECTED_N1_MAX;
    if (v < CORRECTED_N1_MIN) v = CORRECTED_N1_MIN;
    return v;
}

// ---------------------------------------------------------------- the two dials

// clang-format off
inline constexpr NonlinearityPoint epr_needle_rows[] = {
    {.x = 270, .y = 174, .value =  22},  {.x = 266, .y = 255, .value =  52},
    {.x = 198, .y = 303, .value =  70},  {.x = 116, .y = 293, .value =  86},
    {.x =  57, .y = 236, .value =  95},  {.x =  50, .y = 153, .value = 107},
    {.x =  96, .y =  84, .value = 113},
};

inline constexpr NonlinearityPoint epr_marker_rows[] = {
    {.x = 254, .y =  95, .value =  80},  {.x = 270, .y = 174, .value = 100},
    {.x = 266, .y = 255, .value = 120},  {.x = 198, .y = 303, .value = 140},
    {.x = 116, .y = 293, .value = 160},  {.x =  57, .y = 236, .value = 180},
    {.x =  50, .y = 153, .value = 200},  {.x =  96, .y =  84, .value = 220},
    {.x = 177, .y =  60, .value = 240},
};

// The old dial's needle stops at 110 %, short of its 2.50 point.
inline constexpr NonlinearityPoint old_epr_needle_rows[] = {
    {.x = 250, .y = 301, .value =  22},  {.x =  88, .y = 301, .value =  85},
    {.x =  30, .y = 185, .value = 107},  {.x =  70, .y =  85, .value = 120},
};

inline constexpr NonlinearityPoint old_epr_marker_rows[] = {
    {.x = 274, .y = 283, .value =  80},  {.x = 250, .y = 301, .value = 100},
    {.x =  88, .y = 301, .value = 150},  {.x =  30, .y = 185, .value = 200},
    {.x =  70, .y =  85, .value = 250},  {.x = 267, .y =  85, .value = 300},
    {.x = 308, .y = 184, .value = 350},
};
// clang-format on

// PRESS RATIO 0.8 .. 2.4, with the counter window.
inline constexpr PressureRatioDial epr_dial = {
    .bezel              = {.bitmap = 5888, .flags = IMAGE_KEYED},
    .face               = {.bitmap = 5920, .flags = IMAGE_INSTRUMENT},
    .counter            = {.strip = 5952, .y = 206, .x = {125, 153, 178}, .flags = IMAGE_INSTRUMENT},
    .needle_at          = {167, 174},
    .needle_rows        = epr_needle_rows,
    .marker_pivot       = {-105, 12},
    .marker_rows        = epr_marker_rows,
    .temperature_factor = 0.2,
    .reference_min      = 100,
    .reference_max      = 260,
    .down_area          = {235, 260, 30, 45},
    .up_area            = {265, 260, 30, 45},
};

// PRESS RATIO 1.0 .. 3.5, with the SET window. Its down arrow lies to the
// right of its up arrow.
inline constexpr PressureRatioDial old_epr_dial = {
    .bezel              = {.bitmap = 5968, .flags = IMAGE_KEYED},
    .face               = {.bitmap = 5984, .at = {23, 39}, .flags = IMAGE_INSTRUMENT},
    .counter            = {.strip = 5952, .y = 232, .x = {130, 155, 180}, .flags = IMAGE_INSTRUMENT},
    .needle_at          = {169, 184},
    .needle_rows        = old_epr_needle_rows,
    .marker_pivot       = {-115, 12},
    .marker_rows        = old_epr_marker_rows,
    .temperature_factor = 0.12,
    .reference_min      = 95,
    .reference_max      = 350,
    .down_area          = {51, 265, 30, 60},
    .up_area            = {20, 265, 30, 60},
};

// ---------------------------------------------------------------- one gauge

// The gauge's reference, hundredths of a pressure ratio.
template <const PressureRatioDial& D, int Engine>
constinit int32_t epr_reference = REFERENCE_START;

template <const PressureRatioDial& D, int Engine>
inline constexpr Setting epr_reference_knob = {
    .value = &epr_reference<D, Engine>,
    .step  = 1,
    .min   = D.reference_min,
    .max   = D.reference_max,
};

// A whole number of hundredths: the drums show whole digits and never roll
// (180 gives 10, 80 and 0).
template <const PressureRatioDial& D, int Engine>
inline constexpr auto epr_reference_counter = rolling_counter<&epr_reference<D, Engine>>(D.counter);

template <const PressureRatioDial& D, int Engine>
inline constexpr NeedleDesc epr_needle = {
    .bitmap               = 5936,
    .at                   = D.needle_at,
    .pivot                = {0, 6},
    .source               = engine_vars[Engine - 1].n1,
    .update               = corrected_n1<D>,
    .table                = D.needle_rows,
    .max_degrees_per_tick = 9,
    .flags                = IMAGE_INSTRUMENT,
};

template <const PressureRatioDial& D, int Engine>
inline constexpr NeedleDesc epr_reference_marker = {
    .bitmap = 5904,
    .at     = D.needle_at,
    .pivot  = D.marker_pivot,
    .update = show<&epr_reference<D, Engine>>,
    .table  = D.marker_rows,
    .flags  = IMAGE_INSTRUMENT,
};

// Each element drawn on top of the one before.
template <const PressureRatioDial& D, int Engine>
using PressureRatioElements = chain<D.bezel, D.face,
                                    epr_reference_counter<D, Engine>[0],
                                    epr_reference_counter<D, Engine>[1],
                                    epr_reference_counter<D, Engine>[2],
                                    epr_needle<D, Engine>, epr_reference_marker<D, Engine>>;

// clang-format off
template <const PressureRatioDial& D, int Engine>
inline constexpr MouseArea epr_rows[] = {
    mouse_call(D.down_area, CURSOR_DOWN, MOUSE_LEFT_REPEAT, step_down<epr_reference_knob<D, Engine>>),
    mouse_call(D.up_area,   CURSOR_UP,   MOUSE_LEFT_REPEAT, step_up<epr_reference_knob<D, Engine>>),
};
// clang-format on

template <const PressureRatioDial& D, int Engine>
inline constexpr GaugeDesc epr_desc = {.mouse = mouse_list(0, epr_rows<D, Engine>)};

template <GaugeHeader& G, const PressureRatioDial& D, int Engine>
constexpr GaugeHeader pressure_ratio_gauge(const char* name) {
    return gauge_records<G, PressureRatioElements<D, Engine>, epr_desc<D, Engine>>(name);
}
