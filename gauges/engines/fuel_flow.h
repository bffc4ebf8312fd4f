// The fuel-flow gauges FFFU1 to FFFU4 (FUEL FLOW PPH X 1000, with a
// five-drum FUEL USED POUNDS counter), written once for all four engines. A
// gauge's own file names its engine and how fast its needle may turn.
//
// The needle shows the simulator's fuel flow, or a fixed start flow of 600
// while the module runs a start; nothing below 300 and nothing above 12000.
// Each time the host updates the needle it also adds the simulator's flow
// to the engine's fuel-used total (not the 600 it may show): a 64250th of
// the hourly flow, times the simulation rate taken whole. The total is
// zeroed for all four engines together by FU_RESET.
//
// Reads:  each engine's running flag (sim_engine_running) afresh on every
//         update of the needle; its fuel flow (the needle's own variable)
//         as the host read it and afresh; 0x150, the simulation rate,
//         afresh; engine_state's fuel_timer
// Writes: the gauge's own fuel_flow_shown and fuel_used_lb; sim_rate_factor
#pragma once

#include "frame/gauge.h"
#include "gauges/engines/engines.h"

struct FuelFlowGauge {
    int     engine;                // 1 to 4
    int32_t max_degrees_per_tick;  // of the needle
};

inline constexpr int32_t START_FUEL_FLOW_PPH = 600;    // shown while the module runs a start
inline constexpr int32_t MIN_FUEL_FLOW_PPH   = 300;    // below it the needle shows 0
inline constexpr int32_t MAX_FUEL_FLOW_PPH   = 12000;

// Each update adds this share of the hourly flow: about one tick's worth, an
// hour being 64800 ticks.
inline constexpr double FUEL_USED_UPDATES_PER_HOUR = 64250.0;

// The fuel flow in pounds per hour as each gauge last showed it, and the fuel
// used since the last reset in pounds, engine 1 first.
inline constinit int32_t fuel_flow_shown[4] = {};
inline constinit double  fuel_used_lb[4]    = {};

// The simulation rate as a fuel-flow needle last read it, whole: the four
// share it.
inline constinit int32_t sim_rate_factor = 1;

template <int Engine>
constinit SimVar simulation_rate = {.id = 0x150};

// The flow shown, and the fuel used counted on.
template <int Engine>
double VORLAN_CALL fuel_flow_needle(Element* element) {
    SimVar&            flow    = reinterpret_cast<Needle*>(element)->source;
    const EngineState& engine  = engine_state[Engine - 1];
    int32_t&           shown   = fuel_flow_shown[Engine - 1];
    const double       running = read_value(sim_engine_running[Engine - 1]);
    if (running == 0.0 && engine.fuel_timer > 0.0f)
        shown = START_FUEL_FLOW_PPH;
    else
        shown = trunc_i32_at_most(flow.value, MAX_FUEL_FLOW_PPH);
    if (shown > MAX_FUEL_FLOW_PPH) shown = MAX_FUEL_FLOW_PPH;
    if (shown < MIN_FUEL_FLOW_PPH) shown = 0;
    sim_rate_factor = trunc_i32(read_value(simulation_rate<Engine>));
    fuel_used_lb[Engine - 1] += read_value(flow) / FUEL_USED_UPDATES_PER_HOUR * sim_rate_factor;
    return shown;
}

// clang-format off
inline constexpr NonlinearityPoint fuel_flow_rows[] = {
    {.x = 238, .y = 202, .value =     0},  {.x = 225, .y = 221, .value =   500},
    {.x = 207, .y = 235, .value =  1000},  {.x = 168, .y = 252, .value =  2000},
    {.x = 125, .y = 250, .value =  3000},  {.x =  86, .y = 231, .value =  4000},
    {.x =  59, .y = 196, .value =  5000},  {.x =  47, .y = 152, .value =  6000},
    {.x = 243, .y =  98, .value = 12000},
};
// clang-format on

inline constexpr ImageDesc fuel_flow_bezel = {.bitmap = 8192, .flags = IMAGE_KEYED};
inline constexpr ImageDesc fuel_flow_face  = {
    .bitmap = 8208,  // FUEL FLOW PPH X 1000 / FUEL USED POUNDS
    .flags  = IMAGE_INSTRUMENT,
};

// Ten-thousands to units, each rolling on with the tenths while the drums
// below it show 9.
template <int Engine>
inline constexpr auto fuel_used_counter = rolling_counter<&fuel_used_lb[Engine - 1]>(CounterPlace<5>{
    .strip = 8240,
    .y     = 131,
    .x     = {76, 108, 140, 172, 205},
    .flags = IMAGE_INSTRUMENT,
});

template <const FuelFlowGauge& D>
inline constexpr NeedleDesc fuel_flow_needle_desc = {
    .bitmap               = 8224,
    .at                   = {155, 149},
    .pivot                = {15, 8},
    .source               = engine_vars[D.engine - 1].fuel_flow,
    .update               = fuel_flow_needle<D.engine>,
    .table                = fuel_flow_rows,
    .max_degrees_per_tick = D.max_degrees_per_tick,
    .flags                = IMAGE_INSTRUMENT,
};

// Each element drawn on top of the one before.
template <const FuelFlowGauge& D>
using FuelFlowElements = chain<fuel_flow_bezel, fuel_flow_face,
                               fuel_used_counter<D.engine>[0], fuel_used_counter<D.engine>[1],
                               fuel_used_counter<D.engine>[2], fuel_used_counter<D.engine>[3],
                               fuel_used_counter<D.engine>[4],
                               fuel_flow_needle_desc<D>>;

// The service function acts on no id.
inline constexpr GaugeDesc fuel_flow_desc = {.mouse = no_clickable_row(0xAB26), .service = ignore_service};

template <GaugeHeader& G, const FuelFlowGauge& D>
constexpr GaugeHeader fuel_flow_gauge(const char* name) {
    return gauge_records<G, FuelFlowElements<D>, fuel_flow_desc>(name);
}
