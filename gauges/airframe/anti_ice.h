// The engine anti-ice switches and their valve lamps, written once. Each
// engine switch serves two engines; switched with power, it sets both
// engines' valves travelling, and each valve's lamp (NO 1 ... NO 4 ANTI-ICE
// VALVE) stays lit for that valve's travel time. The switches tell the
// simulator nothing.
#pragma once

#include "frame/lamp.h"
#include "frame/switch.h"
#include "gauges/airframe/airframe.h"
#include "gauges/power/power.h"

// How long each engine's valve travels, in ticks, engine 1 first.
inline constexpr int32_t ANTI_ICE_VALVE_TRAVEL_TICKS[4] = {29, 31, 26, 35};

// ---------------------------------------------------------------- the switches

// ENGICE_INBD and ENGICE_OUTBD: the lever art, centred or down.
struct EngineAntiIceSwitch {
    int32_t* position;
    int      engines[2];  // the engines whose valves it works, 1 to 4
};

// Both valves' end ticks come from one reading of the tick counter; a switch
// moved again while its valves travel starts them afresh. Without power the
// lever moves and clicks and no valve travels.
template <const EngineAntiIceSwitch& S>
int32_t VORLAN_CALL engine_anti_ice_toggle(MousePoint*, uint32_t) {
    *S.position = *S.position == LEVER_CENTRED ? LEVER_DOWN : LEVER_CENTRED;
    play_sound(click_slot, PLAY_ONCE);
    if (power_available == 1) {
        const double tick = read_value(sim_tick);
        for (int engine : S.engines) {
            anti_ice_valve_in_transit[engine - 1] = 1;
            anti_ice_valve_end_tick[engine - 1]   = trunc_i32(tick + ANTI_ICE_VALVE_TRAVEL_TICKS[engine - 1]);
        }
    }
    return 0;
}

inline void VORLAN_CALL engine_anti_ice_service(GaugeHeader*, uint32_t service_id, uint32_t) {
    SoundSlot* const slots[] = {&click_slot};
    connect_sounds(service_id, slots);
}

template <const EngineAntiIceSwitch& S>
inline constexpr SwitchGauge engine_anti_ice_switch = {
    .art      = LEVER_ART,
    .position = S.position,
    .help_id  = 0xAB86,
    .clicks   = toggles(engine_anti_ice_toggle<S>),
    .service  = engine_anti_ice_service,
};

template <GaugeHeader& G, const EngineAntiIceSwitch& S>
constexpr GaugeHeader engine_anti_ice_gauge(const char* name) {
    return switch_gauge<G, engine_anti_ice_switch<S>>(name);
}

// ---------------------------------------------------------------- the valve lamps

// ENG1ICE_VALVE to ENG4ICE_VALVE: a lamp per engine that ends its own valve's
// travel at the first update whose tick is past the end tick. Once started,
// the travel runs out with or without power. No mouse list.
template <int Engine>
void VORLAN_CALL valve_lamp_service(GaugeHeader*, uint32_t service_id, uint32_t) {
    if (service_id != SVC_UPDATE) return;
    read_sim_var(sim_tick);
    int32_t& in_transit = anti_ice_valve_in_transit[Engine - 1];
    if (in_transit == 1 && anti_ice_valve_end_tick[Engine - 1] < sim_tick.value) in_transit = 0;
}

template <int Engine>
inline constexpr Lamp valve_lamp = {
    .background = 17232,
    .light      = 17296 + (Engine - 1),  // lettered NO 1 ... NO 4 ANTI-ICE VALVE
    .lit        = lit_while<&anti_ice_valve_in_transit[Engine - 1]>,
    .mouse      = NO_MOUSE_LIST,
    .service    = valve_lamp_service<Engine>,
};

template <GaugeHeader& G, int Engine>
constexpr GaugeHeader valve_lamp_gauge(const char* name) {
    return lamp_gauge<G, valve_lamp<Engine>>(name);
}
