// STARTER_PRESS: the START AIR PRESS gauge, psi x 10. Its service works out
// the start-air pressure the START buttons need: from the ground air cart
// while it is connected, otherwise bled from engine 3.
#include "frame/gauge.h"
#include "gauges/engines/engines.h"
#include "gauges/power/power.h"

extern GaugeHeader STARTER_PRESS_gauge;

namespace {

double VORLAN_CALL show_pressure(Element*);
void VORLAN_CALL   starter_press_service(GaugeHeader*, uint32_t service_id, uint32_t);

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

SimVar engine_3_n2 = {.id = 0x297};  // the simulator's, percent

// clang-format off
constinit NonlinearityPoint pressure_table[5] = {
    {.x = 152, .y =  36, .value =  0},
    {.x = 251, .y =  96, .value = 10},
    {.x = 207, .y = 255, .value = 20},
    {.x =  50, .y = 211, .value = 30},
    {.x =  92, .y =  50, .value = 40},
};
// clang-format on

extern StaticImage face;
extern Needle      needle;

Element* bezel_children[] = {&face.element, nullptr};
Element* face_children[]  = {&needle.element, nullptr};

constinit StaticImage bezel = {
    .element = {.kind        = KIND_STATIC_IMAGE,
                .bitmap_id   = 12624,
                .gauge       = &STARTER_PRESS_gauge,
                .children    = bezel_children,
                .image_flags = 0x1},
};

constinit StaticImage face = {
    .element = {.kind        = KIND_STATIC_IMAGE,
                .bitmap_id   = 17152,  // START AIR PRESS, PSI X 10
                .gauge       = &STARTER_PRESS_gauge,
                .children    = face_children,
                .image_flags = 0x4003},
};

constinit Needle needle = {
    .element              = {.kind        = KIND_NEEDLE,
                             .bitmap_id   = 12656,
                             .x           = 152,
                             .y           = 154,
                             .pivot_x     = 39,
                             .pivot_y     = 10,
                             .gauge       = &STARTER_PRESS_gauge,
                             .image_flags = 0x4003},
    .table                = pressure_table,
    .table_rows           = 5,
    .max_degrees_per_tick = 4,
    .update               = show_pressure,
};

Element* root = &bezel.element;

// ---------------------------------------------------------------- functions

double VORLAN_CALL show_pressure(Element*) { return starter_pressure_psi; }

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

constinit int32_t starter_pressure_psi = 0;

constinit GaugeHeader STARTER_PRESS_gauge = gauge_header("STARTER_PRESS", &root, nullptr, starter_press_service);
