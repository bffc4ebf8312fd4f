// SPERRY_HSI: the larger horizontal situation indicator: the HSI's card and
// pointers, a glideslope pointer, the DME2 and DME1 windows, and a heading
// knob. It has no course knob: its course is the one set on NAV_CONTROLLER
// or HSI. The heading bug is drawn before the course pointer, so it follows
// the heading offset of the frame before. No service function.
//
// Reads:  the card's, pointers' and bar's variables (gauges/flight/heading.h),
//         each through this gauge's own records; the glideslope pointer's own
//         0x29; the distance drums' own 0x23 and 0x1F
// Sends:  0x10158 and 0x10157, heading select down and up (the host sends
//         them itself)
// Writes: the TO/FROM arrow's hidden bit
#include "gauges/flight/distance.h"
#include "gauges/flight/heading.h"

namespace {

constinit HsiPointers pointers = HSI_POINTERS_AT_START;

// ---------------------------------------------------------------- records

constexpr HsiLayout layout = {
    .pointers             = &pointers,
    .card_at              = {75, 87},
    .centre               = {203, 218},
    .card                 = 14624,
    .card_scale           = 1.0f,
    .heading_bug          = 14656,
    .heading_bug_pivot    = {16, 130},
    .course_pointer       = 14640,
    .course_pointer_pivot = {89, 106},
    .to_from_arrow        = 14672,
    .to_from_arrow_pivot  = {13, 54},
    .deviation_bar        = 14608,
    .deviation_scale      = -0.632813,
};

constexpr ImageDesc face = {.bitmap = 14592, .flags = IMAGE_KEYED};  // with the DME1 and DME2 windows

constexpr SliderDesc glideslope_pointer = {
    .bitmap   = 14688,
    .at       = {357, 216},
    .source_y = 0x29,  // glideslope deviation
    .scale_y  = 0.6,
    .flags    = IMAGE_INSTRUMENT,
};

// The DME2 window at the upper right, DME1 at the upper left.
constexpr DistanceWindow dme2 = {
    .distance = DME2_DISTANCE,
    .hundreds = {284, 55},
    .tens     = {310, 55},
    .units    = {333, 51},
};

constexpr DistanceWindow dme1 = {
    .distance = DME1_DISTANCE,
    .hundreds = {42, 55},
    .tens     = {67, 55},
    .units    = {91, 51},
};

// Each element drawn on top of the one before.
using Elements = chain<face, compass_card_of<layout>, glideslope_pointer, heading_bug_of<layout>,
                       course_pointer_of<layout>, to_from_arrow_of<layout>, deviation_bar_of<layout>,
                       distance_flag<dme2>, distance_hundreds<dme2>, distance_tens<dme2>, distance_units<dme2>,
                       distance_flag<dme1>, distance_hundreds<dme1>, distance_tens<dme1>, distance_units<dme1>>;

// The heading knob; both areas repeat while held.
// clang-format off
constexpr MouseArea rows[] = {
    mouse_key({302, 315, 45, 45}, CURSOR_DOWN, MOUSE_LEFT_REPEAT, 0x10158),
    mouse_key({353, 315, 45, 45}, CURSOR_UP,   MOUSE_LEFT_REPEAT, 0x10157),
};
// clang-format on

constexpr GaugeDesc gauge = {.mouse = mouse_list(0, rows)};

}  // namespace

VORLAN_GAUGE(SPERRY_HSI, gauge_records, Elements, gauge);
