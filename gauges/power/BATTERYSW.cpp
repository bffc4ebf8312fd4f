// BATTERYSW: the battery switch, a big lever at external power (up), off
// (centred) or battery (down). It switches the simulator's battery master
// and the two electrical switches that follow it, starts the inverters' hum,
// and at external power takes the ground crew's power cart.
//
// Reads:  afresh: sim_battery_master on every move (and on CLOCK's SVC_INIT,
//         the start position below), sim_electrics_switch_b and _c when
//         switching, the engines' running flags moving down; as last read:
//         the running flags moving up to off; ext_power_available
// Sends:  0x102C1, 0x102C2, 0x102F5, toggling the master and its followers
// Sounds: the big-switch click; the inverters' hum, looping
// Writes: battery_switch, ext_power_on
#include "frame/switch.h"
#include "gauges/power/power.h"

namespace {

// The two switches that follow the battery master: 0x16B and 0x2E4.
constexpr uint32_t KEY_TOGGLE_SWITCH_B = 0x102C2;
constexpr uint32_t KEY_TOGGLE_SWITCH_C = 0x102F5;

int32_t VORLAN_CALL switch_up(MousePoint*, uint32_t);
int32_t VORLAN_CALL switch_down(MousePoint*, uint32_t);
void VORLAN_CALL    battery_service(GaugeHeader*, uint32_t service_id, uint32_t);

constexpr SwitchGauge lever = {
    .art      = BIG_LEVER_ART,
    .position = &battery_switch,
    .help_id  = 0,
    .clicks   = steps(switch_up, switch_down),
    .service  = battery_service,
};

// The simulator's switches are toggles: each is sent only after reading that
// its variable is on the wrong side. The battery master goes first; the
// caller has read it.
void electrics_off() {
    send_key_event(KEY_TOGGLE_BATTERY_MASTER);
    if (read_value(sim_electrics_switch_b) > 0.0) send_key_event(KEY_TOGGLE_SWITCH_B);
    if (read_value(sim_electrics_switch_c) > 0.0) send_key_event(KEY_TOGGLE_SWITCH_C);
}

// The battery master on, the hum, then the two followers.
void electrics_on() {
    send_key_event(KEY_TOGGLE_BATTERY_MASTER);
    play_sound(inverters_slot, PLAY_LOOP);
    if (read_value(sim_electrics_switch_b) < 1.0) send_key_event(KEY_TOGGLE_SWITCH_B);
    if (read_value(sim_electrics_switch_c) < 1.0) send_key_event(KEY_TOGGLE_SWITCH_C);
}

// At off the electrics go off only while every engine is stopped, judged by
// the engine values as last read.
void switch_to_off() {
    read_sim_var(sim_battery_master);
    if (all_engines_stopped() && sim_battery_master.value > 0.0) electrics_off();
}

int32_t VORLAN_CALL switch_up(MousePoint*, uint32_t) {
    if (battery_switch == BATTERY_SWITCH_EXTERNAL) return 0;
    battery_switch -= 1;
    if (battery_switch == BATTERY_SWITCH_OFF) {
        play_sound(bigswitch_click_slot, PLAY_ONCE);
        // The engines as the master update last read them.
        switch_to_off();
    } else if (battery_switch == BATTERY_SWITCH_EXTERNAL) {
        play_sound(bigswitch_click_slot, PLAY_ONCE);
        // Without ground power the lever moves and clicks, and nothing is switched.
        if (read_value(sim_battery_master) < 1.0 && ext_power_available == 1) {
            ext_power_on = 1;
            electrics_on();
        }
    }
    return 0;
}

int32_t VORLAN_CALL switch_down(MousePoint*, uint32_t) {
    battery_switch += 1;
    if (battery_switch == BATTERY_SWITCH_OFF) {
        ext_power_on = 0;
        play_sound(bigswitch_click_slot, PLAY_ONCE);
        read_engines_running();
        switch_to_off();
    } else if (battery_switch == BATTERY_SWITCH_BATTERY) {
        play_sound(bigswitch_click_slot, PLAY_ONCE);
        read_engines_running();
        if (read_value(sim_battery_master) < 1.0) electrics_on();
    }
    // At the bottom stop a click does nothing else.
    if (battery_switch > BATTERY_SWITCH_BATTERY) battery_switch = BATTERY_SWITCH_BATTERY;
    return 0;
}

void VORLAN_CALL battery_service(GaugeHeader*, uint32_t service_id, uint32_t) {
    SoundSlot* const slots[] = {&bigswitch_click_slot};
    connect_sounds(service_id, slots);
}

}  // namespace

// The lever follows the battery master: centred with it off; with it on, at
// external power if that is what feeds it, else at battery. Any other value
// of the master leaves the lever where it is.
void battery_switch_start_position() {
    const double master = read_value(sim_battery_master);
    if (master == 0.0) battery_switch = BATTERY_SWITCH_OFF;
    if (is_on(master) && ext_power_on == 0) {
        battery_switch = BATTERY_SWITCH_BATTERY;
        play_sound(inverters_slot, PLAY_LOOP);
    }
    if (is_on(master) && ext_power_on == 1) {
        battery_switch = BATTERY_SWITCH_EXTERNAL;
        play_sound(inverters_slot, PLAY_LOOP);
    }
}

constinit int32_t battery_switch      = BATTERY_SWITCH_OFF;
constinit int32_t ext_power_on        = 0;
constinit int32_t ext_power_available = 0;

VORLAN_GAUGE(BATTERYSW, switch_gauge, lever);
