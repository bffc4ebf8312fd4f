// MECH_CALL: the button that calls the ground mechanic. Each press moves the
// ground-service sequence on: the crew brings a ground power cart, then an
// air cart, later disconnects both and gives the all-clear. The carts arrive
// on timers that the gauge's update counts in simulator ticks, and only
// while the aircraft stands on the ground.
//
// Reads:  afresh: sim_tick and sim_on_ground (every update), sim_on_ground
//         (every press), sim_tick (ordering the air cart), the engines'
//         running flags (the disconnect); as last read: sim_tick (calling
//         for ground power); power_available, battery_switch
// Sends:  0x102C1, the battery master's toggle, when the disconnect ends
//         ground power at the external-power position
// Sounds: the five crew calls and the air cart's loop; stops the inverters'
//         hum with ground power gone
// Writes: mech_call_step and its timers, ext_power_available,
//         ground_air_connected; clears ext_power_on
#include "frame/button.h"
#include "gauges/power/power.h"

extern int32_t     mech_call_step;
extern int32_t     ext_power_due_tick;
extern int32_t     air_cart_due_tick;

namespace {

// Where the sequence stands, that is what the next press does.
enum : int32_t {
    STEP_IDLE          = 0,  // next: call for ground power
    STEP_POWER_ORDERED = 1,  // next: order the air cart
    STEP_AIR_ORDERED   = 2,  // next: disconnect everything
    STEP_DISCONNECTED  = 3,  // next: the all-clear
    STEP_CLEAR_MISSED  = 4,  // next: back to the start
};

constexpr int32_t GROUND_POWER_DELAY_TICKS = 48;
constexpr int32_t AIR_CART_DELAY_TICKS     = 310;

int32_t VORLAN_CALL mech_call_press(MousePoint*, uint32_t);
void VORLAN_CALL    mech_call_service(GaugeHeader*, uint32_t service_id, uint32_t);

constexpr PushButton button = {
    .background = 17232,
    .area       = {0, 0, 36, 36},
    .help_id    = 0xAB86,
    .press      = mech_call_press,
    .service    = mech_call_service,
};

SoundSlot* const crew_sounds[] = {
    &external_elec_slot, &air_cart_slot, &cockpit_to_ground_slot, &air_off_slot, &all_clear_slot,
};

// A timer ends at the first update whose tick is past it. The air cart's
// loop is asked for again on every update while it runs.
void ground_crew_update() {
    read_sim_var(sim_tick);
    read_sim_var(sim_on_ground);
    const bool   on_ground = is_on(sim_on_ground.value);
    const double tick      = sim_tick.value;
    if (on_ground && mech_call_step == STEP_AIR_ORDERED && air_cart_due_tick < tick) {
        play_sound(air_cart_slot, PLAY_LOOP);
        ground_air_connected = 1;
    }
    const bool carts_ordered = mech_call_step == STEP_POWER_ORDERED || mech_call_step == STEP_AIR_ORDERED;
    if (on_ground && carts_ordered && ext_power_due_tick < tick) ext_power_available = 1;
}

// Both carts go. With every engine stopped and the battery switch at
// external power the battery master, fed by the cart until now, is toggled
// off without being read, the hum stops and the sequence starts over.
void disconnect_carts() {
    mech_call_step     = STEP_DISCONNECTED;
    air_cart_due_tick  = 0;
    ext_power_due_tick = 0;
    stop_sound(cockpit_to_ground_slot);
    stop_sound(air_cart_slot);
    ext_power_available = 0;
    ext_power_on        = 0;
    if (ground_air_connected == 1) {
        ground_air_connected = 0;
        play_sound(air_off_slot, PLAY_ONCE);
    }
    read_engines_running();
    if (all_engines_stopped() && battery_switch == BATTERY_SWITCH_EXTERNAL) {
        send_key_event(KEY_TOGGLE_BATTERY_MASTER);
        stop_sound(inverters_slot);
        mech_call_step = STEP_IDLE;  // no all-clear
    }
}

// The crew answers a call for the carts or the all-clear only with power
// and on the ground; the disconnect always.
int32_t VORLAN_CALL mech_call_press(MousePoint*, uint32_t) {
    read_sim_var(sim_on_ground);
    const bool crew_answers = power_available == 1 && is_on(sim_on_ground.value);
    switch (mech_call_step) {
        case STEP_IDLE:
            if (!crew_answers) break;
            play_sound(external_elec_slot, PLAY_ONCE);
            // The tick as last read, by the update.
            ext_power_due_tick = trunc_i32(sim_tick.value + GROUND_POWER_DELAY_TICKS);
            mech_call_step     = STEP_POWER_ORDERED;
            break;
        case STEP_POWER_ORDERED:
            if (!crew_answers) break;
            air_cart_due_tick = trunc_i32(read_value(sim_tick) + AIR_CART_DELAY_TICKS);
            mech_call_step    = STEP_AIR_ORDERED;
            play_sound(cockpit_to_ground_slot, PLAY_ONCE);
            break;
        case STEP_AIR_ORDERED:
            disconnect_carts();
            break;
        case STEP_DISCONNECTED:
            mech_call_step = STEP_CLEAR_MISSED;
            if (crew_answers) {
                play_sound(all_clear_slot, PLAY_ONCE);
                mech_call_step = STEP_IDLE;
            }
            break;
        case STEP_CLEAR_MISSED:
            mech_call_step = STEP_IDLE;
            break;
        default:
            break;
    }
    return 0;
}

void VORLAN_CALL mech_call_service(GaugeHeader*, uint32_t service_id, uint32_t) {
    if (service_id == SVC_UPDATE) ground_crew_update();
    connect_sounds(service_id, crew_sounds);
}

}  // namespace

constinit int32_t mech_call_step       = STEP_IDLE;
constinit int32_t ext_power_due_tick   = 0;
constinit int32_t air_cart_due_tick    = 0;
constinit int32_t ground_air_connected = 0;

VORLAN_GAUGE(MECH_CALL, push_button_gauge, button);
