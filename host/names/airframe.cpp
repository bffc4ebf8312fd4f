// The airframe panels: probe heat and anti-ice, hydraulics, gear, antiskid
// and the spare toggles. The gear positions are the simulator's
// (simulator.cpp).
#include "host/names/names.h"

namespace vorlan::names {
namespace {

// clang-format off
constexpr VariableRow kVariables[] = {
    {.name = "pitot_heat",  .id = one(0xD),   .unit = "0.0 off, above 0.0 on"},
    {.name = "gear_handle", .id = one(0x14B), .unit = "0 up, 16383 down (the handle's image)"},
};

// Pitot heat has an id for each state, while the gear has one id for both directions, so that
// event alone does not tell which way the handle went. The release ids rise by one with the
// toggle's number, from 0x10173 for TOGGLE2: TOGGLE4 is two further on, at 0x10175.
constexpr EventRow kEvents[] = {
    {.name = "pitot_heat_on",    .id = one(0x10218), .value = "0"},
    {.name = "pitot_heat_off",   .id = one(0x10219), .value = "0"},
    {.name = "gear_up_down",     .id = one(0x10022), .value = "0"},
    {.name = "toggle2_released", .id = one(0x10173), .value = "0, as TOGGLE2 springs back"},
    {.name = "toggle3_released", .id = one(0x10174), .value = "0, as TOGGLE3 springs back"},
    {.name = "toggle4_released", .id = one(0x10175), .value = "0, as TOGGLE4 springs back"},
    {.name = "toggle5_released", .id = one(0x10176), .value = "0, as TOGGLE5 springs back"},
    {.name = "toggle6_released", .id = one(0x10177), .value = "0, as TOGGLE6 springs back"},
};

// A row is identified by gauge and element together: element 2 recurs in many gauges, and "spare
// switch" names five different rows. GEAR_HANDLE is the one gauge here with several elements, 2 to
// 6, and its three greens run right, nose, left, so swapping two ids would label the wrong wheel.
// The '#' of ENG#ICE_VALVE stands in both the gauge and the name of its row; change the two
// together.
constexpr ElementRow kElements[] = {
    {.gauge = "PITOT",           .element = one(2), .name = "pitot heat selector"},
    {.gauge = "PITOT_AMPS",      .element = one(2), .name = "pitot amps"},
    {.gauge = "HEATER_INOP",     .element = one(2), .name = "heater inop light"},
    {.gauge = "WINDSHIELD_HEAT", .element = one(2), .name = "windshield heat switch"},
    {.gauge = "ENGICE_INBD",     .element = one(2), .name = "inboard engine anti-ice switch"},
    {.gauge = "ENGICE_OUTBD",    .element = one(2), .name = "outboard engine anti-ice switch"},
    {.gauge = "SCOOPS_ICE",      .element = one(2), .name = "scoops anti-ice switch"},
    {.gauge = "ENG#ICE_VALVE",   .element = one(2), .name = "anti-ice valve light #"},
    {.gauge = "AIRBRAKE_PRESS",  .element = one(3), .name = "air brake pressure"},
    {.gauge = "HYDBRAKE_PRESS",  .element = one(3), .name = "hydraulic brake pressure"},
    {.gauge = "HYDSYS_PRESS",    .element = one(3), .name = "hydraulic system pressure"},
    {.gauge = "HYDSPLR_PRESS",   .element = one(3), .name = "spoiler hydraulic pressure"},
    {.gauge = "GEAR_HANDLE",     .element = one(2), .name = "gear unsafe light"},
    {.gauge = "GEAR_HANDLE",     .element = one(3), .name = "right gear green"},
    {.gauge = "GEAR_HANDLE",     .element = one(4), .name = "nose gear green"},
    {.gauge = "GEAR_HANDLE",     .element = one(5), .name = "left gear green"},
    {.gauge = "GEAR_HANDLE",     .element = one(6), .name = "gear handle"},
    {.gauge = "ANTISKID_SW",     .element = one(2), .name = "antiskid switch"},
    {.gauge = "ANTISKID_INOP",   .element = one(2), .name = "antiskid inop light"},
    {.gauge = "TOGGLE2",         .element = one(2), .name = "spare switch"},
    {.gauge = "TOGGLE3",         .element = one(2), .name = "spare switch"},
    {.gauge = "TOGGLE4",         .element = one(2), .name = "spare switch"},
    {.gauge = "TOGGLE5",         .element = one(2), .name = "spare switch"},
    {.gauge = "TOGGLE6",         .element = one(2), .name = "spare switch"},
};
// clang-format on

}  // namespace

// The tables have static storage, so anything that refers to them stays valid for the whole run.
// Their names are local to this file through the unnamed namespace, which lets other areas use the
// same ones. Designated initializers must keep the order in which the fields are declared.
AreaNames airframe_names() {
    return {.area = "airframe", .variables = kVariables, .events = kEvents, .elements = kElements};
}

}  // namespace vorlan::names
