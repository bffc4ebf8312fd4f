// LOWOILPRESS4: the four low-oil-pressure lights, NO. 1 OIL PRESS to NO. 4,
// each lit with power while its engine's oil pressure is low. No mouse list,
// no service function.
//
// Reads:  each engine's oil pressure (its light's own variable);
//         power_available (CLOCK's)
#include "frame/gauge.h"
#include "gauges/engines/engines.h"
#include "gauges/power/power.h"

namespace {

double VORLAN_CALL low_oil_pressure_light(Element* element);

// Below this, in the simulator's units, the pressure is low.
constexpr double LOW_OIL_PRESSURE = 3500.0;

// ---------------------------------------------------------------- records

constexpr ImageDesc background = {.bitmap = 8704, .flags = IMAGE_KEYED};

// Each light's one image (NO. n OIL PRESS) and its place, engine 1 first.
struct LightPlace {
    uint32_t bitmap;
    Point    at;
};

// clang-format off
constexpr LightPlace light_places[4] = {
    {.bitmap = 8720, .at = {  1, 1}},
    {.bitmap = 8736, .at = { 34, 1}},
    {.bitmap = 8752, .at = { 71, 1}},
    {.bitmap = 8768, .at = {104, 1}},
};
// clang-format on

template <int N>
constexpr IconDesc light = {
    .bitmap      = light_places[N - 1].bitmap,
    .at          = light_places[N - 1].at,
    .source      = engine_vars[N - 1].oil_pressure,
    .update      = low_oil_pressure_light,
    .image_count = 1,
    .flags       = IMAGE_LAMP,
};

// The four lights are the background's children.
using Elements = fan<background, light<1>, light<2>, light<3>, light<4>>;

constexpr GaugeDesc gauge = {.mouse = NO_MOUSE_LIST};

// ---------------------------------------------------------------- functions

// The host has read the engine's oil pressure into the light.
double VORLAN_CALL low_oil_pressure_light(Element* element) {
    const double pressure = reinterpret_cast<Icon*>(element)->source.value;
    return lamp(pressure < LOW_OIL_PRESSURE && power_available == 1);
}

}  // namespace

VORLAN_GAUGE(LOWOILPRESS4, gauge_records, Elements, gauge);
