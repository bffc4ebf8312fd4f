// The simulator variables that gauges of several areas read: time, the
// battery master, air data, attitude, heading and navigation, flaps, gear
// and each engine's running flag, throttle and spool speeds.
#include "host/names/names.h"

namespace vorlan::names {
namespace {

// clang-format off
constexpr VariableRow kVariables[] = {
    {.name = "tick_count",            .id = one(0x1),                                                                .unit = "ticks, 18 a second"},
    {.name = "clock_seconds",         .id = one(0x5),                                                                .unit = "seconds of the simulator's clock"},
    {.name = "clock_hour",            .id = one(0x6),                                                                .unit = "hour of the day, 0 to 24"},
    {.name = "clock_minutes",         .id = one(0x7),                                                                .unit = "minutes"},
    {.name = "panel_light",           .id = one(0xA),                                                                .unit = "0.0 off; the lettering lit at exactly 1.0"},
    {.name = "on_ground",             .id = one(0x3C),                                                               .unit = "exactly 1.0 on the ground"},
    {.name = "battery_master",        .id = one(0x16C),                                                              .unit = "on at exactly 1.0"},
    {.name = "indicated_airspeed",    .id = one(0x3D),                           .measure = Measure::knots,          .unit = "knots"},
    {.name = "max_allowable_speed",   .id = one(0x3F),                           .measure = Measure::knots_x128,     .unit = "knots x 128"},
    {.name = "mach_number",           .id = one(0x40),                           .measure = Measure::mach_units,     .unit = "Mach x 20469.6875"},
    {.name = "vertical_speed",        .id = one(0x41),                           .measure = Measure::vertical_units, .unit = "metres per second x 256 (/ 1.30048: feet per minute)"},
    {.name = "altitude",              .id = one(0x4A),                           .measure = Measure::feet,           .unit = "feet"},
    {.name = "pitch",                 .id = one(0x4D),                           .measure = Measure::degrees,        .unit = "degrees"},
    {.name = "bank",                  .id = one(0x4F),                           .measure = Measure::degrees,        .unit = "degrees"},
    {.name = "heading",               .id = one(0x51),                           .measure = Measure::degrees,        .unit = "degrees"},
    {.name = "heading_bug",           .id = one(0x6B),                           .measure = Measure::degrees,        .unit = "degrees, the selected heading"},
    {.name = "autopilot_master",      .id = one(0x67),                                                               .unit = "on at exactly 1.0"},
    {.name = "gyro_warning",          .id = one(0x114),                                                              .unit = "the warning flags show at exactly 1.0 (ATT above 0)"},
    {.name = "total_air_temperature", .id = one(0x15E),                          .measure = Measure::celsius_256,    .unit = "units of 256 degrees C"},
    {.name = "course_deviation",      .id = one(0x28),                                                               .unit = "lateral deviation from the selected course, the simulator's units"},
    {.name = "glideslope_deviation",  .id = one(0x29),                                                               .unit = "the simulator's units, negative below the glide path"},
    {.name = "nav1_course",           .id = one(0x2D),                           .measure = Measure::degrees,        .unit = "degrees"},
    {.name = "dme1_distance",         .id = one(0x1F),                           .measure = Measure::nautical_miles, .unit = "nautical miles"},
    {.name = "dme2_distance",         .id = one(0x23),                           .measure = Measure::nautical_miles, .unit = "nautical miles"},
    {.name = "speed_brake_position",  .id = one(0x145),                                                              .unit = "0 retracted .. 16383 fully extended"},
    {.name = "flap_handle",           .id = one(0x148),                                                              .unit = "0 UP .. 16383 DN"},
    {.name = "flap_position",         .id = one(0x149),                                                              .unit = "0 .. 16383; the detents 10, 15, 25, 35 at 3275, 6551, 9827, 13103"},
    {.name = "nose_gear_position",    .id = one(0x14C),                                                              .unit = "0 up .. 16383 down and locked"},
    {.name = "left_gear_position",    .id = one(0x14D),                                                              .unit = "0 up .. 16383 down and locked"},
    {.name = "right_gear_position",   .id = one(0x14E),                                                              .unit = "0 up .. 16383 down and locked"},
    {.name = "engine#_running",       .id = engines(0x83, 0xA6, 0xC9, 0xEC),                                         .unit = "1.0 running, 0.0 not"},
    {.name = "engine#_throttle",      .id = engines(0x80, 0xA3, 0xC6, 0xE9),     .measure = Measure::lever,          .unit = "lever: 0 idle .. 16383 full forward, negative in reverse"},
    {.name = "engine#_n1",            .id = engines(0x270, 0x283, 0x296, 0x2A9), .measure = Measure::percent,        .unit = "percent"},
    {.name = "engine#_n2",            .id = engines(0x271, 0x284, 0x297, 0x2AA), .measure = Measure::percent,        .unit = "percent"},
};
// clang-format on

}  // namespace

AreaNames simulator_names() { return {.area = "simulator", .variables = kVariables, .events = {}, .elements = {}}; }

}  // namespace vorlan::names
