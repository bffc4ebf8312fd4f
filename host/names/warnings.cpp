// The warnings and callouts: the radio altimeter, ground proximity,
// glideslope, overspeed, stall test, trim sound, spoilers and gear warning.
// Vertical speed, airspeed, gear and flaps are the simulator's
// (simulator.cpp).
#include "host/names/names.h"

namespace vorlan::names {
namespace {

// clang-format off
constexpr VariableRow kVariables[] = {
    {.name = "radio_height",  .id = one(0x266), .measure = Measure::radio_metres, .unit = "metres (x 3.28: the feet the radio altimeter shows)"},
    {.name = "trim_position", .id = one(0x13E),                                   .unit = "its whole part is what the trim sound compares"},
};

constexpr ElementRow kElements[] = {
    {.gauge = "RADALT1",      .element = one(3), .name = "DH light"},
    {.gauge = "RADALT1",      .element = one(4), .name = "radio altitude pointer"},
    {.gauge = "RADALT1",      .element = one(5), .name = "DH marker"},
    {.gauge = "RADALT1",      .element = one(6), .name = "warning flag"},
    {.gauge = "DH_WARN",      .element = one(2), .name = "DH light"},
    {.gauge = "GPWS",         .element = one(2), .name = "pull up light"},
    {.gauge = "BELOW_GS",     .element = one(2), .name = "below glideslope light"},
    {.gauge = "OVRSPD_WARN",  .element = one(2), .name = "overspeed light"},
    {.gauge = "STALL_TEST",   .element = one(2), .name = "stall test switch"},
    {.gauge = "SPOILERS_EXT", .element = one(2), .name = "spoiler extend light"},
    {.gauge = "FLAPS",        .element = one(3), .name = "flap position needle"},
};
// clang-format on

}  // namespace

AreaNames warning_names() {
    return {.area = "warnings", .variables = kVariables, .events = {}, .elements = kElements};
}

}  // namespace vorlan::names
