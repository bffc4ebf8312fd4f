// The radios' digit windows. Every digit is a drum on a strip of the digits
// 0 to 9 (a MovingImage moved in y only) that stands at whole digits. A
// window of a binary-coded-decimal variable splits the variable into its
// digits in the x function of every one of its digit elements, so each digit
// is drawn from the variable as it stands then; the y function shows the
// stored digit (drum_units of a whole digit is the digit itself).
//
// The NAV 1 and NAV 2 frequencies are shown twice, on NAV_CONTROLLER and on
// NAV1 and NAV2: both gauges read the receiver's one record and refresh its
// one digit array, NAV1's and NAV2's.
#pragma once

#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "frame/gauge.h"

// The radios' strips hold the digits 0 to 9 alone: a digit's y range runs
// 0 to 9 (DIGIT_STRIP_UNITS_TRAVEL), a rolling higher drum's 0 to 90.
// ---------------------------------------------------------------- the NAV receivers

// 0x18 and 0x1B: the frequencies as four BCD digits without the leading 1
// (110.90 MHz is 0x1090). NAV1's and NAV2's.
extern SimVar nav1_frequency;
extern SimVar nav2_frequency;
// Tens of MHz, units of MHz, tenths, hundredths, as last split. NAV1's and NAV2's.
extern double nav1_digits[4];
extern double nav2_digits[4];

// ---------------------------------------------------------------- digits

// The x function of a digit element: splits the BCD variable, read afresh,
// into its four digits, first digit first, stored as the array holds them.
template <SimVar* Var, auto* Digits>
double VORLAN_CALL refresh_digits(Element*) {
    using Digit                          = std::remove_reference_t<decltype((*Digits)[0])>;
    const std::array<uint32_t, 4> digits = bcd_four_digits(bcd_of(read_value(*Var)));
    for (std::size_t i = 0; i < digits.size(); ++i) (*Digits)[i] = static_cast<Digit>(digits[i]);
    return 1.0;
}

// The y function of a frequency's leading digit: the windows always read 1xx.xx.
inline double VORLAN_CALL leading_one(Element*) { return 1.0; }

template <SimVar* Var, auto* Digits, std::size_t... I>
constexpr std::array<DrumDesc, sizeof...(I)> digits_of(const CounterPlace<sizeof...(I)>& place,
                                                       std::index_sequence<I...>) {
    return {DrumDesc{.bitmap   = place.strip,
                     .at       = {place.x[I], place.y},
                     .update_x = refresh_digits<Var, Digits>,
                     .roll     = drum_of<&(*Digits)[I], drum_units>,
                     .travel   = DIGIT_STRIP_UNITS_TRAVEL,
                     .flags    = place.flags}...};
}

// The four digits of a BCD variable, first digit first: a transponder code.
template <SimVar* Var, auto* Digits>
constexpr std::array<DrumDesc, 4> bcd_window(const CounterPlace<4>& place) {
    return digits_of<Var, Digits>(place, std::make_index_sequence<4>{});
}

// A frequency 1xx.xx: the leading 1, then the four digits of the BCD
// variable. The leading digit's x function refreshes the digits too.
template <SimVar* Var, auto* Digits>
constexpr std::array<DrumDesc, 5> frequency_window(const CounterPlace<5>& place) {
    const auto digits = bcd_window<Var, Digits>({
        .strip = place.strip,
        .y     = place.y,
        .x     = {place.x[1], place.x[2], place.x[3], place.x[4]},
        .flags = place.flags,
    });
    const DrumDesc leading = {
        .bitmap   = place.strip,
        .at       = {place.x[0], place.y},
        .update_x = refresh_digits<Var, Digits>,
        .roll     = leading_one,
        .travel   = DIGIT_STRIP_UNITS_TRAVEL,
        .flags    = place.flags,
    };
    return {leading, digits[0], digits[1], digits[2], digits[3]};
}

// ---------------------------------------------------------------- stand-alone windows

// The black window with the decimal point that NAV1, NAV2, COM1, COM2 and
// ADF draw their digits in, and where a frequency's five digits stand in it.
inline constexpr uint32_t WINDOW_BACKGROUND = 17664;
inline constexpr uint32_t WINDOW_STRIP      = 9792;  // the digits 0 to 9, top to bottom
inline constexpr uint32_t WINDOW_FLAGS      = IMAGE_LIT | IMAGE_KEYED;
inline constexpr uint32_t WINDOW_DIGIT_FLAGS = IMAGE_LIT | IMAGE_MOVING;

inline constexpr CounterPlace<5> WINDOW_FREQUENCY = {
    .strip = WINDOW_STRIP,
    .y     = 0,
    .x     = {26, 52, 78, 111, 137},
    .flags = WINDOW_DIGIT_FLAGS,
};

inline constexpr ImageDesc window_background = {.bitmap = WINDOW_BACKGROUND, .flags = WINDOW_FLAGS};

// NAV1, NAV2 and COM1: a frequency window with four repeating areas whose
// key events the host sends itself; the simulator tunes the radio and the
// window shows it a frame later.
struct TuningArea {
    Box      box;
    uint32_t key_event;
};

struct TunedWindow {
    SimVar*    frequency;
    TuningArea whole_down;  // whole megahertz
    TuningArea whole_up;
    TuningArea fraction_down;
    TuningArea fraction_up;
};

template <const TunedWindow& W, auto* Digits>
inline constexpr auto tuned_window_digits = frequency_window<W.frequency, Digits>(WINDOW_FREQUENCY);

template <const TunedWindow& W, auto* Digits>
using TunedWindowElements = chain<window_background,
                                  tuned_window_digits<W, Digits>[0], tuned_window_digits<W, Digits>[1],
                                  tuned_window_digits<W, Digits>[2], tuned_window_digits<W, Digits>[3],
                                  tuned_window_digits<W, Digits>[4]>;

// clang-format off
template <const TunedWindow& W>
inline constexpr MouseArea tuned_window_rows[] = {
    mouse_key(W.whole_down.box,    CURSOR_DOWN, MOUSE_LEFT_REPEAT, W.whole_down.key_event),
    mouse_key(W.whole_up.box,      CURSOR_UP,   MOUSE_LEFT_REPEAT, W.whole_up.key_event),
    mouse_key(W.fraction_down.box, CURSOR_DOWN, MOUSE_LEFT_REPEAT, W.fraction_down.key_event),
    mouse_key(W.fraction_up.box,   CURSOR_UP,   MOUSE_LEFT_REPEAT, W.fraction_up.key_event),
};
// clang-format on

template <const TunedWindow& W>
inline constexpr GaugeDesc tuned_window_desc = {.mouse = mouse_list(0, tuned_window_rows<W>)};

template <GaugeHeader& G, const TunedWindow& W, auto* Digits>
constexpr GaugeHeader tuned_window_gauge(const char* name) {
    return gauge_records<G, TunedWindowElements<W, Digits>, tuned_window_desc<W>>(name);
}
