// PITOT: the probe-heat selector, a knob of six positions: 0 off, 1 to 5
// heat on, differing only in the knob's image. Only the step between 0 and 1
// reaches the simulator. A step made with power switches the heater for a
// moment: HEATER_INOP lights and the ammeter drops to 0 until it has passed.
//
// Reads:  sim_pitot_heat afresh on SVC_INIT; sim_tick afresh on a step with
//         power; power_available (CLOCK's)
// Sends:  0x10218 leaving 0 (heat on), 0x10219 reaching 0 (heat off)
// Sounds: the click
// Writes: pitot_selector, pitot_switching, pitot_switching_end_tick
#include "frame/switch.h"
#include "gauges/airframe/airframe.h"
#include "gauges/power/power.h"

namespace {

constexpr uint32_t KEY_PITOT_HEAT_ON  = 0x10218;
constexpr uint32_t KEY_PITOT_HEAT_OFF = 0x10219;

constexpr int32_t SELECTOR_OFF  = 0;
constexpr int32_t SELECTOR_LAST = 5;

// The heater switches through the tick of the step plus this many.
constexpr double SWITCHING_TICKS = 5.0;

int32_t VORLAN_CALL step_toward_off(MousePoint*, uint32_t);
int32_t VORLAN_CALL step_toward_last(MousePoint*, uint32_t);
void VORLAN_CALL    pitot_service(GaugeHeader*, uint32_t service_id, uint32_t);

// The knob's left half turns it toward off, the right half toward 5.
constexpr SwitchGauge knob = {
    .art      = {.background       = 10064,
                 .background_flags = IMAGE_KEYED,
                 .images           = 10080,  // positions 0 to 5
                 .image_count      = 6,
                 .up_area          = {0, 0, 34, 70},
                 .down_area        = {35, 0, 34, 70}},
    .position = &pitot_selector,
    .help_id  = 0,
    .clicks   = steps(step_toward_off, step_toward_last),
    .service  = pitot_service,
};

void start_switching() {
    if (power_available != 1) return;
    pitot_switching          = 1;
    pitot_switching_end_tick = trunc_i32(read_value(sim_tick) + SWITCHING_TICKS);
}

// The key event goes out before the click is heard.
int32_t VORLAN_CALL step_toward_off(MousePoint*, uint32_t) {
    if (pitot_selector == SELECTOR_OFF) return 0;
    if (pitot_selector == SELECTOR_OFF + 1) send_key_event(KEY_PITOT_HEAT_OFF);
    play_sound(click_slot, PLAY_ONCE);
    pitot_selector -= 1;
    start_switching();
    return 0;
}

int32_t VORLAN_CALL step_toward_last(MousePoint*, uint32_t) {
    if (pitot_selector == SELECTOR_LAST) return 0;
    if (pitot_selector == SELECTOR_OFF) send_key_event(KEY_PITOT_HEAT_ON);
    play_sound(click_slot, PLAY_ONCE);
    pitot_selector += 1;
    start_switching();
    return 0;
}

// On SVC_INIT the knob goes to off if the simulator's heat is off; heat
// that is on leaves the knob where it was.
void VORLAN_CALL pitot_service(GaugeHeader*, uint32_t service_id, uint32_t) {
    if (service_id == SVC_INIT && read_value(sim_pitot_heat) == 0.0) pitot_selector = SELECTOR_OFF;
    SoundSlot* const slots[] = {&click_slot};
    connect_sounds(service_id, slots);
}

}  // namespace

constinit SimVar sim_pitot_heat = {.id = 0xD};

constinit int32_t pitot_selector           = SELECTOR_OFF;
constinit int32_t pitot_switching          = 0;
constinit int32_t pitot_switching_end_tick = 0;

VORLAN_GAUGE(PITOT, switch_gauge, knob);
