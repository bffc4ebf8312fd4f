// The lighting panel: the panel flood light, the exterior lights, the
// emergency lights and the cabin signs.
#include "host/names/names.h"

namespace vorlan::names {
namespace {

// clang-format off
constexpr VariableRow kVariables[] = {
    {.name = "landing_light",        .id = one(0xE),   .unit = "0.0 off, above 0.0 on"},
    {.name = "landing_light_second", .id = one(0x365), .unit = "0.0 off, else on"},
    {.name = "anticollision_light",  .id = one(0x170), .unit = "0.0 off, else on"},
    {.name = "taxi_light",           .id = one(0x171), .unit = "0.0 off, above 0.0 on"},
    {.name = "nav_lights",           .id = one(0x26B), .unit = "0.0 off, else on"},
    {.name = "wing_lights",          .id = one(0x26D), .unit = "0.0 off, exactly 1.0 on"},
};

// The panel light and the first landing light have separate on and off events, so sending one
// twice asks for the same state again. The other lights have a single toggle, whose id does not
// say which state results; that has to be read from the matching variable, such as taxi_light for
// taxi_light_toggle.
constexpr EventRow kEvents[] = {
    {.name = "panel_light_on",              .id = one(0x10208), .value = "0"},
    {.name = "panel_light_off",             .id = one(0x10209), .value = "0"},
    {.name = "anticollision_light_toggle",  .id = one(0x102BF), .value = "0"},
    {.name = "nav_lights_toggle",           .id = one(0x1034B), .value = "0"},
    {.name = "wing_lights_toggle",          .id = one(0x1034A), .value = "0"},
    {.name = "taxi_light_toggle",           .id = one(0x102C0), .value = "0"},
    {.name = "landing_light_on",            .id = one(0x1020B), .value = "0"},
    {.name = "landing_light_off",           .id = one(0x1020C), .value = "0"},
    {.name = "landing_light_second_toggle", .id = one(0x10357), .value = "0"},
};

// Each of these gauges has its one named part at element 2, so the gauge name is what tells the
// rows apart. It must match exactly, while the element name may be in any case: NAV_LIGHTS with
// "Navigation Lights Switch" gives 2.
constexpr ElementRow kElements[] = {
    {.gauge = "FLOOD_SW",          .element = one(2), .name = "flood light knob"},
    {.gauge = "ANTICOLLISION",     .element = one(2), .name = "anti-collision switch"},
    {.gauge = "NAV_LIGHTS",        .element = one(2), .name = "navigation lights switch"},
    {.gauge = "WING_FLOOD_LIGHTS", .element = one(2), .name = "wing lights switch"},
    {.gauge = "LANDING_LIGHT1",    .element = one(2), .name = "landing light switch"},
    {.gauge = "TAXI_LIGHTS",       .element = one(2), .name = "taxi lights switch"},
    {.gauge = "EMERLIGHTS",        .element = one(2), .name = "emergency lights switch"},
    {.gauge = "EMERWARN",          .element = one(2), .name = "emergency lights disarmed light"},
    {.gauge = "SMOKING_SIGN",      .element = one(2), .name = "no smoking switch"},
    {.gauge = "SEATBELT_SIGN",     .element = one(2), .name = "seat belt switch"},
};
// clang-format on

}  // namespace

// The three arrays have different row types, so handing one to the wrong span would not compile.
AreaNames lighting_names() {
    return {.area = "lighting", .variables = kVariables, .events = kEvents, .elements = kElements};
}

}  // namespace vorlan::names
