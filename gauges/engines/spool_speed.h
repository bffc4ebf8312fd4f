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
#pragma once

#include "frame/drums.h"
#include "frame/gauge.h"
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
    if (is_on(running)) n = static_cast<float>(sim_n2);
    if (stopped && engine.starter_engaged == 1 && engine.fuel_lever_open == 1 && n > 0.0f) n += engine.fuel_timer;
    if (stopped && held && engine.fuel_lever_open == 1 && power_available == 0 && n > holds.starter_hold)
        n = holds.starter_hold;
    if (stopped && held && engine.fuel_lever_open == 0 && n > holds.starter_hold) n = holds.starter_hold;
    if (stopped && engine.fuel_lever_open == 1 && n > holds.fuel_hold) n = holds.fuel_hold;
    if (stopped && engine.start_switch == 0 && engine.fuel_lever_open == 0) n = static_cast<float>(sim_n2);
    if (is_on(running) && sim_n2 < RUNNING_MIN_N2) n = static_cast<float>(RUNNING_MIN_N2);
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

// The gauges whose service function is there but handles no id.
inline void VORLAN_CALL ignore_service(GaugeHeader*, uint32_t, uint32_t) {}

// A gauge's own mouse list with no clickable row: the parent row alone.
template <const auto& G, uint32_t HelpId>
constinit MouseArea no_mouse_areas[] = {
    mouse_parent(HelpId),
    mouse_end_parent(),
    mouse_end(),
};

// ---------------------------------------------------------------- classic N2

// N2E1 to N2E4: the dial marked % RPM x 10 with a main needle from 0 to 120 %
// and a small units dial.
struct ClassicN2 {
    const char*  name;
    GaugeHeader* gauge;
    int          engine;        // 1 to 4
    uint32_t     n2;            // the simulator's N2, percent
    uint32_t     units_source;  // the units pointer's own variable: the host reads it, nothing uses it
    N2Holds      holds;
    ServiceFn    service;       // null, or a service that does nothing
};

// The classic gauges hold the starter at this N2 and a start with fuel at 62 %.
constexpr N2Holds classic_n2_holds(float starter_hold) {
    return {.held_with_button_in = false, .starter_hold = starter_hold, .fuel_hold = 62.0f, .ends_lightoff = true};
}

// The units pointer shows the settled N2 modulo 10, fraction and all.
template <const ClassicN2& G>
double VORLAN_CALL classic_n2_units(Element*) {
    EngineState&  engine = engine_state[G.engine - 1];
    const double  n      = engine.n2_percent;
    const int32_t tens   = trunc_i32(n) / 10;
    engine.n2_units      = static_cast<float>((n / 10.0 - tens) * 10.0);
    return engine.n2_units;
}

// clang-format off
template <const ClassicN2& G>
constinit NonlinearityPoint classic_n2_table[5] = {
    {.x = 292, .y = 139, .value =   0},
    {.x = 164, .y = 313, .value =  50},
    {.x =  49, .y = 127, .value = 100},
    {.x =  81, .y =  86, .value = 110},
    {.x = 128, .y =  60, .value = 120},
};

template <const ClassicN2& G>
constinit NonlinearityPoint classic_n2_units_table[11] = {
    {.x = 208, .y =  90, .value = 0},   {.x = 230, .y =  97, .value = 1},
    {.x = 239, .y = 114, .value = 2},   {.x = 242, .y = 136, .value = 3},
    {.x = 227, .y = 149, .value = 4},   {.x = 207, .y = 156, .value = 5},
    {.x = 188, .y = 148, .value = 6},   {.x = 173, .y = 135, .value = 7},
    {.x = 172, .y = 114, .value = 8},   {.x = 185, .y =  97, .value = 9},
    {.x = 205, .y =  91, .value = 9.9},
};
// clang-format on

template <const ClassicN2& G>
constinit StaticImage classic_n2_dial = {
    .element = {.kind        = KIND_STATIC_IMAGE,
                .bitmap_id   = 6416,  // % RPM x 10, with the units dial
                .gauge       = G.gauge,
                .image_flags = 0x4003},
};

template <const ClassicN2& G>
constinit Needle classic_n2_main_needle = {
    .element              = {.kind        = KIND_NEEDLE,
                             .bitmap_id   = 6448,
                             .x           = 174,
                             .y           = 186,
                             .pivot_x     = 0,
                             .pivot_y     = 8,
                             .gauge       = G.gauge,
                             .image_flags = 0x4003},
    .source               = {.id = G.n2},
    .table                = classic_n2_table<G>,
    .table_rows           = 5,
    .max_degrees_per_tick = 6,
    .update               = n2_needle<G.engine, G.holds>,
};

template <const ClassicN2& G>
constinit Needle classic_n2_units_needle = {
    .element    = {.kind        = KIND_NEEDLE,
                   .bitmap_id   = 6432,
                   .x           = 203,
                   .y           = 123,
                   .pivot_x     = 8,
                   .pivot_y     = 5,
                   .gauge       = G.gauge,
                   .image_flags = 0x4003},
    .source     = {.id = G.units_source},
    .table      = classic_n2_units_table<G>,
    .table_rows = 11,
    .update     = classic_n2_units<G>,
};

template <const ClassicN2& G>
constinit Element* classic_n2_bezel_children[] = {
    &classic_n2_dial<G>.element,
    &classic_n2_main_needle<G>.element,
    &classic_n2_units_needle<G>.element,
    nullptr,
};

template <const ClassicN2& G>
constinit StaticImage classic_n2_bezel = {
    .element = {.kind        = KIND_STATIC_IMAGE,
                .bitmap_id   = 6400,
                .gauge       = G.gauge,
                .children    = classic_n2_bezel_children<G>,
                .image_flags = 0x1},
};

template <const ClassicN2& G>
constinit Element* classic_n2_root = &classic_n2_bezel<G>.element;

template <const ClassicN2& G>
constexpr GaugeHeader classic_n2_gauge() {
    return gauge_header(G.name, &classic_n2_root<G>, no_mouse_areas<G, 0>, G.service);
}

// ---------------------------------------------------------------- GE N2

// GE_N2E1 to GE_N2E4: a single needle from 0 to 120 %. The starter holds
// apply only with the button in without the starter (30 %), a start with fuel
// holds at 60 %, and the light-off phase is left to the classic gauge.
struct GeN2 {
    const char*  name;
    GaugeHeader* gauge;
    int          engine;  // 1 to 4
    uint32_t     n2;      // the simulator's N2, percent
};

inline constexpr N2Holds ge_n2_holds = {
    .held_with_button_in = true,
    .starter_hold        = 30.0f,
    .fuel_hold           = 60.0f,
    .ends_lightoff       = false,
};

// clang-format off
template <const GeN2& G>
constinit NonlinearityPoint ge_n2_table[13] = {
    {.x =  91, .y = 245, .value =   0},  {.x =  78, .y = 209, .value =  10},
    {.x =  79, .y = 170, .value =  20},  {.x =  92, .y = 135, .value =  30},
    {.x = 116, .y = 104, .value =  40},  {.x = 146, .y =  83, .value =  50},
    {.x = 188, .y =  76, .value =  60},  {.x = 226, .y =  82, .value =  70},
    {.x = 259, .y = 102, .value =  80},  {.x = 285, .y = 131, .value =  90},
    {.x = 299, .y = 170, .value = 100},  {.x = 299, .y = 209, .value = 110},
    {.x = 286, .y = 246, .value = 120},
};
// clang-format on

template <const GeN2& G>
constinit Needle ge_n2_needle = {
    .element              = {.kind        = KIND_NEEDLE,
                             .bitmap_id   = 5936,
                             .x           = 189,
                             .y           = 190,
                             .pivot_x     = 8,
                             .pivot_y     = 5,
                             .gauge       = G.gauge,
                             .image_flags = 0x4003},
    .source               = {.id = G.n2},
    .table                = ge_n2_table<G>,
    .table_rows           = 13,
    .max_degrees_per_tick = 8,
    .update               = n2_needle<G.engine, ge_n2_holds>,
};

template <const GeN2& G>
constinit Element* ge_n2_dial_children[] = {&ge_n2_needle<G>.element, nullptr};

template <const GeN2& G>
constinit StaticImage ge_n2_dial = {
    .element = {.kind        = KIND_STATIC_IMAGE,
                .bitmap_id   = 17488,  // bezel and N2 dial, %RPM X 10
                .gauge       = G.gauge,
                .children    = ge_n2_dial_children<G>,
                .image_flags = 0x1},
};

template <const GeN2& G>
constinit Element* ge_n2_root = &ge_n2_dial<G>.element;

template <const GeN2& G>
constexpr GaugeHeader ge_n2_gauge() {
    return gauge_header(G.name, &ge_n2_root<G>, no_mouse_areas<G, 0xAB23>, nullptr);
}

// ---------------------------------------------------------------- GE N1

// GE_N1E1 to GE_N1E4: the needle and lower counter show the simulator's N1,
// and a reference marker with the upper counter shows a setting the pilot
// steps with two arrow areas. The lower counter's drums come before the
// needle, so they show the N1 the needle stored on its previous update.
struct GeN1 {
    const char*  name;
    GaugeHeader* gauge;
    uint32_t     n1;  // the simulator's N1, percent
};

inline constexpr double  N1_LIMIT          = 120.0;
inline constexpr int32_t N1_REFERENCE_MIN  = 10;
inline constexpr int32_t N1_REFERENCE_MAX  = 120;
inline constexpr int32_t N1_REFERENCE_INIT = 88;

// The reference setting in percent, and the simulator's N1 in whole percent
// as the needle last drew it.
template <const GeN1& G> constinit int32_t n1_reference = N1_REFERENCE_INIT;
template <const GeN1& G> constinit int32_t n1_shown     = 0;

// The needle shows the simulator's N1 between 0 and 120 %.
template <const GeN1& G>
double VORLAN_CALL ge_n1_needle_value(Element* element) {
    double v = reinterpret_cast<Needle*>(element)->source.value;
    if (v > N1_LIMIT)
        v = N1_LIMIT;
    else if (v < 0.0)
        v = 0.0;
    n1_shown<G> = trunc_i32(v);
    return v;
}

template <const GeN1& G>
double VORLAN_CALL ge_n1_reference_value(Element*) {
    return n1_reference<G>;
}

template <const GeN1& G>
int32_t VORLAN_CALL ge_n1_reference_up(MousePoint*, uint32_t) {
    if (++n1_reference<G> > N1_REFERENCE_MAX) n1_reference<G> = N1_REFERENCE_MAX;
    return 0;
}

template <const GeN1& G>
int32_t VORLAN_CALL ge_n1_reference_down(MousePoint*, uint32_t) {
    if (--n1_reference<G> < N1_REFERENCE_MIN) n1_reference<G> = N1_REFERENCE_MIN;
    return 0;
}

// A counter's digit drums, moved in y only: x stands at 1 in a range of
// 0 .. 0.
inline double VORLAN_CALL drum_x(Element*) { return 1.0; }

template <const int32_t* Value>
double VORLAN_CALL hundreds_drum(Element*) {
    return drum_hundreds(*Value);
}
template <const int32_t* Value>
double VORLAN_CALL tens_drum(Element*) {
    return drum_tens(*Value);
}
template <const int32_t* Value>
double VORLAN_CALL units_drum(Element*) {
    return drum_units(*Value);
}

inline constexpr double HIGHER_DRUM_TRAVEL = 99.0;
inline constexpr double UNITS_DRUM_TRAVEL  = 9.99;

constexpr MovingImage digit_drum(uint32_t bitmap_id, int32_t x, int32_t y, double travel, UpdateFn update_y,
                                 GaugeHeader* gauge, Element** children) {
    return {.element  = {.kind        = KIND_MOVING_IMAGE,
                         .bitmap_id   = bitmap_id,
                         .x           = x,
                         .y           = y,
                         .gauge       = gauge,
                         .children    = children,
                         .image_flags = 0x4003},
            .min_x    = 0.0,
            .max_x    = 0.0,
            .min_y    = 0.0,
            .max_y    = travel,
            .update_x = drum_x,
            .update_y = update_y};
}

struct N1Dial {
    NonlinearityPoint rows[13];
};

// clang-format off
inline constexpr N1Dial n1_dial = {{
    {.x =  69, .y = 246, .value =   0},  {.x =  61, .y = 204, .value =  10},
    {.x =  60, .y = 157, .value =  20},  {.x =  79, .y = 121, .value =  30},
    {.x = 103, .y =  92, .value =  40},  {.x = 136, .y =  70, .value =  50},
    {.x = 184, .y =  58, .value =  60},  {.x = 220, .y =  56, .value =  70},
    {.x = 273, .y =  85, .value =  80},  {.x = 298, .y = 124, .value =  90},
    {.x = 318, .y = 160, .value = 100},  {.x = 321, .y = 202, .value = 110},
    {.x = 315, .y = 236, .value = 120},
}};
// clang-format on

// One GE N1 gauge's elements, in tree order, each the child of the one
// before: element n's children are chain[n - 1], which holds element n + 1.
// The needle and the reference marker each have their own copy of the dial.
struct GeN1Records {
    StaticImage       dial;
    MovingImage       drums[6];  // N1 shown: hundreds, tens, units; then the reference's
    Needle            needle;
    Needle            reference_marker;
    Element*          chain[8][2];
    N1Dial            needle_dial;
    N1Dial            reference_dial;
};

template <const GeN1& G>
constinit GeN1Records ge_n1_records = {
    .dial = {
        .element = {.kind        = KIND_STATIC_IMAGE,
                    .bitmap_id   = 17408,  // bezel and N1 dial, %RPM X 10, with two counter windows
                    .gauge       = G.gauge,
                    .children    = ge_n1_records<G>.chain[0],
                    .image_flags = 0x1},
    },
    // clang-format off
    .drums = {
        digit_drum( 8240, 141, 250, HIGHER_DRUM_TRAVEL, hundreds_drum<&n1_shown<G>>,     G.gauge, ge_n1_records<G>.chain[1]),
        digit_drum( 8240, 173, 250, HIGHER_DRUM_TRAVEL, tens_drum<&n1_shown<G>>,         G.gauge, ge_n1_records<G>.chain[2]),
        digit_drum( 8240, 206, 250, UNITS_DRUM_TRAVEL,  units_drum<&n1_shown<G>>,        G.gauge, ge_n1_records<G>.chain[3]),
        digit_drum(17440, 166,  97, HIGHER_DRUM_TRAVEL, hundreds_drum<&n1_reference<G>>, G.gauge, ge_n1_records<G>.chain[4]),
        digit_drum(17440, 187,  97, HIGHER_DRUM_TRAVEL, tens_drum<&n1_reference<G>>,     G.gauge, ge_n1_records<G>.chain[5]),
        digit_drum(17440, 208,  97, UNITS_DRUM_TRAVEL,  units_drum<&n1_reference<G>>,    G.gauge, ge_n1_records<G>.chain[6]),
    },
    // clang-format on
    .needle = {
        .element              = {.kind        = KIND_NEEDLE,
                                 .bitmap_id   = 5936,
                                 .x           = 187,
                                 .y           = 181,
                                 .pivot_x     = 16,
                                 .pivot_y     = 5,
                                 .gauge       = G.gauge,
                                 .children    = ge_n1_records<G>.chain[7],
                                 .image_flags = 0x3},
        .source               = {.id = G.n1},
        .table                = ge_n1_records<G>.needle_dial.rows,
        .table_rows           = 13,
        .max_degrees_per_tick = 6,
        .update               = ge_n1_needle_value<G>,
    },
    .reference_marker = {
        .element    = {.kind        = KIND_NEEDLE,
                       .bitmap_id   = 17424,
                       .x           = 187,
                       .y           = 181,
                       .pivot_x     = -98,
                       .pivot_y     = 22,
                       .gauge       = G.gauge,
                       .image_flags = 0x4003},
        .table      = ge_n1_records<G>.reference_dial.rows,
        .table_rows = 13,
        .update     = ge_n1_reference_value<G>,
    },
    // clang-format off
    .chain = {
        {&ge_n1_records<G>.drums[0].element,         nullptr},
        {&ge_n1_records<G>.drums[1].element,         nullptr},
        {&ge_n1_records<G>.drums[2].element,         nullptr},
        {&ge_n1_records<G>.drums[3].element,         nullptr},
        {&ge_n1_records<G>.drums[4].element,         nullptr},
        {&ge_n1_records<G>.drums[5].element,         nullptr},
        {&ge_n1_records<G>.needle.element,           nullptr},
        {&ge_n1_records<G>.reference_marker.element, nullptr},
    },
    // clang-format on
    .needle_dial    = n1_dial,
    .reference_dial = n1_dial,
};

template <const GeN1& G>
constinit Element* ge_n1_root = &ge_n1_records<G>.dial.element;

template <const GeN1& G>
constinit MouseArea ge_n1_mouse_areas[] = {
    mouse_parent(0),
    mouse_call({266, 275, 30, 30}, CURSOR_DOWN, MOUSE_LEFT_REPEAT, ge_n1_reference_down<G>),
    mouse_call({296, 275, 30, 30}, CURSOR_UP,   MOUSE_LEFT_REPEAT, ge_n1_reference_up<G>),
    mouse_end_parent(),
    mouse_end(),
};

template <const GeN1& G>
constexpr GaugeHeader ge_n1_gauge() {
    return gauge_header(G.name, &ge_n1_root<G>, ge_n1_mouse_areas<G>, nullptr);
}
