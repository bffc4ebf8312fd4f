// The warnings and callouts: the radio altimeter, ground proximity,
// glideslope, overspeed, stall test, trim sound, spoilers and gear warning.
// Vertical speed, airspeed, gear and flaps are the simulator's
// (simulator.cpp).
#include "host/names/names.h"

namespace vorlan::names {
namespace {

// clang-format off
constexpr VariableRow kVariables[] = {
    {.name = "radio_height",  .id = one(0x266), .unit = "metres (x 3.28: the feet the radio altimeter shows)"},
    {.name = "trim_position", .id = one(0x13E), .unit = "its whole part is what the trim sound compares"},
};
// clang-format on

}  // namespace

AreaNames warning_names() { return {.area = "warnings", .variables = kVariables, .events = {}, .elements = {}}; }

}  // namespace vorlan::names
