// TAT: the total-air-temperature dial, marked from -70 to +50 degrees C.
// The needle's value is held between -51.2 and +76.8 degrees C, so it never
// reaches the coldest marks.
//
// Reads:  the needle's own variable 0x15E, in units of 256 degrees C
#include <algorithm>

#include "frame/gauge.h"

namespace {

double VORLAN_CALL tat_needle_value(Element*);

// In the variable's units of 256 degrees C.
constexpr double COLDEST = -0.2;
constexpr double WARMEST = 0.3;

// ---------------------------------------------------------------- records

// -70, -50, -30, -10, 10, 30 and 50 degrees C, over 256.
// clang-format off
constexpr NonlinearityPoint temperature_rows[] = {
    {.x =  59, .y = 248, .value = -0.273438},
    {.x =  19, .y = 152, .value = -0.195313},
    {.x =  59, .y =  56, .value = -0.117188},
    {.x = 154, .y =  17, .value = -0.039062},
    {.x = 247, .y =  57, .value =  0.039063},
    {.x = 284, .y = 151, .value =  0.117188},
    {.x = 247, .y = 247, .value =  0.195313},
};
// clang-format on

constexpr ImageDesc bezel = {.bitmap = 8272, .flags = IMAGE_KEYED};
constexpr ImageDesc face  = {.bitmap = 8288, .flags = IMAGE_INSTRUMENT};

constexpr NeedleDesc needle = {
    .bitmap               = 8304,
    .at                   = {152, 152},
    .pivot                = {-35, 6},
    .source               = 0x15E,
    .update               = tat_needle_value,
    .table                = temperature_rows,
    .max_degrees_per_tick = 1,
    .flags                = IMAGE_INSTRUMENT,
};

// Each element drawn on top of the one before.
using Elements = chain<bezel, face, needle>;

// The dial takes no click: its mouse list is the parent row alone.
constexpr GaugeDesc gauge = {.mouse = no_clickable_row(0)};

// ---------------------------------------------------------------- functions

double VORLAN_CALL tat_needle_value(Element* element) {
    return std::clamp(reinterpret_cast<Needle*>(element)->source.value, COLDEST, WARMEST);
}

}  // namespace

VORLAN_GAUGE(TAT, gauge_records, Elements, gauge);
