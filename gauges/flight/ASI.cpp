// ASI: the airspeed indicator. An airspeed pointer and a maximum-speed
// pointer, both stopping at the dial's 400 knots; a red reference bug set
// with the knob below the dial; four white speed bugs set on the rim, which
// the gauge keeps ascending at least 2 knots apart.
//
// Reads:  the pointers' own variables: 0x3D, indicated airspeed, knots;
//         0x3F, maximum allowable speed, knots x 128
// Writes: asi_reference_bug (read by SPERRY_ADI), asi_bug_speed
#include <algorithm>
#include <array>

#include "frame/gauge.h"
#include "frame/setting.h"
#include "gauges/flight/air_data.h"

// The four speed bugs, whole knots, bug 0 the slowest.
extern int32_t asi_bug_speed[4];

namespace {

void VORLAN_CALL   asi_service(GaugeHeader*, uint32_t service_id, uint32_t);
double VORLAN_CALL airspeed_pointer(Element*);
double VORLAN_CALL max_speed_pointer(Element*);
template <int Bug>
int32_t VORLAN_CALL lower_bug(MousePoint*, uint32_t);

// A bug or the reference bug clicked down stops at 40 knots, clicked up at
// 400; the pointers stop at 400 and have no lower stop.
constexpr int32_t SLOWEST_SETTING = 40;
constexpr int32_t FASTEST_SETTING = 400;
constexpr double  DIAL_END        = 400.0;
// Neighbouring speed bugs stand at least this many knots apart.
constexpr int32_t BUG_GAP = 2;
// 0x3F counts 128 to the knot.
constexpr double MAX_SPEED_UNITS = 128.0;

// ---------------------------------------------------------------- records

// Knots at dial points. Every needle but the airspeed pointer reads the dial
// from these rows, each with its own copy.
// clang-format off
constexpr NonlinearityPoint speed_rows[] = {
    {.x = 160, .y =  26, .value =   0},
    {.x = 165, .y =  29, .value =  40},
    {.x = 183, .y =  35, .value =  60},
    {.x = 207, .y =  49, .value =  80},
    {.x = 232, .y =  73, .value = 100},
    {.x = 251, .y = 109, .value = 120},
    {.x = 255, .y = 157, .value = 140},
    {.x = 235, .y = 202, .value = 160},
    {.x = 196, .y = 237, .value = 180},
    {.x = 146, .y = 252, .value = 200},
    {.x =  48, .y = 212, .value = 250},
    {.x =  18, .y = 131, .value = 300},
    {.x =  52, .y =  57, .value = 350},
    {.x = 118, .y =  23, .value = 400},
};
// clang-format on

// The airspeed pointer rests at zero on a point of its own.
constexpr auto airspeed_rows = [] {
    std::array<NonlinearityPoint, std::size(speed_rows)> rows{};
    std::copy(std::begin(speed_rows), std::end(speed_rows), rows.begin());
    rows[0] = {.x = 162, .y = 28, .value = 0};
    return rows;
}();

constexpr ImageDesc bezel = {.bitmap = 4096, .at = {9, 0}, .flags = IMAGE_KEYED};       // dial face with the knob
constexpr ImageDesc face  = {.bitmap = 4176, .at = {9, 0}, .flags = IMAGE_INSTRUMENT};  // dial face

constexpr NeedleDesc reference_bug = {
    .bitmap               = 4144,
    .at                   = {145, 141},
    .pivot                = {-103, 7},
    .update               = show<&asi_reference_bug>,
    .table                = speed_rows,
    .max_degrees_per_tick = 3,
    .flags                = IMAGE_INSTRUMENT,
};

constexpr NeedleDesc max_speed_needle = {
    .bitmap               = 4128,
    .at                   = {145, 141},
    .pivot                = {47, 11},
    .source               = 0x3F,
    .update               = max_speed_pointer,
    .table                = speed_rows,
    .max_degrees_per_tick = 3,
    .flags                = IMAGE_INSTRUMENT,
};

constexpr NeedleDesc airspeed_needle = {
    .bitmap = 4112,
    .at     = {145, 141},
    .pivot  = {47, 11},
    .source = 0x3D,
    .update = airspeed_pointer,
    .table  = airspeed_rows,
    .flags  = IMAGE_INSTRUMENT,
};

template <int Bug>
constexpr NeedleDesc speed_bug = {
    .bitmap               = 4160,
    .at                   = {145, 141},
    .pivot                = {-110, 7},
    .update               = show<&asi_bug_speed[Bug]>,
    .table                = speed_rows,
    .max_degrees_per_tick = 3,
    .flags                = IMAGE_INSTRUMENT,
};

// Each element drawn on top of the one before; the fastest bug first.
using Elements = chain<bezel, face, reference_bug, max_speed_needle, airspeed_needle,
                       speed_bug<3>, speed_bug<2>, speed_bug<1>, speed_bug<0>>;

constexpr Setting reference_knob = {
    .value = &asi_reference_bug,
    .step  = 1,
    .min   = SLOWEST_SETTING,
    .max   = FASTEST_SETTING,
};

// Raising a bug moves it alone; lowering it may push the bugs below it.
template <int Bug>
constexpr Setting bug_setting = {
    .value = &asi_bug_speed[Bug],
    .step  = 1,
    .min   = SLOWEST_SETTING,
    .max   = FASTEST_SETTING,
};

// The knob below the dial, then a pair of areas on the rim for each bug.
// clang-format off
constexpr MouseArea rows[] = {
    mouse_call({  9, 214, 28, 57}, CURSOR_DOWN, MOUSE_LEFT_REPEAT, step_down<reference_knob>),
    mouse_call({ 37, 214, 28, 57}, CURSOR_UP,   MOUSE_LEFT_REPEAT, step_up<reference_knob>),
    mouse_call({193,   5, 20, 40}, CURSOR_DOWN, MOUSE_LEFT_REPEAT, lower_bug<0>),
    mouse_call({213,   5, 20, 40}, CURSOR_UP,   MOUSE_LEFT_REPEAT, step_up<bug_setting<0>>),
    mouse_call({233,  45, 20, 40}, CURSOR_DOWN, MOUSE_LEFT_REPEAT, lower_bug<1>),
    mouse_call({253,  45, 20, 40}, CURSOR_UP,   MOUSE_LEFT_REPEAT, step_up<bug_setting<1>>),
    mouse_call({233, 202, 20, 35}, CURSOR_DOWN, MOUSE_LEFT_REPEAT, lower_bug<2>),
    mouse_call({253, 202, 20, 35}, CURSOR_UP,   MOUSE_LEFT_REPEAT, step_up<bug_setting<2>>),
    mouse_call({193, 237, 20, 35}, CURSOR_DOWN, MOUSE_LEFT_REPEAT, lower_bug<3>),
    mouse_call({213, 237, 20, 35}, CURSOR_UP,   MOUSE_LEFT_REPEAT, step_up<bug_setting<3>>),
};
// clang-format on

constexpr GaugeDesc gauge = {.mouse = mouse_list(0, rows), .service = asi_service};

// ---------------------------------------------------------------- functions

double capped_at_dial_end(double knots) { return std::min(knots, DIAL_END); }

double VORLAN_CALL airspeed_pointer(Element* element) {
    return capped_at_dial_end(reinterpret_cast<Needle*>(element)->source.value);
}

double VORLAN_CALL max_speed_pointer(Element* element) {
    return capped_at_dial_end(reinterpret_cast<Needle*>(element)->source.value / MAX_SPEED_UNITS);
}

// A bug lowered onto the one below it pushes that one down by 2 knots, and
// so on down the stack until a pair stands far enough apart. Only the bug
// clicked is held at 40: a pushed bug may go below it.
template <int Bug>
int32_t VORLAN_CALL lower_bug(MousePoint*, uint32_t) {
    int32_t* bugs = asi_bug_speed;
    bugs[Bug] -= 1;
    for (int lower = Bug - 1; lower >= 0; --lower) {
        if (bugs[lower + 1] >= bugs[lower] + BUG_GAP) break;
        bugs[lower] -= BUG_GAP;
    }
    if (bugs[Bug] < SLOWEST_SETTING) bugs[Bug] = SLOWEST_SETTING;
    return 0;
}

// Every update, from the slowest bug up: a bug too close above its lower
// neighbour is carried to 2 knots above it, past 400 if need be, so one
// update restores the whole order.
void order_bugs_upward() {
    int32_t* bugs = asi_bug_speed;
    for (int lower = 0; lower < 3; ++lower)
        if (bugs[lower] > bugs[lower + 1] - BUG_GAP) bugs[lower + 1] = bugs[lower] + BUG_GAP;
}

void VORLAN_CALL asi_service(GaugeHeader*, uint32_t service_id, uint32_t) {
    if (service_id == SVC_UPDATE) order_bugs_upward();
}

}  // namespace

// ---------------------------------------------------------------- state

constinit int32_t asi_reference_bug = 104;
constinit int32_t asi_bug_speed[4]  = {100, 103, 106, 109};

VORLAN_GAUGE(ASI, gauge_records, Elements, gauge);
