// TOTAL_FUEL: TOTAL FUEL QTY in pounds, on four drums of 100 lb and up. The
// hundreds drum works out the fuel on board; each drum rolls with the last
// digit of the pounds, so 995 lb stand half-way to 1000. The three higher
// drums come first in the tree and show the pounds of the previous update.
// No mouse row, no service function.
//
// Reads:  0x131, 0x130, 0x12F (three fuel quantities, gallons) and 0x132
//         (pounds per gallon), afresh on every update of the hundreds drum
#include "frame/gauge.h"

namespace {

double VORLAN_CALL hundreds_drum(Element*);

extern int32_t total_fuel_gal;
extern int32_t total_fuel_lb;

// The strips hold no 0 again at their ends: digits on the higher drums,
// 000, 100 ... 900 on the hundreds drum; each travels 0 .. 90.
constexpr double DRUM_TRAVEL = DIGIT_STRIP_HIGHER_TRAVEL;

// ---------------------------------------------------------------- records

constexpr ImageDesc background = {.bitmap = 8448, .flags = IMAGE_KEYED};  // TOTAL FUEL QTY, LBS

constexpr DrumDesc hundred_thousands = {
    .bitmap = 8480,
    .at     = {64, 115},
    .roll   = drum_of_count<&total_fuel_lb, drum_ten_thousands_of>,
    .travel = DRUM_TRAVEL,
    .flags  = IMAGE_INSTRUMENT,
};
constexpr DrumDesc ten_thousands = {
    .bitmap = 8480,
    .at     = {89, 115},
    .roll   = drum_of_count<&total_fuel_lb, drum_thousands_of>,
    .travel = DRUM_TRAVEL,
    .flags  = IMAGE_INSTRUMENT,
};
constexpr DrumDesc thousands = {
    .bitmap = 8480,
    .at     = {113, 115},
    .roll   = drum_of_count<&total_fuel_lb, drum_hundreds_of>,
    .travel = DRUM_TRAVEL,
    .flags  = IMAGE_INSTRUMENT,
};
constexpr DrumDesc hundreds = {
    .bitmap = 8464,  // 000, 100 ... 900
    .at     = {138, 115},
    .roll   = hundreds_drum,
    .travel = DRUM_TRAVEL,
    .flags  = IMAGE_INSTRUMENT,
};

// Each element drawn on top of the one before.
using Elements = chain<background, hundred_thousands, ten_thousands, thousands, hundreds>;

constexpr GaugeDesc gauge = {.mouse = no_clickable_row(0)};

SimVar quantity_c      = {.id = 0x131};  // gallons
SimVar quantity_b      = {.id = 0x130};
SimVar quantity_a      = {.id = 0x12F};
SimVar pounds_a_gallon = {.id = 0x132};

// ---------------------------------------------------------------- functions

// The three quantities summed and taken whole, then weighed and taken whole;
// never below 0.
double VORLAN_CALL hundreds_drum(Element*) {
    read_sim_var(quantity_c);
    read_sim_var(quantity_b);
    read_sim_var(quantity_a);
    read_sim_var(pounds_a_gallon);
    total_fuel_gal = trunc_i32(quantity_a.value + quantity_b.value + quantity_c.value);
    total_fuel_lb  = trunc_i32(total_fuel_gal * pounds_a_gallon.value);
    if (total_fuel_lb < 0) total_fuel_lb = 0;
    return drum_tens_of(total_fuel_lb);
}

// ---------------------------------------------------------------- state

constinit int32_t total_fuel_gal = 0;  // fuel on board, whole gallons
constinit int32_t total_fuel_lb  = 0;  // fuel on board, whole pounds

}  // namespace

VORLAN_GAUGE(TOTAL_FUEL, gauge_records, Elements, gauge);
