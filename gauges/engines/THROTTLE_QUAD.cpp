// THROTTLE_QUAD: the throttle quadrant. Four throttle levers, each with a
// piggy-back reverser lever, four fuel levers, the flap lever with its six
// detents, the speed-brake handle with three, and the longitudinal trim
// wheel and pointer. The levers are drawn from the simulator's own
// variables; clicks on them send the simulator's key events.
//
// The gauge also owns the engine model, engine_state: the fuel levers feed
// the start sequence (fuel timer, light-off and shutdown commands) that the
// START switches and the engine gauges share, and its per-frame update sounds
// the takeoff-configuration warning.
//
// Reads:  the levers' own variables (throttles 0x80, 0xA3, 0xC6, 0xE9; fuel
//         levers 0x82, 0xA5, 0xC8, 0xEB; trim 0x30F; flap handle 0x148;
//         speed brake 0x145); afresh: 0x1 (every update, an opening fuel
//         lever), 0x80 through sim_throttle_1, 0x3C and 0x149 (every
//         update), the engines' running flags, fuel levers, 0x144 and 0x3C
//         (SVC_INIT); the running flags as last read (light-off, every
//         update); power_available, engine_state
// Sends:  shutdown and light-off commands, throttle settings, flap and
//         speed-brake detents, 0x10210 on SVC_INIT
// Sounds: the spool-up (fuel in during a start), the takeoff warning
// Writes: engine_state: fuel_lever_open, fuel_timer, lightoff_commanded,
//         fuel_tick; a closing lever resets the start
#include "frame/gauge.h"
#include "gauges/engines/engines.h"
#include "gauges/power/power.h"

namespace {

// What each engine's levers read and send, engine 1 first.
struct EngineIds {
    uint32_t throttle;        // lever position: 0 idle .. 16383 full forward, negative in reverse
    uint32_t fuel_lever;      // the simulator's fuel lever: above 12000 is open
    uint32_t lightoff_event;
    uint32_t shutdown_event;
    uint32_t throttle_event;  // throttle set, with the lever position
};

// clang-format off
constexpr EngineIds engine_ids[4] = {
    {.throttle = 0x80, .fuel_lever = 0x82, .lightoff_event = 0x101BF, .shutdown_event = 0x101C3, .throttle_event = 0x1011C},
    {.throttle = 0xA3, .fuel_lever = 0xA5, .lightoff_event = 0x101C4, .shutdown_event = 0x101C8, .throttle_event = 0x1011D},
    {.throttle = 0xC6, .fuel_lever = 0xC8, .lightoff_event = 0x101C9, .shutdown_event = 0x101CD, .throttle_event = 0x1011E},
    {.throttle = 0xE9, .fuel_lever = 0xEB, .lightoff_event = 0x101CE, .shutdown_event = 0x101D2, .throttle_event = 0x1011F},
};
// clang-format on

constexpr uint32_t FLAPS_UP                 = 0x1003B;
constexpr uint32_t FLAPS_SET                = 0x100A2;  // with the detent's flap position
constexpr uint32_t FLAPS_DOWN               = 0x10043;
constexpr uint32_t SPOILERS_ARM_OFF         = 0x10213;
constexpr uint32_t SPOILERS_OFF             = 0x10211;
constexpr uint32_t SPOILERS_ARM             = 0x10212;
constexpr uint32_t SPOILERS_SET             = 0x100FA;  // with the handle position
constexpr uint32_t SPOILERS_ARMED_ON_GROUND = 0x10210;  // sent at SVC_INIT when found so

constexpr int32_t LEVER_FULL_FORWARD = 16383;
constexpr double  LEVER_SCALE        = -0.00823;  // pixels per lever unit: forward is up

// The fuel timer counts two units a second; past 38 the engine is lit.
constexpr double TIMER_TICKS_PER_UNIT = 9.0;
constexpr double LIGHTOFF_TIMER       = 38.0;
constexpr double TIMER_MIN_N2         = 14.0;
constexpr double SPOOL_UP_MIN_N2      = 15.0;
constexpr double FUEL_LEVER_OPEN      = 12000.0;

// Takeoff configuration: thrust above this with the flaps outside 15..25.
constexpr double TAKEOFF_THRUST   = 8000.0;
constexpr double TAKEOFF_FLAP_MIN = 6500.0;
constexpr double TAKEOFF_FLAP_MAX = 9900.0;

// The host writes a loaded bitmap's width, then its height, into the image data.
constexpr int IMAGE_DATA_HEIGHT = 1;

void VORLAN_CALL throttle_quad_service(GaugeHeader* gauge, uint32_t service_id, uint32_t);

double VORLAN_CALL throttle_handle_image(Element* element);
double VORLAN_CALL stowed_reverser_image(Element* element);
double VORLAN_CALL pulled_reverser_image(Element* element);

template <int N> int32_t VORLAN_CALL fuel_lever_click(MousePoint*, uint32_t);
template <int N> int32_t VORLAN_CALL throttle_lever(MousePoint* point, uint32_t);
template <int32_t Detent> int32_t VORLAN_CALL flap_detent(MousePoint*, uint32_t);
int32_t VORLAN_CALL speed_brake_retract(MousePoint*, uint32_t);
int32_t VORLAN_CALL speed_brake_arm(MousePoint*, uint32_t);
int32_t VORLAN_CALL speed_brake_extend(MousePoint*, uint32_t);

extern StaticImage* quadrant_background;

// ---------------------------------------------------------------- records

// Where each engine's levers stand on the quadrant, engine 1 first.
struct LeverPlaces {
    Point pulled_reverser;
    Point stowed_reverser;
    Point throttle_handle;
    Point fuel_lever;
};

// clang-format off
constexpr LeverPlaces lever_places[4] = {
    {.pulled_reverser = {182, 102}, .stowed_reverser = {182, 80}, .throttle_handle = {180, 164}, .fuel_lever = {175, 238}},
    {.pulled_reverser = {238, 102}, .stowed_reverser = {238, 83}, .throttle_handle = {236, 167}, .fuel_lever = {221, 238}},
    {.pulled_reverser = {294, 102}, .stowed_reverser = {294, 81}, .throttle_handle = {292, 165}, .fuel_lever = {314, 238}},
    {.pulled_reverser = {350, 102}, .stowed_reverser = {350, 83}, .throttle_handle = {348, 167}, .fuel_lever = {360, 238}},
};
// clang-format on

constexpr ImageDesc background = {.bitmap = 9360, .flags = IMAGE_KEYED};  // 625 x 384

constexpr SliderDesc trim_pointer = {
    .bitmap   = 9296,
    .at       = {82, 130},
    .source_y = 0x30F,
    .scale_y  = 290,
    .flags    = IMAGE_MOVING,
};

// An engine's three lever images move with its throttle variable.
constexpr SliderDesc on_throttle(int engine, SliderDesc lever) {
    lever.source_y = engine_ids[engine - 1].throttle;
    lever.scale_y  = LEVER_SCALE;
    lever.flags    = IMAGE_MOVING;
    return lever;
}

// clang-format off
template <int N>
constexpr SliderDesc pulled_reverser = on_throttle(N, {.bitmap   = 9280,
                                                       .at       = lever_places[N - 1].pulled_reverser,
                                                       .update_y = pulled_reverser_image});
template <int N>
constexpr SliderDesc stowed_reverser = on_throttle(N, {.bitmap   = 9264,
                                                       .at       = lever_places[N - 1].stowed_reverser,
                                                       .update_y = stowed_reverser_image});
template <int N>
constexpr SliderDesc throttle_handle = on_throttle(N, {.bitmap   = 9248,
                                                       .at       = lever_places[N - 1].throttle_handle,
                                                       .update_y = throttle_handle_image});
// clang-format on

// A one-bit strip that is never drawn.
constexpr ImageDesc lever_slot_mask = {.bitmap = 9232, .at = {180, 20}, .flags = ELEMENT_HIDDEN};

// The fuel lever: closed (9216) or open (9217). The simulator's own lever
// position is the icon's variable; the module's lever is what it shows.
template <int N>
constexpr IconDesc fuel_lever = {
    .bitmap      = 9216,
    .at          = lever_places[N - 1].fuel_lever,
    .source      = engine_ids[N - 1].fuel_lever,
    .update      = show<&engine_state[N - 1].fuel_lever_open>,
    .image_count = 2,
    .flags       = IMAGE_MOVING,
};

constexpr SliderDesc trim_wheel = {
    .bitmap   = 9344,
    .at       = {15, 84},
    .source_y = 0x30F,
    .scale_y  = 192,
    .flags    = IMAGE_MOVING,
};

constexpr SliderDesc flap_handle = {
    .bitmap   = 9312,
    .at       = {560, 15},
    .source_y = 0x148,
    .scale_y  = 0.014,
    .flags    = IMAGE_MOVING,
};

constexpr SliderDesc speed_brake_handle = {
    .bitmap   = 9328,
    .at       = {441, 3},
    .source_y = 0x145,
    .scale_y  = 0.006,
    .flags    = IMAGE_MOVING,
};

// Each element drawn on top of the one before; the lever groups list engine
// 4 first.
// clang-format off
using Elements = chain<background,
                       trim_pointer,
                       pulled_reverser<4>, pulled_reverser<3>, pulled_reverser<2>, pulled_reverser<1>,
                       stowed_reverser<4>, stowed_reverser<3>, stowed_reverser<2>, stowed_reverser<1>,
                       throttle_handle<4>, throttle_handle<3>, throttle_handle<2>, throttle_handle<1>,
                       lever_slot_mask,
                       fuel_lever<4>,      fuel_lever<3>,      fuel_lever<2>,      fuel_lever<1>,
                       trim_wheel,
                       flap_handle,
                       speed_brake_handle>;
// clang-format on

// The throttle areas reach above the top edge and a few pixels into the fuel
// levers; the fuel levers come first and win there.
// clang-format off
constexpr MouseArea rows[] = {
    mouse_call({175,  235, 34, 138}, CURSOR_HAND, MOUSE_LEFT_CLICK, fuel_lever_click<1>),
    mouse_call({219,  235, 34, 138}, CURSOR_HAND, MOUSE_LEFT_CLICK, fuel_lever_click<2>),
    mouse_call({315,  235, 34, 138}, CURSOR_HAND, MOUSE_LEFT_CLICK, fuel_lever_click<3>),
    mouse_call({357,  235, 34, 138}, CURSOR_HAND, MOUSE_LEFT_CLICK, fuel_lever_click<4>),
    mouse_key ({515,   36, 80,  40}, CURSOR_HAND, MOUSE_LEFT_CLICK, FLAPS_UP),
    mouse_call({515,   87, 80,  40}, CURSOR_HAND, MOUSE_LEFT_CLICK, flap_detent<3275>),   // 10
    mouse_call({515,  134, 80,  40}, CURSOR_HAND, MOUSE_LEFT_CLICK, flap_detent<6551>),   // 15
    mouse_call({515,  176, 80,  40}, CURSOR_HAND, MOUSE_LEFT_CLICK, flap_detent<9827>),   // 25
    mouse_call({515,  223, 80,  40}, CURSOR_HAND, MOUSE_LEFT_CLICK, flap_detent<13103>),  // 35
    mouse_key ({515,  268, 80,  40}, CURSOR_HAND, MOUSE_LEFT_CLICK, FLAPS_DOWN),
    mouse_call({427,    1, 70,  15}, CURSOR_HAND, MOUSE_LEFT_DRAG,  speed_brake_retract),
    mouse_call({427,   16, 70,  40}, CURSOR_HAND, MOUSE_LEFT_DRAG,  speed_brake_arm),
    mouse_call({427,   57, 70,  60}, CURSOR_HAND, MOUSE_LEFT_DRAG,  speed_brake_extend),
    mouse_call({182, -142, 30, 380}, CURSOR_HAND, MOUSE_LEFT_DRAG,  throttle_lever<1>),
    mouse_call({235, -142, 30, 380}, CURSOR_HAND, MOUSE_LEFT_DRAG,  throttle_lever<2>),
    mouse_call({292, -142, 30, 380}, CURSOR_HAND, MOUSE_LEFT_DRAG,  throttle_lever<3>),
    mouse_call({343, -142, 30, 380}, CURSOR_HAND, MOUSE_LEFT_DRAG,  throttle_lever<4>),
};
// clang-format on

constexpr GaugeDesc gauge = {.mouse = mouse_list(0, rows), .service = throttle_quad_service};

SimVar tick           = {.id = 0x1};
SimVar on_ground      = {.id = 0x3C};
SimVar spoilers_armed = {.id = 0x144};
SimVar flap_position  = {.id = 0x149};  // 0 up .. 16383 down, as the flap handle
SimVar fuel_lever_position[4] = {
    {.id = engine_ids[0].fuel_lever},
    {.id = engine_ids[1].fuel_lever},
    {.id = engine_ids[2].fuel_lever},
    {.id = engine_ids[3].fuel_lever},
};

SoundSlot* const sounds[] = {&spool_up_slot, &takeoff_warning_slot};

// ---------------------------------------------------------------- service

// Engines that are not running are shut down; the fuel levers show the
// simulator's. Engine 1's lever is closed first; engines 2 to 4 keep theirs
// unless the simulator holds them open.
void init_quadrant(GaugeHeader* gauge) {
    for (int e = 0; e < 4; ++e) {
        if (read_value(sim_engine_running[e]) == 0.0) send_key_event(engine_ids[e].shutdown_event);
        if (e == 0) engine_state[0].fuel_lever_open = 0;
    }
    for (int e = 0; e < 4; ++e)
        if (read_value(fuel_lever_position[e]) > FUEL_LEVER_OPEN) engine_state[e].fuel_lever_open = 1;
    quadrant_background = reinterpret_cast<StaticImage*>(*gauge->root);
    read_sim_var(spoilers_armed);
    read_sim_var(on_ground);
    if (is_on(spoilers_armed.value) && is_on(on_ground.value)) send_key_event(SPOILERS_ARMED_ON_GROUND);
}

// The fuel timer runs from the lever's opening once the starter has N2 up
// and there is power. Past light-off the command goes out every frame until
// the simulator reports the engine running (its flag as last read).
void fuel_step() {
    const double now = read_value(tick);
    for (EngineState& engine : engine_state)
        if (engine.fuel_lever_open == 1 && engine.n2_percent > TIMER_MIN_N2 && power_available == 1)
            engine.fuel_timer = to_float((now - engine.fuel_tick) / TIMER_TICKS_PER_UNIT);
    for (int e = 0; e < 4; ++e) {
        EngineState& engine = engine_state[e];
        if (sim_engine_running[e].value == 0.0 && engine.fuel_lever_open == 1 &&
            engine.fuel_timer > LIGHTOFF_TIMER) {
            send_key_event(engine_ids[e].lightoff_event);
            engine.lightoff_commanded = 1;
        }
    }
}

// Thrust up on the ground with the flaps outside the takeoff band: the
// warning sounds every frame while it lasts. Engine 1's lever alone counts.
void takeoff_warning_step() {
    const double thrust = read_value(sim_throttle_1);
    const double flaps  = read_value(flap_position);
    read_sim_var(on_ground);
    if (thrust > TAKEOFF_THRUST && is_on(on_ground.value) && (flaps < TAKEOFF_FLAP_MIN || flaps > TAKEOFF_FLAP_MAX))
        play_sound(takeoff_warning_slot, PLAY_ONCE);
}

void VORLAN_CALL throttle_quad_service(GaugeHeader* gauge, uint32_t service_id, uint32_t) {
    switch (service_id) {
        case SVC_INIT:
            init_quadrant(gauge);
            break;
        case SVC_UPDATE:
            fuel_step();
            takeoff_warning_step();
            break;
        default:
            connect_sounds(service_id, sounds);
            break;
    }
}

// ---------------------------------------------------------------- levers

double lever_position(Element* element) { return reinterpret_cast<Slider*>(element)->source_y.value; }

// In the reverse range the throttle handle stays at idle.
double VORLAN_CALL throttle_handle_image(Element* element) {
    const double v = lever_position(element);
    return v < 0.0 ? 0.0 : v;
}

// The reverser shows stowed above -1 and pulled below it; at exactly -1
// neither is drawn.
double VORLAN_CALL stowed_reverser_image(Element* element) {
    const double v = lever_position(element);
    set_hidden(element, !(v > -1.0));
    return v;
}

double VORLAN_CALL pulled_reverser_image(Element* element) {
    const double v = lever_position(element);
    set_hidden(element, !(v < -1.0));
    return v;
}

// Opening brings fuel in: with power the fuel timer's start is taken, and
// with the starter turning the engine the spool-up is heard. Closing shuts
// the engine down and ends the start.
template <int N>
int32_t VORLAN_CALL fuel_lever_click(MousePoint*, uint32_t) {
    EngineState& engine = engine_state[N - 1];
    if (engine.fuel_lever_open == 0) {
        engine.fuel_lever_open = 1;
        if (power_available == 1) {
            engine.fuel_tick = trunc_i32(read_value(tick));
            if (engine.n2_percent > SPOOL_UP_MIN_N2 && engine.starter_engaged == 1)
                play_sound(spool_up_slot, PLAY_ONCE);
        }
    } else {
        engine.starter_engaged = 0;
        engine.fuel_timer      = 0;
        send_key_event(engine_ids[N - 1].shutdown_event);
        engine.fuel_tick       = 0;
        engine.fuel_lever_open = 0;
        engine.start_switch    = 0;
        engine.n2_percent      = 0;
    }
    return 0;
}

// The lever follows the pointer over the height of the drawn background: the
// top edge is full forward, the bottom edge idle, and below it the reverse
// range. Before SVC_INIT, or while the background has no height yet, the
// pointer moves nothing.
template <int N>
int32_t VORLAN_CALL throttle_lever(MousePoint* point, uint32_t) {
    if (!quadrant_background) return 0;
    const int32_t height = static_cast<int32_t>(quadrant_background->image_data[IMAGE_DATA_HEIGHT]);
    if (height == 0) return 0;
    const int32_t from_bottom = low16(wrap_sub(height, point->y));
    const int16_t position    = low16(wrap_div(wrap_mul(from_bottom, LEVER_FULL_FORWARD), height));
    send_key_event(engine_ids[N - 1].throttle_event, position);
    return 0;
}

template <int32_t Detent>
int32_t VORLAN_CALL flap_detent(MousePoint*, uint32_t) {
    send_key_event(FLAPS_SET, Detent);
    return 0;
}

int32_t VORLAN_CALL speed_brake_retract(MousePoint*, uint32_t) {
    send_key_event(SPOILERS_ARM_OFF);
    send_key_event(SPOILERS_OFF);
    return 0;
}

int32_t VORLAN_CALL speed_brake_arm(MousePoint*, uint32_t) {
    send_key_event(SPOILERS_ARM);
    return 0;
}

int32_t VORLAN_CALL speed_brake_extend(MousePoint*, uint32_t) {
    send_key_event(SPOILERS_SET, LEVER_FULL_FORWARD);
    return 0;
}

// ---------------------------------------------------------------- state

// The drawn background, kept at SVC_INIT for the throttle levers.
constinit StaticImage* quadrant_background = nullptr;

}  // namespace

constinit EngineState engine_state[4] = {};

VORLAN_GAUGE(THROTTLE_QUAD, gauge_records, Elements, gauge);
