// The exhaust-temperature gauges EGT1 to EGT4 (EXH TEMP, degrees C x 100, 0
// to 1000), written once for all four engines. A gauge's own file names its
// engine and the factor of its start temperature.
//
// While the simulator does not run the engine, the module's start decides
// what the needle shows: the temperature it last showed while the starter
// turns the engine before fuel, then (N2 + fuel timer) x the start factor
// once the fuel timer runs; after a shutdown, the simulator's temperature as
// it cools. Once the simulator runs the engine, 320 while the light-off phase
// lasts (the classic N2 gauge ends it above 63 % N2), then the simulator's
// temperature. Never above 800 nor below 0.
//
// Reads:  each engine's running flag (sim_engine_running) and exhaust
//         temperature, afresh on every update of the needle; engine_state's
//         n2_percent, fuel_timer, starter_engaged, lightoff_commanded
// Writes: the gauge's own egt_shown
#pragma once

#include "frame/gauge.h"
#include "gauges/engines/engines.h"

struct ExhaustTemperature {
    int    engine;        // 1 to 4
    double start_factor;  // degrees C per % of N2 plus fuel timer, during a start
};

inline constexpr double EGT_START_FACTOR = 3.4;  // every engine but engine 4

// The simulator's exhaust temperature in degrees C: (E - 95) / 19.05.
inline constexpr double EGT_UNITS_OFFSET = 95.0;
inline constexpr double EGT_UNITS_PER_C  = 19.05;

inline constexpr int32_t LIGHTOFF_EGT = 320;  // while the simulator lights the engine
inline constexpr int32_t EGT_MAX      = 800;

// The needle's own variable, which the host reads and nothing uses.
inline constexpr uint32_t egt_needle_source[4] = {0x277, 0x28A, 0x29D, 0x2B0};

// The EGT in whole degrees C as each gauge last showed it, engine 1 first.
inline constinit int32_t egt_shown[4] = {};

template <int Engine>
constinit SimVar exhaust_temperature = {.id = engine_vars[Engine - 1].egt};

// The EGT a gauge shows. A state that no rule names (the starter turning
// the engine before the fuel timer runs; the engine running in its light-off
// phase with the starter no longer engaged) keeps what it showed last.
template <const ExhaustTemperature& D>
double VORLAN_CALL egt_needle(Element*) {
    const EngineState& engine    = engine_state[D.engine - 1];
    int32_t&           shown     = egt_shown[D.engine - 1];
    const double       running   = read_value(sim_engine_running[D.engine - 1]);
    const double       sim_egt   = read_value(exhaust_temperature<D.engine>);
    const bool         stopped   = running == 0.0;
    const int32_t      sim_shown = trunc_i32_at_most((sim_egt - EGT_UNITS_OFFSET) / EGT_UNITS_PER_C, EGT_MAX);
    if (stopped && engine.fuel_timer > 0.0f && engine.starter_engaged == 1)
        shown = trunc_i32((engine.n2_percent + engine.fuel_timer) * D.start_factor);
    if (stopped && engine.starter_engaged == 0) shown = sim_shown;
    if (is_on(running) && engine.lightoff_commanded == 1 && engine.starter_engaged == 1) shown = LIGHTOFF_EGT;
    if (is_on(running) && engine.lightoff_commanded == 0) shown = sim_shown;
    if (shown > EGT_MAX) shown = EGT_MAX;
    if (shown < 0) shown = 0;
    return shown;
}

// clang-format off
inline constexpr NonlinearityPoint egt_rows[] = {
    {.x = 230, .y = 248, .value =    0},  {.x = 186, .y = 270, .value =  100},
    {.x = 132, .y = 272, .value =  200},  {.x =  82, .y = 253, .value =  300},
    {.x =  46, .y = 212, .value =  400},  {.x =  30, .y = 163, .value =  500},
    {.x =  36, .y = 110, .value =  600},  {.x =  65, .y =  65, .value =  700},
    {.x = 108, .y =  36, .value =  800},  {.x = 163, .y =  33, .value =  900},
    {.x = 214, .y =  48, .value = 1000},
};
// clang-format on

inline constexpr ImageDesc egt_bezel = {.bitmap = 6224, .flags = IMAGE_KEYED};
inline constexpr ImageDesc egt_face  = {.bitmap = 6240, .flags = IMAGE_INSTRUMENT};  // EXH TEMP degrees C x 100

template <const ExhaustTemperature& D>
inline constexpr NeedleDesc egt_needle_desc = {
    .bitmap               = 6256,
    .at                   = {152, 152},
    .pivot                = {28, 28},
    .source               = egt_needle_source[D.engine - 1],
    .update               = egt_needle<D>,
    .table                = egt_rows,
    .max_degrees_per_tick = 9,
    .flags                = IMAGE_INSTRUMENT,
};

// The face and the needle are the bezel's children. The service function
// acts on no id.
inline constexpr GaugeDesc egt_desc = {.mouse = no_clickable_row(0xAB23), .service = ignore_service};

template <GaugeHeader& G, const ExhaustTemperature& D>
constexpr GaugeHeader egt_gauge(const char* name) {
    return gauge_records<G, fan<egt_bezel, egt_face, egt_needle_desc<D>>, egt_desc>(name);
}
