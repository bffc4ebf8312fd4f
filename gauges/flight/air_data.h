// Air data: what other gauge folders read.
#pragma once

#include <cstdint>

// The red reference bug of ASI, whole knots, 40 to 400, set with its knob
// (ASI's). SPERRY_ADI's fast/slow pointer compares the airspeed with it.
extern int32_t asi_reference_bug;
