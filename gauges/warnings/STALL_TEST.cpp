// STALL_TEST: the stick-shaker test switch, spring-loaded. Pushed to test
// (lever down) it shakes the stick once, with power, and springs back to
// normal (lever centred) by itself 18 ticks later; a click while it is in
// test puts it back at once, silently.
//
// Reads:  afresh: sim_tick (every update, each push); power_available
//         (CLOCK's)
// Sounds: the stick shaker, once a push, with power
// Writes: stall_test_position (its icon's image), stall_test_end_tick
#include "frame/switch.h"
#include "gauges/warnings/warnings.h"

extern int32_t stall_test_position;
extern int32_t stall_test_end_tick;

namespace {

int32_t VORLAN_CALL stall_test_click(MousePoint*, uint32_t);
void VORLAN_CALL    stall_test_service(GaugeHeader*, uint32_t service_id, uint32_t);

constexpr SwitchGauge lever = {
    .art      = LEVER_ART,
    .position = &stall_test_position,
    .help_id  = 0xAB86,
    .clicks   = toggles(stall_test_click),
    .service  = stall_test_service,
};

enum : int32_t {
    STALL_TEST_NORMAL = LEVER_CENTRED,
    STALL_TEST_TEST   = LEVER_DOWN,
};

constexpr double SPRING_BACK_TICKS = 18.0;

SoundSlot* const stall_test_sounds[] = {&stick_shaker_slot};

// ---------------------------------------------------------------- functions

int32_t VORLAN_CALL stall_test_click(MousePoint*, uint32_t) {
    if (stall_test_position == STALL_TEST_NORMAL) {
        stall_test_position = STALL_TEST_TEST;
        stall_test_end_tick = trunc_i32(read_value(sim_tick) + SPRING_BACK_TICKS);
        if (power_available == 1) play_sound(stick_shaker_slot, PLAY_ONCE);
    } else {
        stall_test_position = STALL_TEST_NORMAL;
        stall_test_end_tick = 0;
    }
    return 0;
}

// In test from the push through the tick at the push plus 18.
void spring_back() {
    read_sim_var(sim_tick);
    if (stall_test_position == STALL_TEST_TEST && stall_test_end_tick < sim_tick.value)
        stall_test_position = STALL_TEST_NORMAL;
}

void VORLAN_CALL stall_test_service(GaugeHeader*, uint32_t service_id, uint32_t) {
    if (service_id == SVC_UPDATE) spring_back();
    connect_sounds(service_id, stall_test_sounds);
}

}  // namespace

// ---------------------------------------------------------------- state

constinit int32_t stall_test_position = LEVER_CENTRED;
constinit int32_t stall_test_end_tick = 0;

VORLAN_GAUGE(STALL_TEST, switch_gauge, lever);
