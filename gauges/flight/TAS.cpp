// TAS: the true-airspeed counter, three drums, with a striped flag over it
// below 89 knots. The gauge works out the true airspeed itself from the
// Mach number and the outside air temperature.
//
// Reads:  afresh, on every update of the units drum: 0x155, outside air
//         temperature, degrees C; 0x40, Mach x 20469.6875
// Writes: tas_knots, tas_mach, tas_temperature_k
#include <cmath>

#include "frame/gauge.h"

extern double tas_knots;
extern double tas_mach;
extern double tas_temperature_k;

namespace {

double VORLAN_CALL units_drum(Element*);
double VORLAN_CALL striped_flag(Element*);

// 0x40 counts 20469.6875 to Mach 1 here.
constexpr double MACH_UNITS = 20469.6875;
// Knots of true airspeed at Mach 1, per square root of a kelvin.
constexpr double KNOTS_PER_ROOT_KELVIN = 39.0;
constexpr double ZERO_CELSIUS_K        = 273.0;
// Below this true airspeed the counter is flagged.
constexpr double FLAGGED_BELOW_KNOTS = 89.0;

// ---------------------------------------------------------------- records

constexpr ImageDesc face    = {.bitmap = 13312, .flags = IMAGE_KEYED};
constexpr ImageDesc overlay = {.bitmap = 13328, .flags = IMAGE_INSTRUMENT};

// Bitmap 13344 is a strip of the digits 0 to 9 and 0 again. The hundreds and
// tens drums come before the units drum, which works the airspeed out: they
// show what it stored on its previous update.
constexpr DrumDesc hundreds = {
    .bitmap = 13344,
    .at     = {92, 110},
    .roll   = drum_of<&tas_knots, drum_hundreds>,
    .travel = HIGHER_DRUM_TRAVEL,
    .flags  = IMAGE_INSTRUMENT,
};
constexpr DrumDesc tens = {
    .bitmap = 13344,
    .at     = {117, 110},
    .roll   = drum_of<&tas_knots, drum_tens>,
    .travel = HIGHER_DRUM_TRAVEL,
    .flags  = IMAGE_INSTRUMENT,
};
constexpr DrumDesc units = {
    .bitmap = 13344,
    .at     = {141, 110},
    .roll   = units_drum,
    .travel = UNITS_DRUM_TRAVEL,
    .flags  = IMAGE_INSTRUMENT,
};

constexpr IconDesc flag = {
    .bitmap      = 13360,
    .at          = {92, 118},
    .update      = striped_flag,
    .image_count = 1,
    .flags       = IMAGE_INSTRUMENT | IMAGE_SMOOTHED,
};

// Each element drawn on top of the one before.
using Elements = chain<face, overlay, hundreds, tens, units, flag>;

constexpr GaugeDesc gauge = {.mouse = NO_MOUSE_LIST};

constinit SimVar outside_air_temperature = {.id = 0x155};  // degrees C
constinit SimVar mach_number             = {.id = 0x40};

// ---------------------------------------------------------------- functions

// The true airspeed from the Mach number and the air's temperature. A
// negative result reaches the drum unchanged.
double VORLAN_CALL units_drum(Element*) {
    read_sim_var(outside_air_temperature);
    read_sim_var(mach_number);
    tas_mach          = mach_number.value / MACH_UNITS;
    tas_temperature_k = outside_air_temperature.value + ZERO_CELSIUS_K;
    tas_knots         = KNOTS_PER_ROOT_KELVIN * std::sqrt(tas_temperature_k) * tas_mach;
    return drum_units(tas_knots);
}

double VORLAN_CALL striped_flag(Element*) { return lamp(tas_knots < FLAGGED_BELOW_KNOTS); }

}  // namespace

// ---------------------------------------------------------------- state

constinit double tas_knots         = 0.0;
constinit double tas_mach          = 0.0;
constinit double tas_temperature_k = 0.0;

VORLAN_GAUGE(TAS, gauge_records, Elements, gauge);
