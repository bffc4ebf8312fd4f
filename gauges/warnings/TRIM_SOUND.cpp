// TRIM_SOUND: the trim wheel's sound. The gauge draws one fixed image (the
// unlit BELOW G/S lamp) and takes no click; its update plays the trim sound
// while the trim moves with the autopilot master off. During even clock
// seconds it keeps the trim's place as its reference; during odd seconds
// each sample, every sixth tick, that finds the trim elsewhere (by its whole
// part) asks for the sound, with power.
//
// Reads:  afresh on every update: the autopilot master 0x67; then, with it
//         exactly 0.0, the clock's seconds 0x5 and the tick counter 0x1, and
//         the trim position 0x13E during even seconds and again (through a
//         second record) at every sixth tick; power_available (CLOCK's)
// Sounds: the trim sound; loaded on install
// Writes: trim_reference_position, trim_sampled_position
#include "gauges/warnings/warnings.h"

extern int32_t trim_reference_position;
extern int32_t trim_sampled_position;

namespace {

void VORLAN_CALL trim_service(GaugeHeader*, uint32_t service_id, uint32_t);

constexpr ImageDesc image = {.bitmap = 16768, .flags = IMAGE_KEYED};

using Elements = tree<image>;

constexpr GaugeDesc gauge = {.mouse = NO_MOUSE_LIST, .service = trim_service};

SimVar autopilot_master = {.id = 0x67};
SimVar clock_seconds    = {.id = 0x5};
SimVar tick             = {.id = 0x1};
SimVar trim_reference   = {.id = 0x13E};
SimVar trim_sample      = {.id = 0x13E};

constexpr int32_t SAMPLE_EVERY_TICKS = 6;

SoundSlot* const trim_sounds[] = {&trim_slot};

// ---------------------------------------------------------------- functions

void trim_update() {
    if (read_value(autopilot_master) != 0.0) return;
    read_sim_var(clock_seconds);
    read_sim_var(tick);
    if (even_second(clock_seconds.value)) trim_reference_position = trunc_i32(read_value(trim_reference));
    if (trunc_i32(tick.value) % SAMPLE_EVERY_TICKS == 0) {
        trim_sampled_position = trunc_i32(read_value(trim_sample));
        if (trim_sampled_position != trim_reference_position && power_available == 1)
            play_sound(trim_slot, PLAY_ONCE);
    }
}

void VORLAN_CALL trim_service(GaugeHeader*, uint32_t service_id, uint32_t) {
    if (service_id == SVC_UPDATE) trim_update();
    install_sounds(service_id, trim_sounds);
}

}  // namespace

// ---------------------------------------------------------------- state

constinit int32_t trim_reference_position = 0;
constinit int32_t trim_sampled_position   = 0;

VORLAN_GAUGE(TRIM_SOUND, gauge_records, Elements, gauge);
