// The power panel: the battery switch and the two electrical switches that
// follow the battery master, ground power, the mechanic and attendant calls,
// and the clock with its setting knobs.
#include "host/names/names.h"

namespace vorlan::names {
namespace {

// clang-format off
constexpr VariableRow kVariables[] = {
    {.name = "electrics_switch_b", .id = one(0x16B), .unit = "follows the battery master: on above 0.0"},
    {.name = "electrics_switch_c", .id = one(0x2E4), .unit = "follows the battery master: on above 0.0"},
};

constexpr EventRow kEvents[] = {
    {.name = "battery_master_toggle",     .id = one(0x102C1), .value = "0"},
    {.name = "electrics_switch_b_toggle", .id = one(0x102C2), .value = "0"},
    {.name = "electrics_switch_c_toggle", .id = one(0x102F5), .value = "0"},
    {.name = "clock_left_knob_down",      .id = one(0x10079), .value = "0 (repeats while held)"},
    {.name = "clock_left_knob_up",        .id = one(0x1007A), .value = "0 (repeats while held)"},
    {.name = "clock_right_knob_down",     .id = one(0x1007B), .value = "0 (repeats while held)"},
    {.name = "clock_right_knob_up",       .id = one(0x1007C), .value = "0 (repeats while held)"},
    {.name = "clock_button",              .id = one(0x1007D), .value = "0"},
};

constexpr ElementRow kElements[] = {
    {.gauge = "CLOCK",        .element = one(3), .name = "hour hand"},
    {.gauge = "CLOCK",        .element = one(4), .name = "minute hand"},
    {.gauge = "CLOCK",        .element = one(5), .name = "second hand"},
    {.gauge = "BATTERYSW",    .element = one(2), .name = "battery switch"},
    {.gauge = "EXTPWR_AVAIL", .element = one(2), .name = "ground power light"},
    {.gauge = "MECH_CALL",    .element = one(1), .name = "mechanic call button"},
    {.gauge = "FA_CALL",      .element = one(1), .name = "attendant call button"},
};
// clang-format on

}  // namespace

AreaNames power_names() { return {.area = "power", .variables = kVariables, .events = kEvents, .elements = kElements}; }

}  // namespace vorlan::names
