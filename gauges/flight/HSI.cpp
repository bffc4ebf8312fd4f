// HSI: the horizontal situation indicator, with its compass card, heading
// bug, TO/FROM arrow, course pointer and course-deviation bar, and its course
// and heading knobs. The heading bug and the arrow are drawn before the
// course pointer, so they follow the heading offset and course pointer of
// the frame before. No service function.
//
// Reads:  the compass card's own variable 0x51; the pointers' variables
//         (gauges/flight/heading.h), each through this gauge's own records;
//         the deviation bar's own 0x28 and 0x2D
// Sends:  0x1007E and 0x1007F, course 1 down and up; 0x10158 and 0x10157,
//         heading select down and up (the host sends them itself)
// Writes: the TO/FROM arrow's hidden bit
#include "gauges/flight/heading.h"

namespace {

constinit HsiPointers pointers = HSI_POINTERS_AT_START;

// ---------------------------------------------------------------- records

// The gyro's failure, shared by the card and the bar.
constinit FailureRecord gyro_failures[] = {
    {.key = 0x08, .action = 0},
    {.key = 0},
};

constexpr ImageDesc face = {.bitmap = 4864, .flags = IMAGE_KEYED};

constexpr SpriteDesc compass_card = {
    .bitmap          = 4896,
    .at              = {22, 22},
    .centre          = {150, 150},
    .texture_scale_x = 0.98f,
    .texture_scale_y = 0.98f,
    .source_angle    = 0x51,  // heading, degrees
    .scale_angle     = 1.0,
    .flags           = IMAGE_INSTRUMENT,
    .failures        = gyro_failures,
};

constexpr NeedleDesc heading_bug = {
    .bitmap = 4928,
    .at     = {150, 150},
    .pivot  = {8, 128},
    .update = hsi_bug_pointer<pointers>,
    .flags  = IMAGE_INSTRUMENT,
};

constexpr NeedleDesc to_from_arrow = {
    .bitmap = 4944,
    .at     = {150, 150},
    .pivot  = {13, 45},
    .update = hsi_to_from_arrow<pointers>,
    .flags  = IMAGE_INSTRUMENT,
};

constexpr NeedleDesc course_pointer = {
    .bitmap = 4912,
    .at     = {150, 150},
    .pivot  = {89, 106},
    .update = hsi_course_pointer<pointers>,
    .flags  = IMAGE_INSTRUMENT,
};

constexpr SpriteDesc deviation_bar = {
    .bitmap          = 4880,
    .at              = {22, 22},
    .centre          = {150, 150},
    .texture_scale_x = 1.5f,
    .texture_scale_y = 1.5f,
    .source_y        = HSI_LATERAL_DEVIATION,
    .scale_y         = -0.682813,
    .source_angle    = HSI_BAR_COURSE,
    .update_angle    = hsi_deviation_bar<pointers>,
    .scale_angle     = 1.0,
    .flags           = IMAGE_INSTRUMENT,
    .failures        = gyro_failures,
};

// Each element drawn on top of the one before.
using Elements = chain<face, compass_card, heading_bug, to_from_arrow, course_pointer, deviation_bar>;

// The course knob on the right, the heading knob on the left; all repeat
// while held.
// clang-format off
constexpr MouseArea rows[] = {
    mouse_key({227, 234, 32, 65}, CURSOR_DOWN, MOUSE_LEFT_REPEAT, 0x1007E),
    mouse_key({260, 234, 32, 65}, CURSOR_UP,   MOUSE_LEFT_REPEAT, 0x1007F),
    mouse_key({ 12, 234, 32, 65}, CURSOR_DOWN, MOUSE_LEFT_REPEAT, 0x10158),
    mouse_key({ 45, 234, 32, 65}, CURSOR_UP,   MOUSE_LEFT_REPEAT, 0x10157),
};
// clang-format on

constexpr GaugeDesc gauge = {.mouse = mouse_list(0, rows)};

}  // namespace

VORLAN_GAUGE(HSI, gauge_records, Elements, gauge);
