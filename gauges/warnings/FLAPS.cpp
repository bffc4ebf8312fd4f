// FLAPS: the flap position indicator, and the gear warning horn: with the
// flaps beyond the 30 mark and any landing gear not down and locked, the
// horn is asked for on every update, with or without power.
//
// Reads:  the needle's own variable 0x149, flap position (0 .. 16383);
//         afresh on every update: the gear 0x14D, 0x14E, 0x14C (left, right,
//         nose; 16383 down and locked) and the flaps 0x149, in that order
// Sounds: the gear warning horn
#include "gauges/warnings/warnings.h"

namespace {

void VORLAN_CALL flaps_service(GaugeHeader*, uint32_t service_id, uint32_t);

// ---------------------------------------------------------------- records

// UP, 10, 20, 30, 40 and DOWN on the dial.
// clang-format off
constexpr NonlinearityPoint flap_rows[] = {
    {.x =  51, .y =   9, .value =     0},
    {.x =  84, .y =  19, .value =  3275},
    {.x =  93, .y =  26, .value =  6551},
    {.x = 102, .y =  56, .value =  9827},
    {.x =  93, .y =  85, .value = 13103},
    {.x =  50, .y = 102, .value = 16382},
};
// clang-format on

constexpr ImageDesc background = {.bitmap = 8816, .flags = IMAGE_KEYED};
constexpr ImageDesc dial       = {.bitmap = 8832, .flags = IMAGE_INSTRUMENT};  // FLAP POSITION

constexpr NeedleDesc needle = {
    .bitmap               = 8848,
    .at                   = {56, 56},
    .pivot                = {17, 4},
    .source               = 0x149,  // flap position
    .update               = show_own_variable<Needle>,
    .table                = flap_rows,
    .max_degrees_per_tick = 1,
    .flags                = IMAGE_INSTRUMENT,
};

// The dial and the needle both lie on the background.
using Elements = fan<background, dial, needle>;

constexpr GaugeDesc gauge = {.mouse = no_clickable_row(0xAB23), .service = flaps_service};

SimVar gear[] = {{.id = 0x14D}, {.id = 0x14E}, {.id = 0x14C}};  // left, right, nose
SimVar flaps  = {.id = 0x149};

constexpr double GEAR_DOWN_AND_LOCKED = 16383.0;
constexpr double FLAPS_PAST_30        = 9850.0;  // the 30 mark stands at 9827

SoundSlot* const flaps_sounds[] = {&gear_warning_slot};

// ---------------------------------------------------------------- functions

void gear_warning() {
    bool gear_not_down = false;
    for (SimVar& leg : gear)
        if (read_value(leg) < GEAR_DOWN_AND_LOCKED) gear_not_down = true;
    read_sim_var(flaps);
    if (gear_not_down && flaps.value > FLAPS_PAST_30) play_sound(gear_warning_slot, PLAY_ONCE);
}

void VORLAN_CALL flaps_service(GaugeHeader*, uint32_t service_id, uint32_t) {
    if (service_id == SVC_UPDATE) gear_warning();
    connect_sounds(service_id, flaps_sounds);
}

}  // namespace

VORLAN_GAUGE(FLAPS, gauge_records, Elements, gauge);
