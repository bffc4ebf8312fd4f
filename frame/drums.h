// Rolling digit drums: the y position of each drum of a numeric readout. A
// drum rolls on to its next digit only while every lower digit stands at 9,
// moving with the tenths, so the counter turns over like a mechanical one.
//
// A drum element is a DrumDesc (frame/elements.h) whose roll function is one
// of the helpers below applied to what it shows: drum_of<&value, drum_tens>
// for a module value, drum_of_source<drum_tens> for the drum's own variable.
#pragma once

#include <cstdint>

#include "frame/records.h"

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
