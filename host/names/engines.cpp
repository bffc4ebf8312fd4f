// The engines: the throttle quadrant and its engine model, the start panel,
// the spool-speed, pressure-ratio, temperature, fuel-flow and fuel gauges.
// Each engine's running flag, throttle, N1 and N2 are the simulator's
// (simulator.cpp).
#include "host/names/names.h"

namespace vorlan::names {
namespace {

// clang-format off
constexpr VariableRow kVariables[] = {
    {.name = "engine#_fuel_lever",        .id = engines(0x82, 0xA5, 0xC8, 0xEB),                                          .unit = "the simulator's lever: above 12000 open"},
    {.name = "engine#_egt",               .id = engines(0x90, 0xB3, 0xD6, 0xF9),     .measure = Measure::egt_units,       .unit = "the simulator's units: (value - 95) / 19.05 degrees C"},
    {.name = "engine#_egt_needle_source", .id = engines(0x277, 0x28A, 0x29D, 0x2B0),                                      .unit = "the EGT needle's own variable, read by the host, not used"},
    {.name = "engine#_fuel_flow",         .id = engines(0x27E, 0x291, 0x2A4, 0x2B7), .measure = Measure::pounds_per_hour, .unit = "pounds per hour"},
    {.name = "engine#_oil_pressure",      .id = engines(0x94, 0xB7, 0xDA, 0xFD),     .measure = Measure::oil_units,       .unit = "the simulator's units, psi x 144 in the stand-in: below 3500 (24.3 psi) lights the lamp"},
    // The N2 units pointers' own variables, read by the host and not used;
    // engine 4's is its N2.
    {.name = "engine1_n2_units_source",   .id = one(0x87),                                                                .unit = "read by the host, not used"},
    {.name = "engine2_n2_units_source",   .id = one(0xAA),                                                                .unit = "read by the host, not used"},
    {.name = "engine3_n2_units_source",   .id = one(0xCD),                                                                .unit = "read by the host, not used"},
    {.name = "spoilers_armed",            .id = one(0x144),                                                               .unit = "exactly 1.0 armed"},
    {.name = "longitudinal_trim",         .id = one(0x30F),                                                               .unit = "the trim wheel's and pointer's position"},
    {.name = "simulation_rate",           .id = one(0x150),                                                               .unit = "multiplier, truncated"},
    {.name = "fuel_tank1_quantity",       .id = one(0x12F),                          .measure = Measure::gallons,         .unit = "gallons"},
    {.name = "fuel_tank2_quantity",       .id = one(0x130),                          .measure = Measure::gallons,         .unit = "gallons"},
    {.name = "fuel_tank3_quantity",       .id = one(0x131),                          .measure = Measure::gallons,         .unit = "gallons"},
    {.name = "fuel_weight",               .id = one(0x132),                                                               .unit = "pounds per gallon"},
};

// The notes in value end up in Named::note through row_note, so they are text for a reader, not
// limits the lookups check. A '#' row becomes four events: engine#_throttle_set gives
// engine1_throttle_set as 0x1011C up to engine4_throttle_set as 0x1011F. The gap between engines
// differs from row to row (1 for the throttle, 5 for the light-off, 6 for the starter), so all
// four ids are written out and none can be worked out from engine 1's. Rows may stand in any
// order, because build sorts by id, but each name must be unique among the events of all areas.
constexpr EventRow kEvents[] = {
    {.name = "engine#_starter_off",        .id = engines(0x10187, 0x1018D, 0x10193, 0x10199), .value = "0"},
    {.name = "engine#_motoring_request",   .id = engines(0x102FC, 0x102FD, 0x102FE, 0x102FF), .value = "0 (every frame while the starter turns the engine above 13 %)"},
    {.name = "engine#_lightoff_command",   .id = engines(0x101BF, 0x101C4, 0x101C9, 0x101CE), .value = "0 (every frame until the engine runs)"},
    {.name = "engine#_shutdown_command",   .id = engines(0x101C3, 0x101C8, 0x101CD, 0x101D2), .value = "0"},
    {.name = "engine#_throttle_set",       .id = engines(0x1011C, 0x1011D, 0x1011E, 0x1011F), .value = "the lever position, 0 idle .. 16383 full forward"},
    {.name = "flaps_up",                   .id = one(0x1003B), .value = "0"},
    {.name = "flaps_set",                  .id = one(0x100A2), .value = "the detent: 3275, 6551, 9827 or 13103"},
    {.name = "flaps_down",                 .id = one(0x10043), .value = "0"},
    {.name = "spoilers_arm_off",           .id = one(0x10213), .value = "0"},
    {.name = "speed_brake_retract",        .id = one(0x10211), .value = "0"},
    {.name = "spoilers_arm",               .id = one(0x10212), .value = "0"},
    {.name = "speed_brake_set",            .id = one(0x100FA), .value = "16383, fully extended"},
    {.name = "spoilers_disarm_on_ground",  .id = one(0x10210), .value = "0 (once at the start, when armed on the ground)"},
};

// A row covers four engines in one of two ways. N2E# with one(3) means element 3 on each of the
// gauges N2E1 to N2E4; THROTTLE_QUAD with four numbers means four elements of that single gauge.
// The order within engines() is by engine, not by number: on the quadrant throttle 1 is element 14
// and throttle 4 is element 11, while the START buttons run upwards from 2 to 5. Swapping two
// numbers would put one engine's name on another's lever. Numbers with no row here, such as 15 on
// THROTTLE_QUAD, get no name from this table.
constexpr ElementRow kElements[] = {
    {.gauge = "THROTTLE_QUAD",     .element = one(2),               .name = "trim pointer"},
    {.gauge = "THROTTLE_QUAD",     .element = engines(6, 5, 4, 3),     .name = "reverser # pulled"},
    {.gauge = "THROTTLE_QUAD",     .element = engines(10, 9, 8, 7),    .name = "reverser # stowed"},
    {.gauge = "THROTTLE_QUAD",     .element = engines(14, 13, 12, 11), .name = "throttle #"},
    {.gauge = "THROTTLE_QUAD",     .element = engines(19, 18, 17, 16), .name = "fuel lever #"},
    {.gauge = "THROTTLE_QUAD",     .element = one(20),              .name = "trim wheel"},
    {.gauge = "THROTTLE_QUAD",     .element = one(21),              .name = "flap handle"},
    {.gauge = "THROTTLE_QUAD",     .element = one(22),              .name = "speed brake handle"},
    {.gauge = "START_SWITCHES",    .element = engines(2, 3, 4, 5),  .name = "START button #"},
    {.gauge = "START_ARM",         .element = one(2),               .name = "start air arm switch"},
    {.gauge = "STARTER_PRESS",     .element = one(3),               .name = "start air pressure"},
    {.gauge = "STARTMAN_SEL",      .element = one(2),               .name = "start selector"},
    {.gauge = "IGNITION_OVERRIDE", .element = one(2),               .name = "ignition override switch"},
    {.gauge = "IGNITION_CONT",     .element = one(2),               .name = "continuous ignition switch"},
    {.gauge = "N2E#",              .element = one(3),               .name = "N2 needle"},
    {.gauge = "N2E#",              .element = one(4),               .name = "N2 units pointer"},
    {.gauge = "GE_N2E#",           .element = one(2),               .name = "N2 needle"},
    {.gauge = "GE_N1E#",           .element = one(2),               .name = "N1 hundreds"},
    {.gauge = "GE_N1E#",           .element = one(3),               .name = "N1 tens"},
    {.gauge = "GE_N1E#",           .element = one(4),               .name = "N1 units"},
    {.gauge = "GE_N1E#",           .element = one(5),               .name = "reference hundreds"},
    {.gauge = "GE_N1E#",           .element = one(6),               .name = "reference tens"},
    {.gauge = "GE_N1E#",           .element = one(7),               .name = "reference units"},
    {.gauge = "GE_N1E#",           .element = one(8),               .name = "N1 needle"},
    {.gauge = "GE_N1E#",           .element = one(9),               .name = "reference marker"},
    {.gauge = "EPR#",              .element = one(3),               .name = "reference hundreds"},
    {.gauge = "EPR#",              .element = one(4),               .name = "reference tens"},
    {.gauge = "EPR#",              .element = one(5),               .name = "reference units"},
    {.gauge = "EPR#",              .element = one(6),               .name = "pressure ratio needle"},
    {.gauge = "EPR#",              .element = one(7),               .name = "reference marker"},
    {.gauge = "OLD_EPR#",          .element = one(3),               .name = "reference hundreds"},
    {.gauge = "OLD_EPR#",          .element = one(4),               .name = "reference tens"},
    {.gauge = "OLD_EPR#",          .element = one(5),               .name = "reference units"},
    {.gauge = "OLD_EPR#",          .element = one(6),               .name = "pressure ratio needle"},
    {.gauge = "OLD_EPR#",          .element = one(7),               .name = "reference marker"},
    {.gauge = "EGT#",              .element = one(3),               .name = "EGT needle"},
    {.gauge = "FFFU#",             .element = one(3),               .name = "fuel used ten thousands"},
    {.gauge = "FFFU#",             .element = one(4),               .name = "fuel used thousands"},
    {.gauge = "FFFU#",             .element = one(5),               .name = "fuel used hundreds"},
    {.gauge = "FFFU#",             .element = one(6),               .name = "fuel used tens"},
    {.gauge = "FFFU#",             .element = one(7),               .name = "fuel used units"},
    {.gauge = "FFFU#",             .element = one(8),               .name = "fuel flow needle"},
    {.gauge = "FU_RESET",          .element = one(2),               .name = "fuel used reset button"},
    {.gauge = "TOTAL_FUEL",        .element = one(2),               .name = "hundred thousands"},
    {.gauge = "TOTAL_FUEL",        .element = one(3),               .name = "ten thousands"},
    {.gauge = "TOTAL_FUEL",        .element = one(4),               .name = "thousands"},
    {.gauge = "TOTAL_FUEL",        .element = one(5),               .name = "hundreds"},
    {.gauge = "LOWOILPRESS4",      .element = engines(2, 3, 4, 5),  .name = "oil pressure light #"},
};
// clang-format on

}  // namespace

// The spans only point at the constexpr arrays above, which live as long as the program, so the
// result can be returned and copied freely without copying a row. The arrays sit in an unnamed
// namespace, which is what lets the area files all use the names kVariables, kEvents and kElements
// without clashing at link time. The designated initializers have to follow the order of the
// fields in AreaNames. A row added to a table needs no change here, since the span takes its
// length from the array. The area text is copied into each Named that build makes from the
// variables and events.
AreaNames engine_names() { return {.area = "engines", .variables = kVariables, .events = kEvents, .elements = kElements}; }

}  // namespace vorlan::names
