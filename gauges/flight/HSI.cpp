// HSI: the horizontal situation indicator, with its compass card, heading
// bug, TO/FROM arrow, course pointer and course-deviation bar, and its course
// and heading knobs. The heading bug and the arrow are drawn before the
// course pointer, so they follow the heading offset and course pointer of
// the frame before. No service function.
//
// Reads:  the card's, pointers' and bar's variables (gauges/flight/heading.h),
//         each through this gauge's own records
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

constexpr HsiLayout layout = {
    .pointers             = &pointers,
    .card_at              = {22, 22},
    .centre               = {150, 150},
    .card                 = 4896,
    .card_scale           = 0.98f,
    .heading_bug          = 4928,
    .heading_bug_pivot    = {8, 128},
    .course_pointer       = 4912,
    .course_pointer_pivot = {89, 106},
    .to_from_arrow        = 4944,
    .to_from_arrow_pivot  = {13, 45},
    .deviation_bar        = 4880,
    .deviation_scale      = -0.682813,
    .failures             = gyro_failures,
};

constexpr ImageDesc face = {.bitmap = 4864, .flags = IMAGE_KEYED};

// Each element drawn on top of the one before.
using Elements = chain<face, compass_card_of<layout>, heading_bug_of<layout>, to_from_arrow_of<layout>,
                       course_pointer_of<layout>, deviation_bar_of<layout>>;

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
