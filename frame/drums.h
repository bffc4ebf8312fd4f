// Rolling digit drums: the y position of each drum of a numeric readout. A
// drum rolls on to its next digit only while every lower digit stands at 9,
// moving with the tenths, so the counter turns over like a mechanical one.
//
// A drum element is a DrumDesc (frame/elements.h) whose roll function is one
// of the helpers below applied to what it shows: drum_of<&value, drum_tens>
// for a module value, drum_of_source<drum_tens> for the drum's own variable.
// A row of drums that shows one module value, rolling, is a counter.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

#include "frame/elements.h"

double drum_units(double v);
double drum_tens(double v);
double drum_hundreds(double v);
double drum_thousands(double v);
double drum_ten_thousands(double v);

// The units drum of a readout that must not show a negative value: a
// negative result shows 0.
double drum_units_not_negative(double v);

// The higher drums for a whole tenths count a (v x 10, or a count a gauge
// works out itself); negative counts show 0.
double drum_tens_of(int32_t a);
double drum_hundreds_of(int32_t a);
double drum_thousands_of(int32_t a);
double drum_ten_thousands_of(int32_t a);

// How far a drum's strip travels in y. A rolling strip holds the digits 0 to
// 9 and 0 again: its higher drums stand at 10 x digit and roll on by tenths
// up to 99, its units drum runs on to 9.99.
inline constexpr double HIGHER_DRUM_TRAVEL = 99.0;
inline constexpr double UNITS_DRUM_TRAVEL  = 9.99;

// A strip of the digits 0 to 9 alone, without the 0 again at its end: its
// drums stand at 10 x digit up to 90, its units drum runs to 9.
inline constexpr double DIGIT_STRIP_HIGHER_TRAVEL = 90.0;
inline constexpr double DIGIT_STRIP_UNITS_TRAVEL  = 9.0;

// The roll function of a drum showing a module value (an integer or a double).
template <auto* Value, double (*Drum)(double)>
double VORLAN_CALL drum_of(Element*) {
    return Drum(static_cast<double>(*Value));
}

// The roll function of a drum showing its own variable, which the host has
// read into the element before the call.
template <double (*Drum)(double)>
double VORLAN_CALL drum_of_source(Element* element) {
    return Drum(reinterpret_cast<MovingImage*>(element)->source_y.value);
}

// The roll function of a drum showing a whole count that the gauge works out
// itself, not v x 10: Drum is one of the *_of helpers above, and the drum
// rolls with the count's last digit.
template <const int32_t* Count, double (*Drum)(int32_t)>
double VORLAN_CALL drum_of_count(Element*) {
    return Drum(*Count);
}

// ---------------------------------------------------------------- counters

// Where a counter's drums stand: one strip bitmap, one row, each drum's x
// from the highest digit to the units.
template <std::size_t Drums>
struct CounterPlace {
    uint32_t strip;
    int32_t  y;
    int32_t  x[Drums];
    uint32_t flags;
};

using DrumFn = double (*)(double);

// The helpers of a counter's drums, highest digit first.
template <std::size_t Drums>
constexpr DrumFn counter_drum(std::size_t i) {
    constexpr DrumFn helpers[] = {drum_ten_thousands, drum_thousands, drum_hundreds, drum_tens, drum_units};
    static_assert(Drums >= 1 && Drums <= std::size(helpers), "a counter has 1 to 5 drums");
    return helpers[std::size(helpers) - Drums + i];
}

template <auto* Value, std::size_t Drums, std::size_t... I>
constexpr std::array<DrumDesc, Drums> counter_of(const CounterPlace<Drums>& place, std::index_sequence<I...>) {
    return {DrumDesc{.bitmap = place.strip,
                     .at     = {place.x[I], place.y},
                     .roll   = drum_of<Value, counter_drum<Drums>(I)>,
                     .travel = I + 1 == Drums ? UNITS_DRUM_TRAVEL : HIGHER_DRUM_TRAVEL,
                     .flags  = place.flags}...};
}

// The drums of a counter showing *Value, highest digit first: each rolls on
// with the tenths while the drums below it stand at 9. Each is an element of
// its own in the gauge's tree: counter[0], counter[1], ...
template <auto* Value, std::size_t Drums>
constexpr std::array<DrumDesc, Drums> rolling_counter(const CounterPlace<Drums>& place) {
    return counter_of<Value>(place, std::make_index_sequence<Drums>{});
}
