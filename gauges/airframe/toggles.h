// TOGGLE2 to TOGGLE6, the five spare spring-return switches, written once. A
// click pushes the lever up; a little more than 4 ticks later it springs
// back to centre and only then sends its key event. A second click while it
// is pushed returns it by hand, silently. No sound, no power needed.
#pragma once

#include "frame/switch.h"

// TOGGLE2's, TOGGLE2 first: each switch's position (LEVER_CENTRED at rest,
// LEVER_UP pushed), and the tick after which a pushed switch springs back
// (0 after a return by hand).
extern int32_t toggle_position[5];
extern int32_t toggle_release_tick[5];

inline constexpr uint32_t TOGGLE_EVENTS[5] = {0x10173, 0x10174, 0x10175, 0x10176, 0x10177};

// A pushed switch returns this many ticks after the push, and then some.
inline constexpr double TOGGLE_HOLD_TICKS = 4.0;

template <int Toggle>  // 2 to 6
int32_t VORLAN_CALL toggle_click(MousePoint*, uint32_t) {
    int32_t& position = toggle_position[Toggle - 2];
    if (position == LEVER_CENTRED) {
        position                        = LEVER_UP;
        toggle_release_tick[Toggle - 2] = trunc_i32(read_value(sim_tick) + TOGGLE_HOLD_TICKS);
    } else {
        position                        = LEVER_CENTRED;
        toggle_release_tick[Toggle - 2] = 0;
    }
    return 0;
}

// The spring-back, at the first update whose tick is past the release tick.
template <int Toggle>
void VORLAN_CALL toggle_service(GaugeHeader*, uint32_t service_id, uint32_t) {
    if (service_id != SVC_UPDATE) return;
    read_sim_var(sim_tick);
    int32_t& position = toggle_position[Toggle - 2];
    if (position == LEVER_UP && toggle_release_tick[Toggle - 2] < sim_tick.value) {
        position = LEVER_CENTRED;
        send_key_event(TOGGLE_EVENTS[Toggle - 2]);
    }
}

template <int Toggle>
inline constexpr SwitchGauge toggle_switch = {
    .art      = LEVER_ART,
    .position = &toggle_position[Toggle - 2],
    .help_id  = 0xAB86,
    .clicks   = toggles(toggle_click<Toggle>),
    .service  = toggle_service<Toggle>,
};

template <GaugeHeader& G, int Toggle>
constexpr GaugeHeader toggle_gauge(const char* name) {
    return switch_gauge<G, toggle_switch<Toggle>>(name);
}
