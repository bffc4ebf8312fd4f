// The radios: the navigation controller, NAV, COM, ADF and the transponder.
// Frequencies and the transponder code are binary-coded decimal: the code in
// the first four bytes of the value.
#include "host/names/names.h"

namespace vorlan::names {
namespace {

// clang-format off
constexpr VariableRow kVariables[] = {
    {.name = "com1_frequency",          .id = one(0x17), .unit = "BCD, four digits without the leading 1 (118.00 MHz is 0x1800)"},
    {.name = "nav1_frequency",          .id = one(0x18), .unit = "BCD, four digits without the leading 1 (110.90 MHz is 0x1090)"},
    {.name = "nav2_frequency",          .id = one(0x1B), .unit = "BCD, four digits without the leading 1"},
    {.name = "nav2_course",             .id = one(0x36), .unit = "degrees"},
    {.name = "adf_frequency",           .id = one(0x10), .unit = "BCD hundreds, tens and units of kHz"},
    {.name = "adf_frequency_extension", .id = one(0x12), .unit = "BCD thousands of kHz (third nibble) and tenths (lowest)"},
    {.name = "transponder_code",        .id = one(0x26), .unit = "BCD, four digits"},
};

constexpr EventRow kEvents[] = {
    {.name = "nav1_whole_down",         .id = one(0x10068), .value = "0 (repeats while held)"},
    {.name = "nav1_whole_up",           .id = one(0x10069), .value = "0 (repeats while held)"},
    {.name = "nav1_fraction_down",      .id = one(0x1006A), .value = "0 (repeats while held)"},
    {.name = "nav1_fraction_up",        .id = one(0x1006B), .value = "0 (repeats while held)"},
    {.name = "nav2_whole_down",         .id = one(0x1006C), .value = "0 (repeats while held)"},
    {.name = "nav2_whole_up",           .id = one(0x1006D), .value = "0 (repeats while held)"},
    {.name = "nav2_fraction_down",      .id = one(0x1006E), .value = "0 (repeats while held)"},
    {.name = "nav2_fraction_up",        .id = one(0x1006F), .value = "0 (repeats while held)"},
    {.name = "nav2_course_down",        .id = one(0x10080), .value = "0 (repeats while held)"},
    {.name = "nav2_course_up",          .id = one(0x10081), .value = "0 (repeats while held)"},
    {.name = "com1_whole_down",         .id = one(0x10064), .value = "0 (repeats while held)"},
    {.name = "com1_whole_up",           .id = one(0x10065), .value = "0 (repeats while held)"},
    {.name = "com1_fraction_down",      .id = one(0x10066), .value = "0 (repeats while held)"},
    {.name = "com1_fraction_up",        .id = one(0x10067), .value = "0 (repeats while held)"},
    {.name = "adf_hundreds_down",       .id = one(0x10082), .value = "0, the thousands and hundreds digits (repeats while held)"},
    {.name = "adf_hundreds_up",         .id = one(0x10070), .value = "0, the thousands and hundreds digits (repeats while held)"},
    {.name = "adf_tens_down",           .id = one(0x10083), .value = "0 (repeats while held)"},
    {.name = "adf_tens_up",             .id = one(0x10071), .value = "0 (repeats while held)"},
    {.name = "adf_units_down",          .id = one(0x10084), .value = "0 (repeats while held)"},
    {.name = "adf_units_up",            .id = one(0x10072), .value = "0 (repeats while held)"},
    {.name = "transponder_digit1_step", .id = one(0x10073), .value = "0"},
    {.name = "transponder_digit2_step", .id = one(0x10074), .value = "0"},
    {.name = "transponder_digit3_step", .id = one(0x10075), .value = "0"},
    {.name = "transponder_digit4_step", .id = one(0x10076), .value = "0"},
};
// clang-format on

}  // namespace

AreaNames radio_names() { return {.area = "radios", .variables = kVariables, .events = kEvents, .elements = {}}; }

}  // namespace vorlan::names
