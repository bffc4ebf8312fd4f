// RMI: the radio magnetic indicator: a compass card, a single and a double
// bearing pointer whose bearings the selector knob chooses, and a warning
// flag. No service function.
//
// Reads:  the compass card's own variable 0x51; the pointers' own bearings
//         (0x27 single, 0x3B double) and, afresh where the selector picks
//         another, 0x226 and 0x27 through this gauge's own records; the
//         flag's own 0x114; power_available (CLOCK's)
#include "frame/gauge.h"
#include "gauges/power/power.h"

namespace {

double VORLAN_CALL single_pointer(Element*);
double VORLAN_CALL double_pointer(Element*);
double VORLAN_CALL warning_flag(Element*);
int32_t VORLAN_CALL selector_up(MousePoint*, uint32_t);
int32_t VORLAN_CALL selector_down(MousePoint*, uint32_t);

// The selector knob's angle, one of 45, 135, 225 and 315.
constinit int32_t rmi_selector_angle = 45;

// The bearings, degrees relative to the aircraft's nose.
constexpr uint32_t SINGLE_POINTER_BEARING = 0x27;
constexpr uint32_t DOUBLE_POINTER_BEARING = 0x3B;

// A bearing points at the nose when it is 90 degrees less.
constexpr double POINTER_OFFSET_DEG = 90.0;

// ---------------------------------------------------------------- records

constexpr ImageDesc face = {.bitmap = 5632, .flags = IMAGE_KEYED};

constexpr SpriteDesc compass_card = {
    .bitmap          = 5680,
    .at              = {20, 20},
    .centre          = {135, 134},
    .texture_scale_x = 1.2f,
    .texture_scale_y = 1.2f,
    .source_angle    = 0x51,  // heading, degrees
    .scale_angle     = 1.0,
    .flags           = IMAGE_INSTRUMENT,
};

constexpr NeedleDesc double_bearing_pointer = {
    .bitmap = 5664,
    .at     = {134, 134},
    .pivot  = {93, 13},
    .source = DOUBLE_POINTER_BEARING,
    .update = double_pointer,
    .flags  = IMAGE_INSTRUMENT,
};

constexpr NeedleDesc single_bearing_pointer = {
    .bitmap = 5648,
    .at     = {134, 134},
    .pivot  = {93, 13},
    .source = SINGLE_POINTER_BEARING,
    .update = single_pointer,
    .flags  = IMAGE_INSTRUMENT,
};

constexpr IconDesc flag = {
    .bitmap      = 5712,
    .at          = {46, 178},
    .source      = 0x114,  // gyro warning
    .update      = warning_flag,
    .image_count = 1,
    .flags       = IMAGE_INSTRUMENT,
};

constexpr NeedleDesc selector_knob = {
    .bitmap = 5696,
    .at     = {32, 32},
    .pivot  = {24, 24},
    .update = show<&rmi_selector_angle>,
    .flags  = IMAGE_INSTRUMENT,
};

// Each element drawn on top of the one before.
using Elements = chain<face, compass_card, double_bearing_pointer, single_bearing_pointer, flag, selector_knob>;

// The selector knob's two halves, repeating while held.
// clang-format off
constexpr MouseArea rows[] = {
    mouse_call({ 6, 12, 20, 32}, CURSOR_UP,   MOUSE_LEFT_REPEAT, selector_up),
    mouse_call({28, 12, 20, 32}, CURSOR_DOWN, MOUSE_LEFT_REPEAT, selector_down),
};
// clang-format on

constexpr GaugeDesc gauge = {.mouse = mouse_list(0, rows)};

// The double pointer's other bearing is the single pointer's own; the
// single pointer's other one is a third.
SimVar single_pointers_bearing = {.id = SINGLE_POINTER_BEARING};
SimVar third_bearing           = {.id = 0x226};

// ---------------------------------------------------------------- functions

// A bearing the selector takes from another variable, read afresh.
double fetched(SimVar& bearing) { return read_value(bearing) - POINTER_OFFSET_DEG; }

// The pointer's own bearing, as the host read it for the element.
double own(Element* element) { return reinterpret_cast<Needle*>(element)->source.value - POINTER_OFFSET_DEG; }

// Selector 45 and 315: its own bearing; 135 and 225: 0x226.
double VORLAN_CALL single_pointer(Element* element) {
    if (rmi_selector_angle == 135 || rmi_selector_angle == 225) return fetched(third_bearing);
    return own(element);
}

// Selector 45 and 135: its own bearing; 225 and 315: 0x27.
double VORLAN_CALL double_pointer(Element* element) {
    if (rmi_selector_angle == 225 || rmi_selector_angle == 315) return fetched(single_pointers_bearing);
    return own(element);
}

// Shown while the gyro warns (exactly 1.0) and whenever power is off.
double VORLAN_CALL warning_flag(Element* element) {
    return lamp(is_on(reinterpret_cast<Icon*>(element)->source.value) || power_available == 0);
}

// The knob steps a quarter turn at a time, round and round.
int32_t VORLAN_CALL selector_up(MousePoint*, uint32_t) {
    rmi_selector_angle += 90;
    if (rmi_selector_angle > 315) rmi_selector_angle = 45;
    return 0;
}

int32_t VORLAN_CALL selector_down(MousePoint*, uint32_t) {
    rmi_selector_angle -= 90;
    if (rmi_selector_angle < 0) rmi_selector_angle = 315;
    return 0;
}

}  // namespace

VORLAN_GAUGE(RMI, gauge_records, Elements, gauge);
