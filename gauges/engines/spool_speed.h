// The spool-speed gauges, each family written once for all four engines: the
// classic N2 tachometer with its units dial, the GE panel's N2 gauge, and the
// GE panel's N1 gauge with its reference marker and counters. A gauge's own
// file names its engine and whatever else sets it apart.
//
// The N2 needles are where the engine model settles the N2 it shows: while
// the simulator does not run the engine, the starter's N2 plus the fuel
// timer, held where the start cannot go further; once it runs, the
// simulator's N2, never below 57 % so the needle does not drop after
// light-off.
//
// Reads:  each engine's N2 (the needle's own variable) and running flag,
//         afresh on every update of the needle; N1 (the GE N1 needle's own
//         variable); engine_state, power_available
// Writes: engine_state's n2_percent and n2_units; lightoff_commanded
//         cleared by the classic gauges
#pragma once

#include "frame/gauge.h"
#include "frame/setting.h"
#include "gauges/engines/engines.h"
#include "gauges/power/power.h"

// ---------------------------------------------------------------- N2 step

// Where a family holds the N2 of an engine the simulator does not run yet.
struct N2Holds {
    bool  held_with_button_in;  // the starter holds apply with the button merely in, not with the starter engaged
    float starter_hold;         // the starter alone (no fuel), or with fuel but no power
    float fuel_hold;            // with fuel, until the simulator runs the engine
    bool  ends_lightoff;        // the light-off phase ends once the simulator's N2 is past 63 %
};

inline constexpr double RUNNING_MIN_N2  = 57.0;
inline constexpr double LIGHTOFF_END_N2 = 63.0;
inline constexpr float  N2_LIMIT        = 120.0f;  // beyond it the needle shows 0

// Settles the engine's n2_percent from the simulator's N2 and running flag
// and returns it.
inline float settle_n2(EngineState& engine, double sim_n2, double running, const N2Holds& holds) {
    const bool stopped = running == 0.0;
    const bool held    = holds.held_with_button_in ? engine.start_switch == 1 : engine.starter_engaged == 1;
    float      n       = engine.n2_percent;
    if (is_on(running)) n = to_float(sim_n2);
    if (stopped && engine.starter_engaged == 1 && engine.fuel_lever_open == 1 && n > 0.0f) n += engine.fuel_timer;
    if (stopped && held && engine.fuel_lever_open == 1 && power_available == 0 && n > holds.starter_hold)
        n = holds.starter_hold;
    if (stopped && held && engine.fuel_lever_open == 0 && n > holds.starter_hold) n = holds.starter_hold;
    if (stopped && engine.fuel_lever_open == 1 && n > holds.fuel_hold) n = holds.fuel_hold;
    if (stopped && engine.start_switch == 0 && engine.fuel_lever_open == 0) n = to_float(sim_n2);
    if (is_on(running) && sim_n2 < RUNNING_MIN_N2) n = to_float(RUNNING_MIN_N2);
    if (holds.ends_lightoff && is_on(running) && sim_n2 > LIGHTOFF_END_N2) engine.lightoff_commanded = 0;
    if (n < 0.0f) n = 0.0f;
    if (n > N2_LIMIT) n = 0.0f;
    engine.n2_percent = n;
    return n;
}

// The N2 needle's update: the simulator's N2 (the needle's own variable) and
// the running flag are read afresh, and the settled N2 is shown.
template <int Engine, const N2Holds& Holds>
double VORLAN_CALL n2_needle(Element* element) {
    SimVar& sim_n2 = reinterpret_cast<Needle*>(element)->source;
    read_sim_var(sim_n2);
    read_sim_var(sim_engine_running[Engine - 1]);
    return settle_n2(engine_state[Engine - 1], sim_n2.value, sim_engine_running[Engine - 1].value, Holds);
}

// ---------------------------------------------------------------- classic N2

// N2E1 to N2E4: the dial marked % RPM x 10 with a main needle from 0 to 120 %
// and a small units dial. No mouse row.
struct ClassicN2 {
    int       engine;        // 1 to 4
    float     starter_hold;  // where the starter alone holds the N2 shown
    ServiceFn service;       // null, or ignore_service
};

// The units pointer's own variable, which the host reads and nothing uses.
inline constexpr uint32_t classic_n2_units_source[4] = {0x87, 0xAA, 0xCD, 0x2AA};  // engine 4: its N2

// The classic gauges hold a start with fuel at 62 % and end the light-off
// phase themselves.
template <const ClassicN2& D>
inline constexpr N2Holds classic_n2_holds = {
    .held_with_button_in = false,
    .starter_hold        = D.starter_hold,
    .fuel_hold           = 62.0f,
    .ends_lightoff       = true,
};

// The units pointer shows the settled N2 modulo 10, fraction and all.
template <const ClassicN2& D>
double VORLAN_CALL classic_n2_units(Element*) {
    EngineState&  engine = engine_state[D.engine - 1];
    const double  n      = engine.n2_percent;
    const int32_t tens   = trunc_i32(n) / 10;
    engine.n2_units      = to_float((n / 10.0 - tens) * 10.0);
    return engine.n2_units;
}

// clang-format off
inline constexpr NonlinearityPoint classic_n2_rows[] = {
    {.x = 292, .y = 139, .value =   0},
    {.x = 164, .y = 313, .value =  50},
    {.x =  49, .y = 127, .value = 100},
    {.x =  81, .y =  86, .value = 110},
    {.x = 128, .y =  60, .value = 120},
};

inline constexpr NonlinearityPoint classic_n2_units_rows[] = {
    {.x = 208, .y =  90, .value = 0},   {.x = 230, .y =  97, .value = 1},
    {.x = 239, .y = 114, .value = 2},   {.x = 242, .y = 136, .value = 3},
    {.x = 227, .y = 149, .value = 4},   {.x = 207, .y = 156, .value = 5},
    {.x = 188, .y = 148, .value = 6},   {.x = 173, .y = 135, .value = 7},
    {.x = 172, .y = 114, .value = 8},   {.x = 185, .y =  97, .value = 9},
    {.x = 205, .y =  91, .value = 9.9},
};
// clang-format on

inline constexpr ImageDesc classic_n2_bezel = {.bitmap = 6400, .flags = IMAGE_KEYED};
inline constexpr ImageDesc classic_n2_dial  = {.bitmap = 6416, .flags = IMAGE_INSTRUMENT};  // % RPM x 10, with the units dial

template <const ClassicN2& D>
inline constexpr NeedleDesc classic_n2_needle = {
    .bitmap               = 6448,
    .at                   = {174, 186},
    .pivot                = {0, 8},
    .source               = engine_vars[D.engine - 1].n2,
    .update               = n2_needle<D.engine, classic_n2_holds<D>>,
    .table                = classic_n2_rows,
    .max_degrees_per_tick = 6,
    .flags                = IMAGE_INSTRUMENT,
};

template <const ClassicN2& D>
inline constexpr NeedleDesc classic_n2_units_pointer = {
    .bitmap = 6432,
    .at     = {203, 123},
    .pivot  = {8, 5},
    .source = classic_n2_units_source[D.engine - 1],
    .update = classic_n2_units<D>,
    .table  = classic_n2_units_rows,
    .flags  = IMAGE_INSTRUMENT,
};

// The dial and both needles are the bezel's children.
template <const ClassicN2& D>
using ClassicN2Elements = fan<classic_n2_bezel, classic_n2_dial, classic_n2_needle<D>, classic_n2_units_pointer<D>>;

template <const ClassicN2& D>
inline constexpr GaugeDesc classic_n2_desc = {.mouse = no_clickable_row(0), .service = D.service};

template <GaugeHeader& G, const ClassicN2& D>
constexpr GaugeHeader classic_n2_gauge(const char* name) {
    return gauge_records<G, ClassicN2Elements<D>, classic_n2_desc<D>>(name);
}

// ---------------------------------------------------------------- GE N2

// GE_N2E1 to GE_N2E4: a single needle from 0 to 120 %. The starter holds
// apply only with the button in without the starter (30 %), a start with fuel
// holds at 60 %, and the light-off phase is left to the classic gauge. No
// mouse row, no service function.
inline constexpr N2Holds ge_n2_holds = {
    .held_with_button_in = true,
    .starter_hold        = 30.0f,
    .fuel_hold           = 60.0f,
    .ends_lightoff       = false,
};

// clang-format off
inline constexpr NonlinearityPoint ge_n2_rows[] = {
    {.x =  91, .y = 245, .value =   0},  {.x =  78, .y = 209, .value =  10},
    {.x =  79, .y = 170, .value =  20},  {.x =  92, .y = 135, .value =  30},
    {.x = 116, .y = 104, .value =  40},  {.x = 146, .y =  83, .value =  50},
    {.x = 188, .y =  76, .value =  60},  {.x = 226, .y =  82, .value =  70},
    {.x = 259, .y = 102, .value =  80},  {.x = 285, .y = 131, .value =  90},
    {.x = 299, .y = 170, .value = 100},  {.x = 299, .y = 209, .value = 110},
    {.x = 286, .y = 246, .value = 120},
};
// clang-format on

inline constexpr ImageDesc ge_n2_dial = {.bitmap = 17488, .flags = IMAGE_KEYED};  // bezel and N2 dial, %RPM X 10

template <int Engine>
inline constexpr NeedleDesc ge_n2_needle = {
    .bitmap               = 5936,
    .at                   = {189, 190},
    .pivot                = {8, 5},
    .source               = engine_vars[Engine - 1].n2,
    .update               = n2_needle<Engine, ge_n2_holds>,
    .table                = ge_n2_rows,
    .max_degrees_per_tick = 8,
    .flags                = IMAGE_INSTRUMENT,
};

inline constexpr GaugeDesc ge_n2_desc = {.mouse = no_clickable_row(0xAB23)};

template <GaugeHeader& G, int Engine>
constexpr GaugeHeader ge_n2_gauge(const char* name) {
    return gauge_records<G, chain<ge_n2_dial, ge_n2_needle<Engine>>, ge_n2_desc>(name);
}

// ---------------------------------------------------------------- GE N1

// GE_N1E1 to GE_N1E4: the needle and lower counter show the simulator's N1,
// and a reference marker with the upper counter shows a setting the pilot
// steps with two arrow areas. The lower counter's drums come before the
// needle, so they show the N1 the needle stored on its previous update. No
// service function.
inline constexpr double N1_LIMIT = 120.0;

// The reference setting in percent, and the simulator's N1 in whole percent
// as the needle last drew it.
template <int Engine> constinit int32_t n1_reference = 88;
template <int Engine> constinit int32_t n1_shown     = 0;

template <int Engine>
inline constexpr Setting n1_reference_knob = {.value = &n1_reference<Engine>, .step = 1, .min = 10, .max = 120};

// The needle shows the simulator's N1 between 0 and 120 %.
template <int Engine>
double VORLAN_CALL ge_n1_needle_value(Element* element) {
    double v = reinterpret_cast<Needle*>(element)->source.value;
    if (v > N1_LIMIT)
        v = N1_LIMIT;
    else if (v < 0.0)
        v = 0.0;
    n1_shown<Engine> = trunc_i32(v);
    return v;
}

// clang-format off
inline constexpr NonlinearityPoint n1_rows[] = {
    {.x =  69, .y = 246, .value =   0},  {.x =  61, .y = 204, .value =  10},
    {.x =  60, .y = 157, .value =  20},  {.x =  79, .y = 121, .value =  30},
    {.x = 103, .y =  92, .value =  40},  {.x = 136, .y =  70, .value =  50},
    {.x = 184, .y =  58, .value =  60},  {.x = 220, .y =  56, .value =  70},
    {.x = 273, .y =  85, .value =  80},  {.x = 298, .y = 124, .value =  90},
    {.x = 318, .y = 160, .value = 100},  {.x = 321, .y = 202, .value = 110},
    {.x = 315, .y = 236, .value = 120},
};
// clang-format on

inline constexpr ImageDesc ge_n1_dial = {
    .bitmap = 17408,  // bezel and N1 dial, %RPM X 10, with two counter windows
    .flags  = IMAGE_KEYED,
};

// The lower counter shows the N1 as the needle last drew it, the upper one
// the reference: hundreds, tens and units drums.
template <int Engine>
inline constexpr auto n1_counter = rolling_counter<&n1_shown<Engine>>(CounterPlace<3>{
    .strip = 8240,
    .y     = 250,
    .x     = {141, 173, 206},
    .flags = IMAGE_INSTRUMENT,
});

template <int Engine>
inline constexpr auto reference_counter = rolling_counter<&n1_reference<Engine>>(CounterPlace<3>{
    .strip = 17440,
    .y     = 97,
    .x     = {166, 187, 208},
    .flags = IMAGE_INSTRUMENT,
});

template <int Engine>
inline constexpr NeedleDesc ge_n1_needle = {
    .bitmap               = 5936,
    .at                   = {187, 181},
    .pivot                = {16, 5},
    .source               = engine_vars[Engine - 1].n1,
    .update               = ge_n1_needle_value<Engine>,
    .table                = n1_rows,
    .max_degrees_per_tick = 6,
    .flags                = IMAGE_MOVING,
};

template <int Engine>
inline constexpr NeedleDesc ge_n1_reference_marker = {
    .bitmap = 17424,
    .at     = {187, 181},
    .pivot  = {-98, 22},
    .update = show<&n1_reference<Engine>>,
    .table  = n1_rows,
    .flags  = IMAGE_INSTRUMENT,
};

// Each element drawn on top of the one before.
template <int Engine>
using GeN1Elements = chain<ge_n1_dial,
                           n1_counter<Engine>[0], n1_counter<Engine>[1], n1_counter<Engine>[2],
                           reference_counter<Engine>[0], reference_counter<Engine>[1], reference_counter<Engine>[2],
                           ge_n1_needle<Engine>, ge_n1_reference_marker<Engine>>;

// clang-format off
template <int Engine>
inline constexpr MouseArea ge_n1_rows[] = {
    mouse_call({266, 275, 30, 30}, CURSOR_DOWN, MOUSE_LEFT_REPEAT, step_down<n1_reference_knob<Engine>>),
    mouse_call({296, 275, 30, 30}, CURSOR_UP,   MOUSE_LEFT_REPEAT, step_up<n1_reference_knob<Engine>>),
};
// clang-format on

template <int Engine>
inline constexpr GaugeDesc ge_n1_desc = {.mouse = mouse_list(0, ge_n1_rows<Engine>)};

template <GaugeHeader& G, int Engine>
constexpr GaugeHeader ge_n1_gauge(const char* name) {
    return gauge_records<G, GeN1Elements<Engine>, ge_n1_desc<Engine>>(name);
}
