// CLOCK: the cockpit clock, whose hands the host drives straight from the
// simulator's time of day. Its service function is the module's per-frame
// systems update.
//
// Reads:  the hands' own variables 0x6, 0x7 and 0x5 (drawn by the host);
//         afresh every update: sim_engine_running, sim_battery_master
// Writes: power_available; on SVC_INIT, the battery switch's start position
// Runs:   the autopilot's per-frame control after the power step, every update
// Sounds: the inverters' hum: loaded and freed here, stopped every update
//         without power
#include "frame/gauge.h"
#include "gauges/autopilot/autopilot.h"
#include "gauges/power/power.h"

namespace {

void VORLAN_CALL clock_service(GaugeHeader*, uint32_t service_id, uint32_t);

// ---------------------------------------------------------------- records

// clang-format off
constexpr NonlinearityPoint hour_rows[] = {
    {.x = 158, .y =  36, .value =  0}, {.x = 213, .y =  52, .value =  1},
    {.x = 253, .y =  93, .value =  2}, {.x = 267, .y = 148, .value =  3},
    {.x = 254, .y = 205, .value =  4}, {.x = 212, .y = 245, .value =  5},
    {.x = 157, .y = 259, .value =  6}, {.x = 102, .y = 244, .value =  7},
    {.x =  62, .y = 203, .value =  8}, {.x =  47, .y = 147, .value =  9},
    {.x =  61, .y =  92, .value = 10}, {.x = 101, .y =  51, .value = 11},
    {.x = 158, .y =  36, .value = 12}, {.x = 213, .y =  52, .value = 13},
    {.x = 253, .y =  93, .value = 14}, {.x = 267, .y = 148, .value = 15},
    {.x = 254, .y = 205, .value = 16}, {.x = 212, .y = 245, .value = 17},
    {.x = 157, .y = 259, .value = 18}, {.x = 102, .y = 244, .value = 19},
    {.x =  62, .y = 203, .value = 20}, {.x =  47, .y = 147, .value = 21},
    {.x =  61, .y =  92, .value = 22}, {.x = 101, .y =  51, .value = 23},
    {.x = 158, .y =  36, .value = 24},
};

// Minutes and seconds, each hand with its own copy: no row for 60, so 45 to
// 60 lies beyond the last row.
constexpr NonlinearityPoint quarter_rows[] = {
    {.x = 158, .y =  36, .value =  0}, {.x = 267, .y = 148, .value = 15},
    {.x = 157, .y = 259, .value = 30}, {.x =  47, .y = 147, .value = 45},
};
// clang-format on

constexpr ImageDesc bezel = {.bitmap = 8960, .flags = IMAGE_KEYED};
constexpr ImageDesc face  = {.bitmap = 8976, .flags = IMAGE_INSTRUMENT};

// The hands have a source and no update function: the host shows the
// simulator's time directly.
constexpr NeedleDesc hour_hand = {
    .bitmap = 8992,
    .at     = {154, 148},
    .pivot  = {11, 11},
    .source = 0x6,  // hour of the day
    .table  = hour_rows,
    .flags  = IMAGE_INSTRUMENT,
};

constexpr NeedleDesc minute_hand = {
    .bitmap = 9008,
    .at     = {154, 148},
    .pivot  = {11, 11},
    .source = 0x7,  // minute
    .table  = quarter_rows,
    .flags  = IMAGE_INSTRUMENT,
};

constexpr NeedleDesc second_hand = {
    .bitmap = 9024,
    .at     = {154, 148},
    .pivot  = {52, 7},
    .source = 0x5,  // second
    .table  = quarter_rows,
    .flags  = IMAGE_BACKLIT | IMAGE_REDRAWN,
};

// Each element drawn on top of the one before.
using Elements = chain<bezel, face, hour_hand, minute_hand, second_hand>;

// The two left areas step one clock setting down and up, the two right areas
// another, repeating while held; the top-right area is a single press.
// clang-format off
constexpr MouseArea rows[] = {
    mouse_key({  1, 213, 39, 57}, CURSOR_DOWN, MOUSE_LEFT_REPEAT, 0x10079),
    mouse_key({ 41, 213, 39, 57}, CURSOR_UP,   MOUSE_LEFT_REPEAT, 0x1007A),
    mouse_key({209, 213, 30, 57}, CURSOR_DOWN, MOUSE_LEFT_REPEAT, 0x1007B),
    mouse_key({240, 213, 30, 57}, CURSOR_UP,   MOUSE_LEFT_REPEAT, 0x1007C),
    mouse_key({202,  13, 51, 48}, CURSOR_HAND, MOUSE_LEFT_CLICK,  0x1007D),
};
// clang-format on

constexpr GaugeDesc gauge = {.mouse = mouse_list(0, rows), .service = clock_service};

// ---------------------------------------------------------------- functions

// Power is available while the battery master is on or any engine runs. The
// engine values stay in their shared records for the gauges that use them
// later in the frame without reading them again.
void power_step() {
    read_engines_running();
    read_sim_var(sim_battery_master);
    int32_t available = is_on(sim_battery_master.value) ? 1 : 0;
    for (const SimVar& engine : sim_engine_running)
        if (is_on(engine.value)) available = 1;
    power_available = available;
    // Every frame without power: the hum stops whether or not it is sounding.
    if (!power_available) stop_sound(inverters_slot);
}

void VORLAN_CALL clock_service(GaugeHeader*, uint32_t service_id, uint32_t) {
    switch (service_id) {
        case SVC_INIT:
            battery_switch_start_position();
            break;
        case SVC_UPDATE:
            power_step();
            autopilot_step();
            break;
        case SVC_CONNECT:
            load_sound(inverters_slot);
            break;
        case SVC_DISCONNECT:
            free_sound(inverters_slot);
            break;
        default:
            break;
    }
}

}  // namespace

constinit int32_t power_available = 0;

VORLAN_GAUGE(CLOCK, gauge_records, Elements, gauge);
