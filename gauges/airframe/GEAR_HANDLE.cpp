// GEAR_HANDLE: the landing-gear handle with the three green down-and-locked
// lamps and the GEAR UNSAFE lamp. The handle and the gear positions are the
// simulator's; a click on the handle makes the host send the gear key event
// itself. No service function.
//
// Reads:  each lamp's and the handle's own variable, as the host read it;
//         sim_throttle_1 afresh for the unsafe lamp; power_available (CLOCK's)
// Sends:  0x10022 (gear up or down), through the host, from the handle area
#include "frame/gauge.h"
#include "gauges/power/power.h"

namespace {

constexpr uint32_t KEY_GEAR_UP_DOWN = 0x10022;

constexpr uint32_t VAR_GEAR_HANDLE = 0x14B;
constexpr uint32_t VAR_GEAR_NOSE   = 0x14C;  // each gear 0 up .. 16383 down and locked
constexpr uint32_t VAR_GEAR_LEFT   = 0x14D;
constexpr uint32_t VAR_GEAR_RIGHT  = 0x14E;

constexpr double GEAR_DOWN_AND_LOCKED = 16383.0;

// Below this engine 1's throttle counts as retarded, 0 idle .. 16383 full.
constexpr double THROTTLE_RETARDED = 1800.0;

double VORLAN_CALL gear_unsafe(Element*);
double VORLAN_CALL down_and_locked(Element*);
double VORLAN_CALL handle_position(Element*);

// ---------------------------------------------------------------- records

constexpr ImageDesc panel = {.bitmap = 9472, .flags = IMAGE_SWITCH_PANEL};

// Lettered DOORS UNSAFE / GEAR UNSAFE; its variable is the nose gear's.
constexpr IconDesc unsafe_lamp = {
    .bitmap      = 9552,
    .at          = {2, 284},
    .source      = VAR_GEAR_NOSE,
    .update      = gear_unsafe,
    .image_count = 1,
    .flags       = IMAGE_LAMP,
};

// A green lamp on the row of three, lit by its gear's own variable.
constexpr IconDesc green_lamp(uint32_t bitmap, int32_t x, uint32_t gear) {
    return {.bitmap      = bitmap,
            .at          = {x, 287},
            .source      = gear,
            .update      = down_and_locked,
            .image_count = 1,
            .flags       = IMAGE_LAMP};
}

constexpr IconDesc right_green = green_lamp(9536, 106, VAR_GEAR_RIGHT);
constexpr IconDesc nose_green  = green_lamp(9520, 73, VAR_GEAR_NOSE);
constexpr IconDesc left_green  = green_lamp(9504, 40, VAR_GEAR_LEFT);

// Handle up (9488) or down (9489).
constexpr IconDesc handle = {
    .bitmap      = 9488,
    .at          = {44, 0},
    .source      = VAR_GEAR_HANDLE,
    .update      = handle_position,
    .image_count = 2,
    .scale       = 16383.0,
    .flags       = IMAGE_MOVING,
};

// Each element drawn on top of the one before.
using Elements = chain<panel, unsafe_lamp, right_green, nose_green, left_green, handle>;

constexpr MouseArea rows[] = {
    mouse_key({10, 62, 120, 200}, CURSOR_HAND, MOUSE_LEFT_CLICK, KEY_GEAR_UP_DOWN),
};

constexpr GaugeDesc gauge = {.mouse = mouse_list(0xAB30, rows)};

// ---------------------------------------------------------------- functions

// An icon's own variable, which the host read before calling its function.
double own_value(Element* element) { return reinterpret_cast<Icon*>(element)->source.value; }

// Lit with power while the nose gear is not down and locked and either in
// transit or up with the throttle retarded.
double VORLAN_CALL gear_unsafe(Element* element) {
    const double nose     = own_value(element);
    const double throttle = read_value(sim_throttle_1);
    return lamp(power_available == 1 && nose < GEAR_DOWN_AND_LOCKED && (nose > 0.0 || throttle < THROTTLE_RETARDED));
}

// Lit with power only at exactly down and locked.
double VORLAN_CALL down_and_locked(Element* element) {
    return lamp(own_value(element) == GEAR_DOWN_AND_LOCKED && power_available == 1);
}

double VORLAN_CALL handle_position(Element* element) { return own_value(element); }

}  // namespace

VORLAN_GAUGE(GEAR_HANDLE, gauge_records, Elements, gauge);
