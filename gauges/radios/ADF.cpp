// ADF: the ADF frequency window, up to 1xxx.x kHz, with six repeating
// digit-tuning areas. The thousands digit has a strip of its own that shows
// a blank field for 0. The upper (down-arrow) areas are listed before the
// lower (up-arrow) ones they overlap in rows 30 to 34, and take those clicks.
//
// Reads:  0x10 (BCD hundreds, tens and units of kHz) and then 0x12 (BCD
//         thousands in the third nibble, tenths in the lowest), afresh by
//         every digit
// Sends:  through the host, from its areas: 0x10082 / 0x10070 thousands and
//         hundreds, 0x10083 / 0x10071 tens, 0x10084 / 0x10072 units
// Writes: adf_digits
#include "gauges/radios/digit_windows.h"

// Thousands, hundreds, tens, units of kHz, tenths of kHz, as last split.
extern double adf_digits[5];

namespace {

double VORLAN_CALL refresh_adf_digits(Element*);

SimVar adf_frequency = {.id = 0x10};
SimVar adf_extension = {.id = 0x12};

constexpr uint32_t THOUSANDS_STRIP  = 9808;  // a blank, then 1 to 5
constexpr double   THOUSANDS_TRAVEL = 5.0;

// ---------------------------------------------------------------- records

constexpr DrumDesc tenths = {
    .bitmap   = WINDOW_STRIP,
    .at       = {111, 0},
    .update_x = refresh_adf_digits,
    .roll     = drum_of<&adf_digits[4], drum_units>,
    .travel   = DIGIT_STRIP_UNITS_TRAVEL,
    .flags    = WINDOW_DIGIT_FLAGS,
};

constexpr DrumDesc thousands = {
    .bitmap   = THOUSANDS_STRIP,
    .at       = {0, 0},
    .update_x = refresh_adf_digits,
    .roll     = drum_of<&adf_digits[0], drum_units>,
    .travel   = THOUSANDS_TRAVEL,
    .flags    = WINDOW_DIGIT_FLAGS,
};

constexpr DrumDesc hundreds = {
    .bitmap   = WINDOW_STRIP,
    .at       = {26, 0},
    .update_x = refresh_adf_digits,
    .roll     = drum_of<&adf_digits[1], drum_units>,
    .travel   = DIGIT_STRIP_UNITS_TRAVEL,
    .flags    = WINDOW_DIGIT_FLAGS,
};

constexpr DrumDesc tens = {
    .bitmap   = WINDOW_STRIP,
    .at       = {52, 0},
    .update_x = refresh_adf_digits,
    .roll     = drum_of<&adf_digits[2], drum_units>,
    .travel   = DIGIT_STRIP_UNITS_TRAVEL,
    .flags    = WINDOW_DIGIT_FLAGS,
};

constexpr DrumDesc units = {
    .bitmap   = WINDOW_STRIP,
    .at       = {78, 0},
    .update_x = refresh_adf_digits,
    .roll     = drum_of<&adf_digits[3], drum_units>,
    .travel   = DIGIT_STRIP_UNITS_TRAVEL,
    .flags    = WINDOW_DIGIT_FLAGS,
};

// Each element drawn on top of the one before.
using Elements = chain<window_background, tenths, thousands, hundreds, tens, units>;

// clang-format off
constexpr MouseArea rows[] = {
    mouse_key({ 0,  0, 52, 35}, CURSOR_DOWN, MOUSE_LEFT_REPEAT, 0x10082),  // thousands and hundreds
    mouse_key({ 0, 30, 52, 35}, CURSOR_UP,   MOUSE_LEFT_REPEAT, 0x10070),
    mouse_key({53,  0, 26, 35}, CURSOR_DOWN, MOUSE_LEFT_REPEAT, 0x10083),  // tens
    mouse_key({53, 30, 26, 35}, CURSOR_UP,   MOUSE_LEFT_REPEAT, 0x10071),
    mouse_key({79,  0, 26, 35}, CURSOR_DOWN, MOUSE_LEFT_REPEAT, 0x10084),  // units
    mouse_key({79, 30, 26, 35}, CURSOR_UP,   MOUSE_LEFT_REPEAT, 0x10072),
};
// clang-format on

constexpr GaugeDesc gauge = {.mouse = mouse_list(0, rows)};

// ---------------------------------------------------------------- functions

double VORLAN_CALL refresh_adf_digits(Element*) {
    const uint32_t frequency = bcd_of(read_value(adf_frequency));
    const uint32_t extension = bcd_of(read_value(adf_extension));
    adf_digits[4] = bcd_digit(extension, 0);
    adf_digits[3] = bcd_digit(frequency, 0);
    adf_digits[2] = bcd_digit(frequency, 1);
    adf_digits[1] = bcd_digit(frequency, 2);
    adf_digits[0] = bcd_digit(extension, 2);
    return 1.0;
}

}  // namespace

constinit double adf_digits[5] = {};

VORLAN_GAUGE(ADF, gauge_records, Elements, gauge);
