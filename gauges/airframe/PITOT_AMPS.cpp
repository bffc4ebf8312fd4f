// PITOT_AMPS: the probe-heat ammeter, 0 to 30 A. It reads 18 A while the
// simulator's pitot heat is on and there is power, and 0 while the heater
// switches. Its service function acts on no id.
//
// Reads:  sim_pitot_heat afresh on every update of the needle;
//         pitot_switching (PITOT's), power_available (CLOCK's)
#include "frame/gauge.h"
#include "gauges/airframe/airframe.h"
#include "gauges/power/power.h"

namespace {

constexpr double HEATER_AMPS = 18.0;

double VORLAN_CALL heater_amps(Element*);

// ---------------------------------------------------------------- records

// clang-format off
constexpr NonlinearityPoint amps_rows[] = {
    {.x = 14, .y = 32, .value =  0},
    {.x = 31, .y = 20, .value = 10},
    {.x = 57, .y = 18, .value = 20},
    {.x = 82, .y = 31, .value = 30},
};
// clang-format on

constexpr ImageDesc dial = {.bitmap = 17264, .flags = IMAGE_BACKLIT_FACE};  // PITOT AMPS, 0 to 3

constexpr NeedleDesc needle = {
    .bitmap = 17280,
    .at     = {48, 48},
    .pivot  = {10, 4},
    .update = heater_amps,
    .table  = amps_rows,
    .flags  = IMAGE_INSTRUMENT,
};

using Elements = chain<dial, needle>;

constexpr GaugeDesc gauge = {.mouse = NO_MOUSE_LIST, .service = ignore_service};

// ---------------------------------------------------------------- functions

// The selector's position does not enter: any heat the simulator reports
// draws the same current.
double VORLAN_CALL heater_amps(Element*) {
    const bool heating = read_value(sim_pitot_heat) > 0.0 && pitot_switching == 0 && power_available == 1;
    return heating ? HEATER_AMPS : 0.0;
}

}  // namespace

VORLAN_GAUGE(PITOT_AMPS, gauge_records, Elements, gauge);
