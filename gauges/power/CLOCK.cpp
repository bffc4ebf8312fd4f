// CLOCK: the cockpit clock, whose hands the host drives straight from the
// simulator's time of day. Its service function is the module's per-frame
// systems update.
#include "frame/gauge.h"
#include "gauges/power/power.h"

extern GaugeHeader CLOCK_gauge;

namespace {

void VORLAN_CALL clock_service(GaugeHeader*, uint32_t service_id, uint32_t);

// clang-format off
constinit NonlinearityPoint hour_table[25] = {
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

// Minutes and seconds: no row for 60, so 45 to 60 lies beyond the last row.
constinit NonlinearityPoint minute_table[4] = {
    {.x = 158, .y =  36, .value =  0}, {.x = 267, .y = 148, .value = 15},
    {.x = 157, .y = 259, .value = 30}, {.x =  47, .y = 147, .value = 45},
};
constinit NonlinearityPoint second_table[4] = {
    {.x = 158, .y =  36, .value =  0}, {.x = 267, .y = 148, .value = 15},
    {.x = 157, .y = 259, .value = 30}, {.x =  47, .y = 147, .value = 45},
};
// clang-format on

extern StaticImage face;
extern Needle      hour_hand;
extern Needle      minute_hand;
extern Needle      second_hand;

Element* background_children[]  = {&face.element, nullptr};
Element* face_children[]        = {&hour_hand.element, nullptr};
Element* hour_hand_children[]   = {&minute_hand.element, nullptr};
Element* minute_hand_children[] = {&second_hand.element, nullptr};

constinit StaticImage background = {
    .element = {.kind        = KIND_STATIC_IMAGE,
                .bitmap_id   = 8960,
                .gauge       = &CLOCK_gauge,
                .children    = background_children,
                .image_flags = 0x1},
};

constinit StaticImage face = {
    .element = {.kind        = KIND_STATIC_IMAGE,
                .bitmap_id   = 8976,
                .gauge       = &CLOCK_gauge,
                .children    = face_children,
                .image_flags = 0x4003},
};

// The hands have a source and no update function: the host shows the
// simulator's time directly.
constinit Needle hour_hand = {
    .element    = {.kind        = KIND_NEEDLE,
                   .bitmap_id   = 8992,
                   .x           = 154,
                   .y           = 148,
                   .pivot_x     = 11,
                   .pivot_y     = 11,
                   .gauge       = &CLOCK_gauge,
                   .children    = hour_hand_children,
                   .image_flags = 0x4003},
    .source     = {.id = 0x6},  // hour of the day
    .table      = hour_table,
    .table_rows = 25,
};

constinit Needle minute_hand = {
    .element    = {.kind        = KIND_NEEDLE,
                   .bitmap_id   = 9008,
                   .x           = 154,
                   .y           = 148,
                   .pivot_x     = 11,
                   .pivot_y     = 11,
                   .gauge       = &CLOCK_gauge,
                   .children    = minute_hand_children,
                   .image_flags = 0x4003},
    .source     = {.id = 0x7},  // minute
    .table      = minute_table,
    .table_rows = 4,
};

constinit Needle second_hand = {
    .element    = {.kind        = KIND_NEEDLE,
                   .bitmap_id   = 9024,
                   .x           = 154,
                   .y           = 148,
                   .pivot_x     = 52,
                   .pivot_y     = 7,
                   .gauge       = &CLOCK_gauge,
                   .image_flags = 0x4002},
    .source     = {.id = 0x5},  // second
    .table      = second_table,
    .table_rows = 4,
};

Element* root = &background.element;

// The two left areas step one clock setting down and up, the two right areas
// another, repeating while held; the top-right area is a single press.
// clang-format off
constinit MouseArea mouse_areas[] = {
    mouse_parent(0),
    mouse_key({  1, 213, 39, 57}, CURSOR_DOWN, MOUSE_LEFT_REPEAT, 0x10079),
    mouse_key({ 41, 213, 39, 57}, CURSOR_UP,   MOUSE_LEFT_REPEAT, 0x1007A),
    mouse_key({209, 213, 30, 57}, CURSOR_DOWN, MOUSE_LEFT_REPEAT, 0x1007B),
    mouse_key({240, 213, 30, 57}, CURSOR_UP,   MOUSE_LEFT_REPEAT, 0x1007C),
    mouse_key({202,  13, 51, 48}, CURSOR_HAND, MOUSE_LEFT_CLICK,  0x1007D),
    mouse_end_parent(),
    mouse_end(),
};
// clang-format on

// ---------------------------------------------------------------- power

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

constinit GaugeHeader CLOCK_gauge = gauge_header("CLOCK", &root, mouse_areas, clock_service);
