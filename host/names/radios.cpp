// The radios: the navigation controller, NAV, COM, ADF and the transponder.
// Frequencies and the transponder code are binary-coded decimal: the code in
// the first four bytes of the value.
#include "host/names/names.h"

namespace vorlan::names {
namespace {

// clang-format off
constexpr VariableRow kVariables[] = {
    {.name = "com1_frequency",          .id = one(0x17), .measure = Measure::bcd_mhz,  .unit = "BCD, four digits without the leading 1 (118.00 MHz is 0x1800)"},
    {.name = "nav1_frequency",          .id = one(0x18), .measure = Measure::bcd_mhz,  .unit = "BCD, four digits without the leading 1 (110.90 MHz is 0x1090)"},
    {.name = "nav2_frequency",          .id = one(0x1B), .measure = Measure::bcd_mhz,  .unit = "BCD, four digits without the leading 1"},
    {.name = "nav2_course",             .id = one(0x36), .measure = Measure::degrees,  .unit = "degrees"},
    {.name = "adf_frequency",           .id = one(0x10), .measure = Measure::bcd_khz,  .unit = "BCD hundreds, tens and units of kHz"},
    {.name = "adf_frequency_extension", .id = one(0x12), .measure = Measure::bcd_code, .unit = "BCD thousands of kHz (third nibble) and tenths (lowest)"},
    {.name = "transponder_code",        .id = one(0x26), .measure = Measure::bcd_code, .unit = "BCD, four digits"},
};

// The rows are grouped by radio and not sorted by id: the COM 1 rows hold the lowest ids, 0x10064
// to 0x10067, yet stand after NAV 2. For NAV 1, NAV 2 and COM 1 each up id is its down id plus
// one. The ADF breaks that pattern: its up ids are 0x10070 to 0x10072 and its down ids lie 0x12
// higher, so adf_tens_up at 0x10071 pairs with adf_tens_down at 0x10083. Take an ADF id from its
// row and not from its neighbour. The transponder has one step event a digit, with no down partner
// and no repeat while held.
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

// The frequency windows show 1xx.xx: a leading 1, then four digits.
constexpr ElementRow kElements[] = {
    {.gauge = "NAV_CONTROLLER",  .element = one(2),  .name = "course 2 hundreds"},
    {.gauge = "NAV_CONTROLLER",  .element = one(3),  .name = "course 2 tens"},
    {.gauge = "NAV_CONTROLLER",  .element = one(4),  .name = "course 2 units"},
    {.gauge = "NAV_CONTROLLER",  .element = one(6),  .name = "NAV 2 leading digit"},
    {.gauge = "NAV_CONTROLLER",  .element = one(7),  .name = "NAV 2 tens of MHz"},
    {.gauge = "NAV_CONTROLLER",  .element = one(8),  .name = "NAV 2 units of MHz"},
    {.gauge = "NAV_CONTROLLER",  .element = one(9),  .name = "NAV 2 tenths"},
    {.gauge = "NAV_CONTROLLER",  .element = one(10), .name = "NAV 2 hundredths"},
    {.gauge = "NAV_CONTROLLER",  .element = one(11), .name = "course 1 hundreds"},
    {.gauge = "NAV_CONTROLLER",  .element = one(12), .name = "course 1 tens"},
    {.gauge = "NAV_CONTROLLER",  .element = one(13), .name = "course 1 units"},
    {.gauge = "NAV_CONTROLLER",  .element = one(15), .name = "NAV 1 leading digit"},
    {.gauge = "NAV_CONTROLLER",  .element = one(16), .name = "NAV 1 tens of MHz"},
    {.gauge = "NAV_CONTROLLER",  .element = one(17), .name = "NAV 1 units of MHz"},
    {.gauge = "NAV_CONTROLLER",  .element = one(18), .name = "NAV 1 tenths"},
    {.gauge = "NAV_CONTROLLER",  .element = one(19), .name = "NAV 1 hundredths"},
    {.gauge = "NAV_CONTROLLER",  .element = one(20), .name = "F/D trim wheel"},
    {.gauge = "NAV_CONTROLLER",  .element = one(21), .name = "mode selector"},
    {.gauge = "NAV1",            .element = one(2),  .name = "leading digit"},
    {.gauge = "NAV1",            .element = one(3),  .name = "tens of MHz"},
    {.gauge = "NAV1",            .element = one(4),  .name = "units of MHz"},
    {.gauge = "NAV1",            .element = one(5),  .name = "tenths"},
    {.gauge = "NAV1",            .element = one(6),  .name = "hundredths"},
    {.gauge = "NAV2",            .element = one(2),  .name = "leading digit"},
    {.gauge = "NAV2",            .element = one(3),  .name = "tens of MHz"},
    {.gauge = "NAV2",            .element = one(4),  .name = "units of MHz"},
    {.gauge = "NAV2",            .element = one(5),  .name = "tenths"},
    {.gauge = "NAV2",            .element = one(6),  .name = "hundredths"},
    {.gauge = "COM1",            .element = one(2),  .name = "leading digit"},
    {.gauge = "COM1",            .element = one(3),  .name = "tens of MHz"},
    {.gauge = "COM1",            .element = one(4),  .name = "units of MHz"},
    {.gauge = "COM1",            .element = one(5),  .name = "tenths"},
    {.gauge = "COM1",            .element = one(6),  .name = "hundredths"},
    {.gauge = "COM2",            .element = one(2),  .name = "leading digit"},
    {.gauge = "COM2",            .element = one(3),  .name = "tens of MHz"},
    {.gauge = "COM2",            .element = one(4),  .name = "units of MHz"},
    {.gauge = "COM2",            .element = one(5),  .name = "tenths"},
    {.gauge = "COM2",            .element = one(6),  .name = "hundredths"},
    {.gauge = "ADF",             .element = one(2),  .name = "tenths of kHz"},
    {.gauge = "ADF",             .element = one(3),  .name = "thousands of kHz"},
    {.gauge = "ADF",             .element = one(4),  .name = "hundreds of kHz"},
    {.gauge = "ADF",             .element = one(5),  .name = "tens of kHz"},
    {.gauge = "ADF",             .element = one(6),  .name = "units of kHz"},
    {.gauge = "XPNDR",           .element = one(2),  .name = "digit 1"},
    {.gauge = "XPNDR",           .element = one(3),  .name = "digit 2"},
    {.gauge = "XPNDR",           .element = one(4),  .name = "digit 3"},
    {.gauge = "XPNDR",           .element = one(5),  .name = "digit 4"},
    {.gauge = "XPNDR2",          .element = one(2),  .name = "mode selector"},
    {.gauge = "XPNDR2",          .element = one(3),  .name = "reply light"},
};
// clang-format on

}  // namespace

// The tables sit in an unnamed namespace, so other areas can use the same table names, and this
// function is their one way out. They have static storage, so a result that refers to them stays
// valid. A frequency joins the tables digit by digit: 110.90 MHz in nav1_frequency is 0x1090, and
// NAV1 shows the fixed 1 in element 2, then 1, 0, 9 and 0 in elements 3 to 6. An ADF frequency
// needs both of its variables: 1234.5 kHz is 0x0234 with extension 0x0105. The course 1 digits
// have their variable, nav1_course, in the simulator area.
AreaNames radio_names() { return {.area = "radios", .variables = kVariables, .events = kEvents, .elements = kElements}; }

}  // namespace vorlan::names
