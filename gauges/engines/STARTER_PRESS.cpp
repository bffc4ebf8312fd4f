// STARTER_PRESS: the START AIR PRESS gauge, psi x 10. Its service works out
// the start-air pressure the START buttons need: from the ground air cart
// while it is connected, otherwise bled from engine 3.
//
// Reads:  0x297, engine 3's N2, afresh every update; ground_air_connected
//         (MECH_CALL's); engine 3's engine_state
// Writes: starter_pressure_psi, read by the START buttons
#include "frame/gauge.h"
#include "gauges/engines/engines.h"
#include "gauges/power/power.h"

namespace {

void VORLAN_CALL starter_press_service(GaugeHeader*, uint32_t service_id, uint32_t);

// Engine 3 bleeds one psi for every 2.4 % of its N2.
constexpr double N2_PER_PSI = 2.4;

// The air cart's pressure while engine 3 is started on it: it sags under
// the starter's first pull, recovers as the engine turns, and is full with
// the engine past 36 % or with its button out.
constexpr int32_t CART_PULLED      = 15;
constexpr int32_t CART_TURNING     = 27;
constexpr int32_t CART_FULL        = 32;
constexpr float   CART_PULL_N2     = 2.5f;
constexpr float   CART_RECOVERY_N2 = 36.0f;

// ---------------------------------------------------------------- records

// clang-format off
constexpr NonlinearityPoint pressure_rows[] = {
    {.x = 152, .y =  36, .value =  0},
    {.x = 251, .y =  96, .value = 10},
    {.x = 207, .y = 255, .value = 20},
    {.x =  50, .y = 211, .value = 30},
    {.x =  92, .y =  50, .value = 40},
};
// clang-format on

constexpr ImageDesc bezel = {.bitmap = 12624, .flags = IMAGE_KEYED};
constexpr ImageDesc face  = {.bitmap = 17152, .flags = IMAGE_INSTRUMENT};  // START AIR PRESS, PSI X 10

constexpr NeedleDesc needle = {
    .bitmap               = 12656,
    .at                   = {152, 154},
    .pivot                = {39, 10},
    .update               = show<&starter_pressure_psi>,
    .table                = pressure_rows,
    .max_degrees_per_tick = 4,
    .flags                = IMAGE_INSTRUMENT,
};

// Each element drawn on top of the one before.
using Elements = chain<bezel, face, needle>;

constexpr GaugeDesc gauge = {.mouse = NO_MOUSE_LIST, .service = starter_press_service};

SimVar engine_3_n2 = {.id = engine_vars[2].n2};

// ---------------------------------------------------------------- functions

// With the air cart connected, a state of engine 3 that none of the rules
// names (button in without the starter, or N2 at exactly 2.5 %) keeps the
// pressure as it was.
void pressure_step() {
    read_sim_var(engine_3_n2);
    if (ground_air_connected == 0) {
        starter_pressure_psi = trunc_i32(engine_3_n2.value / N2_PER_PSI);
    } else if (ground_air_connected == 1) {
        const EngineState& engine = engine_state[2];
        if (engine.starter_engaged == 1 && engine.n2_percent < CART_PULL_N2) starter_pressure_psi = CART_PULLED;
        if (engine.starter_engaged == 1 && engine.n2_percent > CART_PULL_N2) starter_pressure_psi = CART_TURNING;
        if (engine.starter_engaged == 1 && engine.n2_percent > CART_RECOVERY_N2) starter_pressure_psi = CART_FULL;
        if (engine.start_switch == 0) starter_pressure_psi = CART_FULL;
    }
}

void VORLAN_CALL starter_press_service(GaugeHeader*, uint32_t service_id, uint32_t) {
    if (service_id == SVC_UPDATE) pressure_step();
}

}  // namespace

// ---------------------------------------------------------------- state

constinit int32_t starter_pressure_psi = 0;

VORLAN_GAUGE(STARTER_PRESS, gauge_records, Elements, gauge);
