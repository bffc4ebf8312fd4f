// START_SWITCHES: the four push-button START lights, one per engine. A press
// engages the engine's starter when the start air is armed and has pressure;
// while engaged, the panel's update turns the engine over at 1 % N2 a second
// up to 22 % and, above 13 %, asks the simulator every frame to motor it.
//
// Reads:  0x1, the tick counter, afresh (every update; a press that
//         engages); each engine's running flag as last read this frame
//         (sim_engine_running); start_armed, starter_pressure_psi,
//         power_available
// Sends:  each engine's starter-off command (on SVC_INIT, and a release
//         before fuel), its motoring request (every update while turning)
// Writes: engine_state's start_switch, starter_engaged, starter_tick and
//         n2_percent
#include "frame/gauge.h"
#include "gauges/engines/engines.h"
#include "gauges/power/power.h"

namespace {

void VORLAN_CALL start_switches_service(GaugeHeader*, uint32_t service_id, uint32_t);
template <int N> int32_t VORLAN_CALL button_press(MousePoint*, uint32_t);

// The button's images, which its engine's start_switch picks.
enum : int32_t {
    BUTTON_DARK    = 0,
    BUTTON_PRESSED = 1,  // in, but the starter did not engage
    BUTTON_LIT     = 2,  // starter engaged
};

struct StartEngine {
    uint32_t starter_off_event;
    uint32_t motoring_event;
    int32_t  x;  // the button's place on the panel, and its area's
};

// clang-format off
constexpr StartEngine start_engines[4] = {
    {.starter_off_event = 0x10187, .motoring_event = 0x102FC, .x =   0},
    {.starter_off_event = 0x1018D, .motoring_event = 0x102FD, .x =  42},
    {.starter_off_event = 0x10193, .motoring_event = 0x102FE, .x =  84},
    {.starter_off_event = 0x10199, .motoring_event = 0x102FF, .x = 126},
};
// clang-format on

constexpr double  TICKS_PER_PERCENT = 18.0;   // 1 % N2 a second
constexpr float   STARTER_HOLD_N2   = 22.0f;
constexpr float   MOTORING_N2       = 13.0f;  // motored above this
constexpr int32_t NEEDED_PSI        = 28;     // the start air must be above this

// ---------------------------------------------------------------- records

constexpr ImageDesc background = {.bitmap = 9984, .flags = IMAGE_SWITCH_PANEL};

template <int N>
constexpr IconDesc button = {
    .bitmap      = 10000,  // dark, pressed, lit
    .at          = {start_engines[N - 1].x, 0},
    .update      = show<&engine_state[N - 1].start_switch>,
    .image_count = 3,
    .flags       = IMAGE_MOVING,
};

// The four buttons are the background's children.
using Elements = fan<background, button<1>, button<2>, button<3>, button<4>>;

constexpr Box button_area(int engine) { return {start_engines[engine - 1].x, 0, 30, 40}; }

constexpr MouseArea rows[] = {
    mouse_call(button_area(1), CURSOR_HAND, MOUSE_LEFT_CLICK, button_press<1>),
    mouse_call(button_area(2), CURSOR_HAND, MOUSE_LEFT_CLICK, button_press<2>),
    mouse_call(button_area(3), CURSOR_HAND, MOUSE_LEFT_CLICK, button_press<3>),
    mouse_call(button_area(4), CURSOR_HAND, MOUSE_LEFT_CLICK, button_press<4>),
};

constexpr GaugeDesc gauge = {.mouse = mouse_list(0xAB27, rows), .service = start_switches_service};

SimVar tick = {.id = 0x1};

// ---------------------------------------------------------------- functions

// An engine the simulator does not run yet, by its flag as last read this
// frame by the gauges that read it every frame.
bool engine_stopped(int e) { return sim_engine_running[e].value == 0.0; }

// Every engaged starter sets its engine's N2 from the time since it engaged.
// On power it holds at 22 % until the engine lights, and above 13 % the
// simulator is asked to motor the engine, every frame. Without power the
// ramp runs on unheld and nothing is motored.
void starter_step() {
    const double now = read_value(tick);
    for (int e = 0; e < 4; ++e) {
        EngineState& engine = engine_state[e];
        if (engine.starter_engaged == 1)
            engine.n2_percent = to_float((now - engine.starter_tick) / TICKS_PER_PERCENT);
        if (engine_stopped(e) && engine.starter_engaged == 1 && power_available == 1 &&
            engine.n2_percent > STARTER_HOLD_N2)
            engine.n2_percent = STARTER_HOLD_N2;
    }
    for (int e = 0; e < 4; ++e) {
        const EngineState& engine = engine_state[e];
        if (engine_stopped(e) && engine.starter_engaged == 1 && power_available == 1 &&
            engine.n2_percent > MOTORING_N2)
            send_key_event(start_engines[e].motoring_event);
    }
}

void VORLAN_CALL start_switches_service(GaugeHeader*, uint32_t service_id, uint32_t) {
    switch (service_id) {
        case SVC_INIT:
            for (const StartEngine& engine : start_engines) send_key_event(engine.starter_off_event);
            break;
        case SVC_UPDATE:
            starter_step();
            break;
        default:
            break;
    }
}

// Pressed in, the button engages the starter only if, at that moment, the
// start air is armed and has pressure, there is power and the engine is not
// running; otherwise it just stays in. Released before fuel, it abandons
// the start; once fuel is in, the starter stays engaged.
template <int N>
int32_t VORLAN_CALL button_press(MousePoint*, uint32_t) {
    EngineState& engine = engine_state[N - 1];
    if (engine.start_switch == BUTTON_DARK) {
        if (start_armed == 1 && engine_stopped(N - 1) && starter_pressure_psi > NEEDED_PSI &&
            power_available == 1) {
            engine.start_switch    = BUTTON_LIT;
            engine.starter_engaged = 1;
            engine.starter_tick    = trunc_i32(read_value(tick));
        } else {
            engine.start_switch = BUTTON_PRESSED;
        }
    } else if (engine.start_switch == BUTTON_PRESSED || engine.start_switch == BUTTON_LIT) {
        engine.start_switch = BUTTON_DARK;
        if (engine.fuel_timer == 0.0f) {
            engine.starter_engaged = 0;
            send_key_event(start_engines[N - 1].starter_off_event);
        }
    }
    return 0;
}

}  // namespace

VORLAN_GAUGE(START_SWITCHES, gauge_records, Elements, gauge);
