// MACH: the Mach meter, reading from Mach 0.3 to just under 1.
//
// Reads:  the needle's own variable 0x40, Mach x 20469.6875
#include <algorithm>

#include "frame/gauge.h"

namespace {

double VORLAN_CALL mach_needle_value(Element*);

// 0x40 counts 20469.6875 to Mach 1 here.
constexpr double MACH_UNITS   = 20469.6875;
constexpr double LOWEST_MACH  = 0.3;
constexpr double HIGHEST_MACH = 0.999;

// ---------------------------------------------------------------- records

// clang-format off
constexpr NonlinearityPoint mach_rows[] = {
    {.x = 196, .y =  31, .value = 0},
    {.x = 206, .y =  41, .value = 0.3},
    {.x = 251, .y = 112, .value = 0.4},
    {.x = 236, .y = 195, .value = 0.5},
    {.x = 176, .y = 247, .value = 0.6},
    {.x =  91, .y = 245, .value = 0.7},
    {.x =  29, .y = 188, .value = 0.8},
    {.x =  23, .y = 101, .value = 0.9},
    {.x =  77, .y =  35, .value = 1},
};
// clang-format on

constexpr ImageDesc bezel = {.bitmap = 4352, .at = {9, 0}, .flags = IMAGE_KEYED};
constexpr ImageDesc face  = {.bitmap = 4384, .at = {9, 0}, .flags = IMAGE_INSTRUMENT};

constexpr NeedleDesc needle = {
    .bitmap               = 4368,
    .at                   = {141, 138},
    .pivot                = {42, 10},
    .source               = 0x40,
    .update               = mach_needle_value,
    .table                = mach_rows,
    .max_degrees_per_tick = 9,
    .flags                = IMAGE_INSTRUMENT,
};

// Each element drawn on top of the one before.
using Elements = chain<bezel, face, needle>;

constexpr GaugeDesc gauge = {.mouse = no_clickable_row(0xAB23)};

// ---------------------------------------------------------------- functions

double VORLAN_CALL mach_needle_value(Element* element) {
    const double mach = reinterpret_cast<Needle*>(element)->source.value / MACH_UNITS;
    return std::clamp(mach, LOWEST_MACH, HIGHEST_MACH);
}

}  // namespace

VORLAN_GAUGE(MACH, gauge_records, Elements, gauge);
