// COM2: a second COM frequency window whose frequency lives in the module
// alone: its four tuning areas step module state, and the simulator hears
// nothing of them. The whole-megahertz steps wrap within 118.0 to 135.9 MHz;
// the carries of the 25 kHz steps are not brought back into that band, so
// 135.97 steps up to 136.00 and 118.00 down to 117.97.
//
// Writes: com2_frequency_tenths, com2_fraction_step, com2_hundredths_digit
#include "gauges/radios/digit_windows.h"

// The frequency in tenths of a megahertz (1345.0 is 134.5 MHz), always
// whole; the 25 kHz steps above the tenth, 0 to 3; and the last digit the
// window shows for them (0, 2, 5 or 7).
extern double  com2_frequency_tenths;
extern double  com2_fraction_step;
extern int32_t com2_hundredths_digit;

namespace {

int32_t VORLAN_CALL whole_up(MousePoint*, uint32_t);
int32_t VORLAN_CALL whole_down(MousePoint*, uint32_t);
int32_t VORLAN_CALL fraction_up(MousePoint*, uint32_t);
int32_t VORLAN_CALL fraction_down(MousePoint*, uint32_t);
double VORLAN_CALL  hundredths_shown(Element*);

constexpr double LOWEST_TENTHS  = 1180.0;  // 118.0 MHz
constexpr double HIGHEST_TENTHS = 1359.0;  // 135.9 MHz
constexpr double TENTHS_PER_MHZ = 10.0;
constexpr double LAST_STEP      = 3.0;     // .x7

// ---------------------------------------------------------------- records

// The frequency is whole, so its drums never stand between two digits.
constexpr DrumDesc leading = {
    .bitmap = WINDOW_STRIP,
    .at     = {26, 0},
    .roll   = leading_one,
    .travel = DIGIT_STRIP_UNITS_TRAVEL,
    .flags  = WINDOW_DIGIT_FLAGS,
};

constexpr DrumDesc tens_of_mhz = {
    .bitmap = WINDOW_STRIP,
    .at     = {52, 0},
    .roll   = drum_of<&com2_frequency_tenths, drum_hundreds>,
    .travel = DIGIT_STRIP_HIGHER_TRAVEL,
    .flags  = WINDOW_DIGIT_FLAGS,
};

constexpr DrumDesc units_of_mhz = {
    .bitmap = WINDOW_STRIP,
    .at     = {78, 0},
    .roll   = drum_of<&com2_frequency_tenths, drum_tens>,
    .travel = DIGIT_STRIP_HIGHER_TRAVEL,
    .flags  = WINDOW_DIGIT_FLAGS,
};

constexpr DrumDesc tenths = {
    .bitmap = WINDOW_STRIP,
    .at     = {111, 0},
    .roll   = drum_of<&com2_frequency_tenths, drum_units>,
    .travel = DIGIT_STRIP_UNITS_TRAVEL,
    .flags  = WINDOW_DIGIT_FLAGS,
};

constexpr DrumDesc hundredths = {
    .bitmap = WINDOW_STRIP,
    .at     = {137, 0},
    .roll   = hundredths_shown,
    .travel = DIGIT_STRIP_UNITS_TRAVEL,
    .flags  = WINDOW_DIGIT_FLAGS,
};

// Each element drawn on top of the one before.
using Elements = chain<window_background, leading, tens_of_mhz, units_of_mhz, tenths, hundredths>;

// clang-format off
constexpr MouseArea rows[] = {
    mouse_call({ 26,  0, 78, 35}, CURSOR_UP,   MOUSE_LEFT_REPEAT, whole_up),
    mouse_call({ 26, 30, 78, 35}, CURSOR_DOWN, MOUSE_LEFT_REPEAT, whole_down),
    mouse_call({111,  0, 78, 35}, CURSOR_UP,   MOUSE_LEFT_REPEAT, fraction_up),
    mouse_call({111, 30, 78, 35}, CURSOR_DOWN, MOUSE_LEFT_REPEAT, fraction_down),
};
// clang-format on

constexpr GaugeDesc gauge = {.mouse = mouse_list(0, rows)};

// ---------------------------------------------------------------- functions

int32_t VORLAN_CALL whole_up(MousePoint*, uint32_t) {
    com2_frequency_tenths += TENTHS_PER_MHZ;
    if (com2_frequency_tenths > HIGHEST_TENTHS) com2_frequency_tenths = LOWEST_TENTHS;
    return 0;
}

int32_t VORLAN_CALL whole_down(MousePoint*, uint32_t) {
    com2_frequency_tenths -= TENTHS_PER_MHZ;
    if (com2_frequency_tenths < LOWEST_TENTHS) com2_frequency_tenths = HIGHEST_TENTHS;
    return 0;
}

int32_t VORLAN_CALL fraction_up(MousePoint*, uint32_t) {
    com2_fraction_step += 1.0;
    if (com2_fraction_step > LAST_STEP) {
        com2_frequency_tenths += 1.0;
        com2_fraction_step = 0.0;
    }
    return 0;
}

int32_t VORLAN_CALL fraction_down(MousePoint*, uint32_t) {
    com2_fraction_step -= 1.0;
    if (com2_fraction_step < 0.0) {
        com2_frequency_tenths -= 1.0;
        com2_fraction_step = LAST_STEP;
    }
    return 0;
}

// The hundredths of a 25 kHz channel above the tenth: .x0, .x2, .x5, .x7.
double VORLAN_CALL hundredths_shown(Element*) {
    if (com2_fraction_step == 0.0) com2_hundredths_digit = 0;
    if (com2_fraction_step == 1.0) com2_hundredths_digit = 2;
    if (com2_fraction_step == 2.0) com2_hundredths_digit = 5;
    if (com2_fraction_step == 3.0) com2_hundredths_digit = 7;
    return drum_units(com2_hundredths_digit);
}

}  // namespace

constinit double  com2_frequency_tenths = 1345.0;
constinit double  com2_fraction_step    = 0.0;
constinit int32_t com2_hundredths_digit = 0;

VORLAN_GAUGE(COM2, gauge_records, Elements, gauge);
