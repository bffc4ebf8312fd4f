// Rolling digit drums: the y position of each drum of a numeric readout. A
// drum rolls on to its next digit only while every lower digit stands at 9,
// moving with the tenths, so the counter turns over like a mechanical one.
#pragma once

#include <cstdint>

double drum_units(double v);
double drum_tens(double v);
double drum_hundreds(double v);
double drum_thousands(double v);
double drum_ten_thousands(double v);

// The higher drums for a whole tenths count a (v x 10, or a count a gauge
// works out itself); negative counts show 0.
double drum_tens_of(int32_t a);
double drum_hundreds_of(int32_t a);
double drum_thousands_of(int32_t a);
double drum_ten_thousands_of(int32_t a);
