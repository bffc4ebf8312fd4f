// VSI: the vertical-speed indicator, 6000 feet per minute up and down. No
// mouse list, no service function.
//
// Reads:  0x41, the vertical speed in metres per second x 256, the needle's
//         own variable
// Writes: the needle's own variable, in feet per minute (the needle keeps
//         the figure unclamped; the host reads the variable afresh before
//         every update)
#include "frame/gauge.h"

namespace {

double VORLAN_CALL feet_per_minute(Element*);

// Metres per second x 256 to feet per minute.
constexpr double SIM_UNITS_PER_FPM = 1.30048;
constexpr double DIAL_LIMIT_FPM    = 6000.0;

// ---------------------------------------------------------------- records

// Down through the lower half of the dial, from the right, then up through
// the upper half back to the right.
// clang-format off
constexpr NonlinearityPoint vertical_speed_rows[] = {
    {.x = 257, .y = 153, .value = -6000}, {.x = 252, .y = 178, .value = -5000},
    {.x = 232, .y = 212, .value = -4000}, {.x = 211, .y = 233, .value = -3500},
    {.x = 187, .y = 247, .value = -3000}, {.x = 156, .y = 256, .value = -2500},
    {.x = 125, .y = 258, .value = -2000}, {.x =  83, .y = 245, .value = -1500},
    {.x =  46, .y = 218, .value = -1000}, {.x =  30, .y = 196, .value =  -700},
    {.x =  23, .y = 180, .value =  -500}, {.x =  18, .y = 163, .value =  -300},
    {.x =  15, .y = 146, .value =  -100}, {.x =  14, .y = 136, .value =     0},
    {.x =  15, .y = 126, .value =   100}, {.x =  18, .y = 109, .value =   300},
    {.x =  22, .y =  92, .value =   500}, {.x =  33, .y =  71, .value =   700},
    {.x =  46, .y =  55, .value =  1000}, {.x =  85, .y =  27, .value =  1500},
    {.x = 123, .y =  16, .value =  2000}, {.x = 155, .y =  17, .value =  2500},
    {.x = 186, .y =  25, .value =  3000}, {.x = 231, .y =  59, .value =  4000},
    {.x = 250, .y =  94, .value =  5000}, {.x = 257, .y = 119, .value =  6000},
};
// clang-format on

constexpr ImageDesc bezel = {.bitmap = 5120, .flags = IMAGE_KEYED};
constexpr ImageDesc face  = {.bitmap = 5152, .flags = IMAGE_INSTRUMENT};

constexpr NeedleDesc needle = {
    .bitmap               = 5136,
    .at                   = {138, 137},
    .pivot                = {36, 16},
    .source               = 0x41,  // vertical speed, metres per second x 256
    .update               = feet_per_minute,
    .table                = vertical_speed_rows,
    .max_degrees_per_tick = 6,
    .flags                = IMAGE_INSTRUMENT,
};

// Each element drawn on top of the one before.
using Elements = chain<bezel, face, needle>;

constexpr GaugeDesc gauge = {.mouse = NO_MOUSE_LIST};

// ---------------------------------------------------------------- functions

// The needle's variable becomes feet per minute in place; the needle shows
// it held within the dial.
double VORLAN_CALL feet_per_minute(Element* element) {
    SimVar& vertical_speed = reinterpret_cast<Needle*>(element)->source;
    vertical_speed.value   = vertical_speed.value / SIM_UNITS_PER_FPM;
    if (vertical_speed.value > DIAL_LIMIT_FPM) return DIAL_LIMIT_FPM;
    if (vertical_speed.value < -DIAL_LIMIT_FPM) return -DIAL_LIMIT_FPM;
    return vertical_speed.value;
}

}  // namespace

VORLAN_GAUGE(VSI, gauge_records, Elements, gauge);
