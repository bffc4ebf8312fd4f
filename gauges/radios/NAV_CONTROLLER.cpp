// NAV_CONTROLLER: the navigation control panel of the glareshield. From left
// to right: the COURSE 1 counter, the VHF NAV 1 window, the flight-director
// mode selector (OFF, F/I, RADIO AUTO, RADIO MAN, G/A), the heading-select
// knob, the F/D TRIM wheel, the VHF NAV 2 window and the COURSE 2 counter.
// Frequencies, courses and heading are set by key events the host sends
// itself from the areas; the mode selector and the trim wheel are module
// state, read by SPERRY_ADI. Power plays no part.
//
// Reads:  0x2D and 0x36, the courses in degrees, afresh by each course drum;
//         0x18 and 0x1B, the NAV frequencies (BCD, NAV1's and NAV2's
//         records), afresh by each frequency digit
// Sends:  through the host, from its areas: the NAV 1 and NAV 2 tuning
//         events 0x10068 to 0x1006F, the navigation lights' toggle 0x1034B
//         (an unlettered area above the NAV 1 window), the courses
//         0x1007E / 0x1007F and 0x10080 / 0x10081, the heading bug
//         0x10158 / 0x10157
// Writes: fd_mode, fd_pitch_trim; clears fd_glideslope_captured (which
//         SPERRY_ADI sets) on some mode steps; nav1_digits, nav2_digits
#include "frame/setting.h"
#include "gauges/radios/digit_windows.h"
#include "gauges/radios/radios.h"

namespace {

int32_t VORLAN_CALL mode_toward_off(MousePoint*, uint32_t);
int32_t VORLAN_CALL mode_toward_go_around(MousePoint*, uint32_t);

SimVar course_1 = {.id = 0x2D};  // degrees
SimVar course_2 = {.id = 0x36};

constexpr uint32_t STRIP = 16400;  // the panel's digits 0 to 9, top to bottom

constexpr int32_t TRIM_STOP = 15;
constexpr Setting trim_wheel = {.value = &fd_pitch_trim, .step = 1, .min = -TRIM_STOP, .max = TRIM_STOP};

// ---------------------------------------------------------------- course counters

// Each drum's x function reads the course afresh; its y function rolls it:
// the units drum keeps the fraction, the tens drum rolls on by tenths from
// 9.1 to 9.9, the hundreds from 99.1 to 99.9. A rolling higher drum goes
// past 90, the end of its range (95 at 99.5): the host draws it there.
template <SimVar* Course>
double VORLAN_CALL read_course(Element*) {
    read_sim_var(*Course);
    return 1.0;
}

template <SimVar* Course, DrumFn Drum>
double VORLAN_CALL course_drum(Element*) {
    return Drum(Course->value);
}

// Hundreds, tens and units drums.
template <SimVar* Course>
constexpr std::array<DrumDesc, 3> course_counter(const CounterPlace<3>& place) {
    return {DrumDesc{.bitmap   = place.strip,
                     .at       = {place.x[0], place.y},
                     .update_x = read_course<Course>,
                     .roll     = course_drum<Course, drum_hundreds>,
                     .travel   = DIGIT_STRIP_HIGHER_TRAVEL,
                     .flags    = place.flags},
            DrumDesc{.bitmap   = place.strip,
                     .at       = {place.x[1], place.y},
                     .update_x = read_course<Course>,
                     .roll     = course_drum<Course, drum_tens>,
                     .travel   = DIGIT_STRIP_HIGHER_TRAVEL,
                     .flags    = place.flags},
            DrumDesc{.bitmap   = place.strip,
                     .at       = {place.x[2], place.y},
                     .update_x = read_course<Course>,
                     .roll     = course_drum<Course, drum_units>,
                     .travel   = DIGIT_STRIP_UNITS_TRAVEL,
                     .flags    = place.flags}};
}

// ---------------------------------------------------------------- records

constexpr ImageDesc panel = {.bitmap = 16384, .flags = IMAGE_KEYED};

constexpr auto course_2_counter = course_counter<&course_2>({
    .strip = STRIP,
    .y     = 49,
    .x     = {574, 586, 598},
    .flags = IMAGE_INSTRUMENT,
});

constexpr ImageDesc nav_2_point = {.bitmap = 16416, .at = {490, 56}, .flags = IMAGE_BACKLIT | IMAGE_KEYED};

constexpr auto nav_2_window = frequency_window<&nav2_frequency, &nav2_digits>({
    .strip = STRIP,
    .y     = 56,
    .x     = {453, 465, 477, 495, 507},
    .flags = IMAGE_INSTRUMENT,
});

constexpr auto course_1_counter = course_counter<&course_1>({
    .strip = STRIP,
    .y     = 49,
    .x     = {65, 77, 89},
    .flags = IMAGE_INSTRUMENT,
});

constexpr ImageDesc nav_1_point = {.bitmap = 16416, .at = {189, 52}, .flags = IMAGE_BACKLIT | IMAGE_KEYED};

constexpr auto nav_1_window = frequency_window<&nav1_frequency, &nav1_digits>({
    .strip = STRIP,
    .y     = 52,
    .x     = {152, 164, 176, 194, 206},
    .flags = IMAGE_INSTRUMENT,
});

// A 26 x 156 strip that rolls down as the trim goes from 15 to -15.
constexpr MovingImageDesc trim_wheel_strip = {
    .bitmap   = 16448,
    .at       = {394, 39},
    .update_x = drum_x,
    .min_x    = 0.0,
    .max_x    = 0.0,
    .update_y = show<&fd_pitch_trim>,
    .min_y    = TRIM_STOP,
    .max_y    = -TRIM_STOP,
    .flags    = IMAGE_MOVING,
};

// Five images, OFF to G/A; position 5 has none.
constexpr IconDesc mode_knob = {
    .bitmap      = 16432,
    .at          = {248, 43},
    .update      = show<&fd_mode>,
    .image_count = 5,
    .flags       = IMAGE_MOVING,
};

// Each element drawn on top of the one before.
using Elements = chain<panel,
                       course_2_counter[0], course_2_counter[1], course_2_counter[2],
                       nav_2_point,
                       nav_2_window[0], nav_2_window[1], nav_2_window[2], nav_2_window[3], nav_2_window[4],
                       course_1_counter[0], course_1_counter[1], course_1_counter[2],
                       nav_1_point,
                       nav_1_window[0], nav_1_window[1], nav_1_window[2], nav_1_window[3], nav_1_window[4],
                       trim_wheel_strip, mode_knob>;

// clang-format off
constexpr MouseArea rows[] = {
    mouse_key ({152, 100, 32, 30}, CURSOR_DOWN, MOUSE_LEFT_REPEAT, 0x10068),  // NAV 1 whole megahertz
    mouse_key ({152,  68, 32, 30}, CURSOR_UP,   MOUSE_LEFT_REPEAT, 0x10069),
    mouse_key ({185, 100, 32, 30}, CURSOR_DOWN, MOUSE_LEFT_REPEAT, 0x1006A),  // NAV 1 fraction
    mouse_key ({185,  68, 32, 30}, CURSOR_UP,   MOUSE_LEFT_REPEAT, 0x1006B),
    mouse_key ({453, 104, 32, 30}, CURSOR_DOWN, MOUSE_LEFT_REPEAT, 0x1006C),  // NAV 2 whole megahertz
    mouse_key ({453,  72, 32, 30}, CURSOR_UP,   MOUSE_LEFT_REPEAT, 0x1006D),
    mouse_key ({486, 104, 32, 30}, CURSOR_DOWN, MOUSE_LEFT_REPEAT, 0x1006E),  // NAV 2 fraction
    mouse_key ({486,  72, 32, 30}, CURSOR_UP,   MOUSE_LEFT_REPEAT, 0x1006F),
    mouse_key ({152,   0, 32, 30}, CURSOR_HAND, MOUSE_LEFT_CLICK,  0x1034B),  // the navigation lights' toggle
    mouse_key ({ 65,  50, 32, 65}, CURSOR_DOWN, MOUSE_LEFT_REPEAT, 0x1007E),  // COURSE 1
    mouse_key ({ 98,  50, 32, 65}, CURSOR_UP,   MOUSE_LEFT_REPEAT, 0x1007F),
    mouse_key ({574,  50, 32, 65}, CURSOR_DOWN, MOUSE_LEFT_REPEAT, 0x10080),  // COURSE 2
    mouse_key ({607,  50, 32, 65}, CURSOR_UP,   MOUSE_LEFT_REPEAT, 0x10081),
    mouse_key ({320, 105, 25, 25}, CURSOR_DOWN, MOUSE_LEFT_REPEAT, 0x10158),  // heading select
    mouse_key ({356, 105, 25, 25}, CURSOR_UP,   MOUSE_LEFT_REPEAT, 0x10157),
    mouse_call({248,  43, 40, 40}, CURSOR_HAND, MOUSE_LEFT_CLICK,  mode_toward_off),
    mouse_call({289,  43, 40, 40}, CURSOR_HAND, MOUSE_LEFT_CLICK,  mode_toward_go_around),
    mouse_call({386,  43, 40, 40}, CURSOR_DOWN, MOUSE_LEFT_REPEAT, step_up<trim_wheel>),  // the down arrow adds one
    mouse_call({386,  84, 40, 40}, CURSOR_UP,   MOUSE_LEFT_REPEAT, step_down<trim_wheel>),
};
// clang-format on

constexpr GaugeDesc gauge = {.mouse = mouse_list(0, rows)};

// ---------------------------------------------------------------- functions

// A step of the mode selector clears the glideslope capture when it leaves
// RADIO AUTO or F/I downward (2 -> 1, 1 -> 0) or enters F/I or RADIO MAN
// from below (0 -> 1, 2 -> 3); the other steps keep it. At OFF, and at
// the position beyond G/A, a step past the end does nothing at all.
int32_t VORLAN_CALL mode_toward_off(MousePoint*, uint32_t) {
    if (fd_mode < FD_FLIGHT_INSTRUMENTS || fd_mode > FD_BEYOND_GO_AROUND) return 0;
    if (fd_mode == FD_RADIO_AUTO || fd_mode == FD_FLIGHT_INSTRUMENTS) fd_glideslope_captured = 0;
    fd_mode -= 1;
    return 0;
}

int32_t VORLAN_CALL mode_toward_go_around(MousePoint*, uint32_t) {
    if (fd_mode < FD_OFF || fd_mode > FD_GO_AROUND) return 0;
    if (fd_mode == FD_OFF || fd_mode == FD_RADIO_AUTO) fd_glideslope_captured = 0;
    fd_mode += 1;
    return 0;
}

}  // namespace

constinit int32_t fd_mode                = FD_OFF;
constinit int32_t fd_pitch_trim          = 0;
constinit int32_t fd_glideslope_captured = 0;

VORLAN_GAUGE(NAV_CONTROLLER, gauge_records, Elements, gauge);
