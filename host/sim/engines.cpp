// The simulator's engines, flaps and speed brake, as far as the panel needs
// them. Per engine:
// - a motoring request turns the engine over: N2 rises at MOTORING_RATE for
//   every tick after a request, up to MOTORING_LIMIT; without requests a
//   stopped engine's N2 runs down at N2_RUNDOWN_RATE;
// - the first light-off command catches LIGHTOFF_DELAY_TICKS later (commands
//   repeated meanwhile do not put it off): the running flag goes to 1.0, the
//   fuel lever reads open, and N2, N1, exhaust temperature and fuel flow
//   climb to idle at their start rates;
// - from idle up a running engine follows its throttle, each figure
//   first-order toward what the throttle's power gives when settled
//   (settled_at): take-off power at full forward travel, idle at 0, and in
//   the reverse range up to REVERSE_POWER at full reverse;
// - the oil pressure follows N2 (oil_psi_at), running or running down;
// - a shutdown command, or the fuel lever taken from open to closed while it
//   runs, stops the engine at once (and cancels a light-off on its way): fuel
//   flow drops to 0, N2 and N1 run down, the exhaust cools; a stopped
//   engine's exhaust stands at the outside air's temperature;
// - an engine found running but not turning (N2 0, as when a person sets
//   its running flag alone) is at idle from that tick: its figures that are
//   0 take their idle values, as a simulator loads an aircraft with its
//   engines running; an exhaust temperature never given (0) is the outside
//   air's;
// - the throttle-set events put the lever where they say;
// - a starter-off command takes back a motoring request not yet acted on.
// Not modelled: altitude, airspeed and temperature (the figures are the same
// on the ground and at altitude), fuel running out, failures, the starter's
// air.
// Flap events set the flap handle at once; the flaps follow a handle that
// has moved at FLAP_RATE, and otherwise stay where they are put. Speed-brake
// events arm, retract or set the handle at once (host/sim/key_events.cpp has
// the events).
// The pending light-off, the motoring request, the fuel lever as last seen
// and the flaps' travel are kept in variables of the stand-in's own (ids from
// STAND_IN_VARS on) that no module reads.
#include "host/sim/engines.h"

#include <algorithm>
#include <cmath>

#include "host/sim/air_data.h"
#include "host/sim/key_events.h"
#include "host/sim/sim.h"

namespace vorlan {
namespace {

using namespace engines;

constexpr uint32_t MOTORING_REQUESTED = STAND_IN_VARS + 0x00;  // + engine: 1.0 if requested since the last tick
constexpr uint32_t LIGHTOFF_DUE       = STAND_IN_VARS + 0x10;  // + engine: tick at which it runs, 0 if none
constexpr uint32_t FUEL_LEVER_OPEN    = STAND_IN_VARS + 0x18;  // + engine: 1.0 if the lever was open last tick
constexpr uint32_t FLAP_HANDLE_SEEN   = STAND_IN_VARS + 0x30;  // the flap handle as last seen
constexpr uint32_t FLAPS_TRAVELLING   = STAND_IN_VARS + 0x31;  // 1.0 while the flaps go to the handle

constexpr double FUEL_LEVER_OPEN_ABOVE = 12000.0;

// Moves a variable toward target by at most rate a second, for one tick.
void approach(Sim& sim, uint32_t var, double target, double rate) {
    const double step  = rate / TICKS_PER_SECOND;
    const double value = sim.get(var);
    sim.set(var, value < target ? std::min(target, value + step) : std::max(target, value - step));
}

// Moves a variable a tick's share of the way to target, first-order with a
// time constant of seconds; within snap of it, onto it.
void follow(Sim& sim, uint32_t var, double target, double seconds, double snap) {
    const double value = sim.get(var);
    const double next  = value + (target - value) * (1.0 - std::exp(-1.0 / (seconds * TICKS_PER_SECOND)));
    sim.set(var, std::fabs(target - next) < snap ? target : next);
}

// A running engine's figure: while the engine comes up to idle after
// light-off, it climbs at its start rate (toward the target, which is idle
// or above); from idle on it follows the target.
void spool(Sim& sim, bool starting, uint32_t var, double target, double start_rate, double seconds, double span) {
    if (starting)
        approach(sim, var, target, start_rate);
    else
        follow(sim, var, target, seconds, span * 1e-3);
}

void stop(Sim& sim, int e) {
    sim.set(ENGINE_VARS[e].running, 0.0);
    sim.set(LIGHTOFF_DUE + e, 0.0);
}

void step_engine(Sim& sim, int e) {
    const EngineVars& v = ENGINE_VARS[e];
    const double due = sim.get(LIGHTOFF_DUE + e);
    if (due != 0.0 && sim.clock() >= due) {
        sim.set(v.running, 1.0);
        sim.set(LIGHTOFF_DUE + e, 0.0);
    }
    const bool motoring = sim.get(MOTORING_REQUESTED + e) == 1.0;
    sim.set(MOTORING_REQUESTED + e, 0.0);
    const bool lever_open = sim.get(v.fuel_lever) > FUEL_LEVER_OPEN_ABOVE;
    if (sim.get(v.running) == 1.0 && !lever_open && sim.get(FUEL_LEVER_OPEN + e) == 1.0) stop(sim, e);
    sim.set(FUEL_LEVER_OPEN + e, lever_open ? 1.0 : 0.0);

    if (sim.get(v.running) == 1.0) {
        if (sim.get(v.n2) == 0.0) {
            sim.set(v.n2, IDLE.n2);
            if (sim.get(v.n1) == 0.0) sim.set(v.n1, IDLE.n1);
            if (sim.get(v.egt) == 0.0) sim.set(v.egt, egt_units(IDLE.egt_c));
            if (sim.get(v.fuel_flow) == 0.0) sim.set(v.fuel_flow, IDLE.fuel_flow);
        }
        if (sim.get(v.egt) == 0.0) sim.set(v.egt, egt_units(air_data::outside_air_c(sim)));  // never given
        const Figures settled  = settled_at(power_for(sim.get(v.throttle)));
        const bool    starting = sim.get(v.n2) < IDLE.n2;
        spool(sim, starting, v.n2, settled.n2, N2_SPOOL_RATE, N2_SECONDS, TAKEOFF.n2 - IDLE.n2);
        spool(sim, starting, v.n1, settled.n1, N1_SPOOL_RATE, N1_SECONDS, TAKEOFF.n1 - IDLE.n1);
        spool(sim, starting, v.egt, egt_units(settled.egt_c), EGT_RATE_C * EGT_UNITS_PER_C, EGT_SECONDS,
              (TAKEOFF.egt_c - IDLE.egt_c) * EGT_UNITS_PER_C);
        spool(sim, starting, v.fuel_flow, settled.fuel_flow, FUEL_FLOW_RATE, FUEL_FLOW_SECONDS,
              TAKEOFF.fuel_flow - IDLE.fuel_flow);
    } else {
        if (!motoring)
            approach(sim, v.n2, 0.0, N2_RUNDOWN_RATE);
        else if (sim.get(v.n2) < MOTORING_LIMIT)
            approach(sim, v.n2, MOTORING_LIMIT, MOTORING_RATE);
        approach(sim, v.n1, 0.0, N1_SPOOL_RATE);
        if (sim.get(v.egt) == 0.0)  // at rest, never given: as warm as the air
            sim.set(v.egt, egt_units(air_data::outside_air_c(sim)));
        else
            approach(sim, v.egt, egt_units(air_data::outside_air_c(sim)), EGT_RATE_C * EGT_UNITS_PER_C);
        sim.set(v.fuel_flow, 0.0);
    }
    sim.set(v.oil_pressure, oil_psi_at(sim.get(v.n2)) * OIL_UNITS_PER_PSI);
}

}  // namespace

namespace engines {

double power_for(double throttle) {
    if (throttle >= 0.0) return std::min(1.0, throttle / FULL_TRAVEL);
    return REVERSE_POWER * std::min(1.0, throttle / REVERSE_TRAVEL);
}

Figures settled_at(double power) {
    const auto between = [power](double idle, double takeoff, double shape) {
        return idle + (takeoff - idle) * std::pow(std::clamp(power, 0.0, 1.0), shape);
    };
    return {.n1        = between(IDLE.n1, TAKEOFF.n1, 1.0),
            .n2        = between(IDLE.n2, TAKEOFF.n2, 0.5),
            .egt_c     = between(IDLE.egt_c, TAKEOFF.egt_c, 1.5),
            .fuel_flow = between(IDLE.fuel_flow, TAKEOFF.fuel_flow, 2.0),
            .oil_psi   = oil_psi_at(between(IDLE.n2, TAKEOFF.n2, 0.5))};
}

double oil_psi_at(double n2) {
    if (n2 <= IDLE.n2) return IDLE.oil_psi * (n2 / IDLE.n2) * (n2 / IDLE.n2);
    return IDLE.oil_psi + (TAKEOFF.oil_psi - IDLE.oil_psi) * std::min(1.0, (n2 - IDLE.n2) / (TAKEOFF.n2 - IDLE.n2));
}

void motor(Sim& sim, const KeyEventRow& row, int32_t) { sim.set(MOTORING_REQUESTED + row.index, 1.0); }

void starter_off(Sim& sim, const KeyEventRow& row, int32_t) { sim.set(MOTORING_REQUESTED + row.index, 0.0); }

void light_off(Sim& sim, const KeyEventRow& row, int32_t) {
    const int e = row.index;
    if (sim.get(ENGINE_VARS[e].running) == 1.0 || sim.get(LIGHTOFF_DUE + e) != 0.0) return;
    sim.set(LIGHTOFF_DUE + e, sim.get(VAR_TICK) + LIGHTOFF_DELAY_TICKS);
    sim.set(ENGINE_VARS[e].fuel_lever, FULL_TRAVEL);
}

void shut_down(Sim& sim, const KeyEventRow& row, int32_t) {
    stop(sim, row.index);
    sim.set(ENGINE_VARS[row.index].fuel_lever, 0.0);
}

void set_throttle(Sim& sim, const KeyEventRow& row, int32_t value) { sim.set(ENGINE_VARS[row.index].throttle, value); }

void retract_speed_brake(Sim& sim, const KeyEventRow&, int32_t) {
    sim.set(VAR_SPEED_BRAKE, 0.0);
    sim.set(VAR_SPOILERS_ARMED, 0.0);
}

}  // namespace engines

namespace {

void step_engines(Sim& sim) {
    for (int e = 0; e < 4; ++e) step_engine(sim, e);
}

void step_flaps(Sim& sim) {
    const double handle = sim.get(VAR_FLAP_HANDLE);
    if (handle != sim.get(FLAP_HANDLE_SEEN)) {
        sim.set(FLAP_HANDLE_SEEN, handle);
        sim.set(FLAPS_TRAVELLING, 1.0);
    }
    if (sim.get(FLAPS_TRAVELLING) != 1.0) return;
    approach(sim, VAR_FLAP_POSITION, handle, FLAP_RATE);
    if (sim.get(VAR_FLAP_POSITION) == handle) sim.set(FLAPS_TRAVELLING, 0.0);
}

constexpr Model models[] = {step_engines, step_flaps};

}  // namespace

std::span<const Model> engine_models() { return models; }

}  // namespace vorlan
