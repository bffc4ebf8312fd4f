// The flight instruments: air data, attitude, the altimeter, vertical speed,
// distance and marker, heading and bearing. Airspeed, altitude, attitude,
// heading and the deviations are the simulator's (simulator.cpp).
#include "host/names/names.h"

namespace vorlan::names {
namespace {

// clang-format off
constexpr VariableRow kVariables[] = {
    {.name = "speed_reference",          .id = one(0x74),  .unit = "knots, the ZEVO_ASI bug"},
    {.name = "outside_air_temperature",  .id = one(0x155), .unit = "degrees C"},
    {.name = "localizer_flag",           .id = one(0x2B),  .unit = "the ADI LOC flag shows at exactly 1.0"},
    {.name = "glideslope_flag",          .id = one(0x2C),  .unit = "the ADI GS flag's own variable, not used"},
    {.name = "inclinometer",             .id = one(0x45),  .unit = "ball position"},
    {.name = "baro_setting_millibars",   .id = one(0x4B),  .unit = "millibars, four digits (1013.2)"},
    {.name = "baro_setting_inches_hg",   .id = one(0x4C),  .unit = "inches of mercury (29.92)"},
    {.name = "marker_beacon",            .id = one(0x162), .unit = "0 none, 1 outer (blue), 2 middle (amber), 3 inner (white)"},
    {.name = "nav1_to_from",             .id = one(0x355), .unit = "0 none, above 0 TO, below 0 FROM"},
    {.name = "bearing_single_pointer",   .id = one(0x27),  .unit = "degrees from the nose"},
    {.name = "bearing_double_pointer",   .id = one(0x3B),  .unit = "degrees from the nose"},
    {.name = "bearing_third",            .id = one(0x226), .unit = "degrees from the nose, for the RMI selector"},
};

// The direction lies in the id alone, as the value is 0 in each row. Which of a pair has the lower
// id is not regular: speed_reference_up is 0x10168, one below its down event, but nav1_course_down
// is 0x1007E, one below its up event. Look up both ids when adding or copying a pair. parse_event
// turns nav1_course_up, 0x1007F and 65663 into the same id. No name here holds '#', so each row
// stands for one event and expand takes slot 0 of its ids; the 1 in nav1 is plain text.
constexpr EventRow kEvents[] = {
    {.name = "speed_reference_up",   .id = one(0x10168), .value = "0 (repeats while held)"},
    {.name = "speed_reference_down", .id = one(0x10169), .value = "0 (repeats while held)"},
    {.name = "baro_setting_up",      .id = one(0x1015B), .value = "0 (repeats while held)"},
    {.name = "baro_setting_down",    .id = one(0x1015C), .value = "0 (repeats while held)"},
    {.name = "nav1_course_down",     .id = one(0x1007E), .value = "0 (repeats while held)"},
    {.name = "nav1_course_up",       .id = one(0x1007F), .value = "0 (repeats while held)"},
    {.name = "heading_bug_down",     .id = one(0x10158), .value = "0 (repeats while held)"},
    {.name = "heading_bug_up",       .id = one(0x10157), .value = "0 (repeats while held)"},
};

// Numbers count within one gauge, so they restart for each, and the same part can have another
// number elsewhere: the deviation bar is 6 on HSI but 7 on SPERRY_HSI. They need not follow the
// wording either, as speed bug 4 is element 6 and speed bug 1 is element 9. A name has to be
// unique within its gauge, ignoring case, for element_number to find it, hence prefixes such as IN
// HG tens and MB tens on ALT. DME1 and DME2 are written out as two sets of rows because a '#' in
// the gauge would make four gauges.
constexpr ElementRow kElements[] = {
    {.gauge = "ASI",        .element = one(3),  .name = "reference bug"},
    {.gauge = "ASI",        .element = one(4),  .name = "maximum speed pointer"},
    {.gauge = "ASI",        .element = one(5),  .name = "airspeed pointer"},
    {.gauge = "ASI",        .element = one(6),  .name = "speed bug 4"},
    {.gauge = "ASI",        .element = one(7),  .name = "speed bug 3"},
    {.gauge = "ASI",        .element = one(8),  .name = "speed bug 2"},
    {.gauge = "ASI",        .element = one(9),  .name = "speed bug 1"},
    {.gauge = "MACH",       .element = one(3),  .name = "Mach needle"},
    {.gauge = "TAS",        .element = one(3),  .name = "TAS hundreds"},
    {.gauge = "TAS",        .element = one(4),  .name = "TAS tens"},
    {.gauge = "TAS",        .element = one(5),  .name = "TAS units"},
    {.gauge = "TAS",        .element = one(6),  .name = "TAS flag"},
    {.gauge = "TAT",        .element = one(3),  .name = "temperature needle"},
    {.gauge = "ZEVO_ASI",   .element = one(2),  .name = "Mach disc"},
    {.gauge = "ZEVO_ASI",   .element = one(3),  .name = "airspeed pointer"},
    {.gauge = "ZEVO_ASI",   .element = one(4),  .name = "speed reference bug"},
    {.gauge = "HSI",        .element = one(2),  .name = "compass card"},
    {.gauge = "HSI",        .element = one(3),  .name = "heading bug"},
    {.gauge = "HSI",        .element = one(4),  .name = "TO/FROM arrow"},
    {.gauge = "HSI",        .element = one(5),  .name = "course pointer"},
    {.gauge = "HSI",        .element = one(6),  .name = "deviation bar"},
    {.gauge = "SPERRY_HSI", .element = one(2),  .name = "compass card"},
    {.gauge = "SPERRY_HSI", .element = one(3),  .name = "glideslope pointer"},
    {.gauge = "SPERRY_HSI", .element = one(4),  .name = "heading bug"},
    {.gauge = "SPERRY_HSI", .element = one(5),  .name = "course pointer"},
    {.gauge = "SPERRY_HSI", .element = one(6),  .name = "TO/FROM arrow"},
    {.gauge = "SPERRY_HSI", .element = one(7),  .name = "deviation bar"},
    {.gauge = "SPERRY_HSI", .element = one(9),  .name = "DME2 hundreds"},
    {.gauge = "SPERRY_HSI", .element = one(10), .name = "DME2 tens"},
    {.gauge = "SPERRY_HSI", .element = one(11), .name = "DME2 units"},
    {.gauge = "SPERRY_HSI", .element = one(13), .name = "DME1 hundreds"},
    {.gauge = "SPERRY_HSI", .element = one(14), .name = "DME1 tens"},
    {.gauge = "SPERRY_HSI", .element = one(15), .name = "DME1 units"},
    {.gauge = "RMI",        .element = one(2),  .name = "compass card"},
    {.gauge = "RMI",        .element = one(3),  .name = "double pointer"},
    {.gauge = "RMI",        .element = one(4),  .name = "single pointer"},
    {.gauge = "RMI",        .element = one(5),  .name = "warning flag"},
    {.gauge = "RMI",        .element = one(6),  .name = "selector knob"},
    {.gauge = "VSI",        .element = one(3),  .name = "vertical speed needle"},
    {.gauge = "ALT",        .element = one(3),  .name = "IN HG tens"},
    {.gauge = "ALT",        .element = one(4),  .name = "IN HG units"},
    {.gauge = "ALT",        .element = one(5),  .name = "IN HG tenths"},
    {.gauge = "ALT",        .element = one(6),  .name = "IN HG hundredths"},
    {.gauge = "ALT",        .element = one(7),  .name = "MB thousands"},
    {.gauge = "ALT",        .element = one(8),  .name = "MB hundreds"},
    {.gauge = "ALT",        .element = one(9),  .name = "MB tens"},
    {.gauge = "ALT",        .element = one(10), .name = "MB units"},
    {.gauge = "ALT",        .element = one(11), .name = "thousands tape"},
    {.gauge = "ALT",        .element = one(12), .name = "altitude pointer"},
    {.gauge = "DME1",       .element = one(4),  .name = "distance hundreds"},
    {.gauge = "DME1",       .element = one(5),  .name = "distance tens"},
    {.gauge = "DME1",       .element = one(6),  .name = "distance units"},
    {.gauge = "DME2",       .element = one(4),  .name = "distance hundreds"},
    {.gauge = "DME2",       .element = one(5),  .name = "distance tens"},
    {.gauge = "DME2",       .element = one(6),  .name = "distance units"},
    {.gauge = "OMI",        .element = one(2),  .name = "marker lights"},
    {.gauge = "OMI2",       .element = one(2),  .name = "marker lights"},
};
// clang-format on

}  // namespace

// areas() calls this once, while it fills its static array, and the indexes are then built from
// the spans given here. The place of this area in that array does not affect the order of the
// finished lists, which are sorted by id, or by gauge and number for elements. What does matter
// across areas is a clash: a variable or event name used here and again in another area would
// leave only one of the two reachable by name. The area text is a label carried along with each
// variable and event; no lookup in names.cpp searches by it.
AreaNames flight_names() { return {.area = "flight", .variables = kVariables, .events = kEvents, .elements = kElements}; }

}  // namespace vorlan::names
