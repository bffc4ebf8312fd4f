// The simulator's engines, flaps and speed brake, as far as the panel needs
// them. Per engine:
// - a motoring request turns the engine over: N2 rises at MOTORING_RATE for
//   every tick after a request, up to MOTORING_LIMIT; without requests a
//   stopped engine's N2 runs down at N2_RUNDOWN_RATE;
// - the first light-off command catches LIGHTOFF_DELAY_TICKS later (commands
//   repeated meanwhile do not put it off): the running flag goes to 1.0 and
//   N2, N1, exhaust temperature and fuel flow spool up to idle at their
//   rates. The throttle does not drive them: the engines stay at idle;
// - a shutdown command stops the engine at once (and cancels a light-off on
//   its way): fuel flow drops to 0, N2 and N1 run down, the exhaust cools;
// - the throttle-set events put the lever where they say.
// - a starter-off command takes back a motoring request not yet acted on.
// Flap events set the flap handle at once, and the flaps follow it at
// FLAP_RATE; speed-brake events arm, retract or set the handle at once
// (host/sim/key_events.cpp has the events).
// The pending light-off and the motoring request are kept in variables of the
// stand-in's own (ids from STAND_IN_VARS on) that no module reads.
#include "host/sim/engines.h"

#include <algorithm>

#include "host/sim/key_events.h"
#include "host/sim/sim.h"

namespace vorlan {
namespace {

using namespace engines;

constexpr uint32_t MOTORING_REQUESTED = STAND_IN_VARS + 0x00;  // + engine: 1.0 if requested since the last tick
constexpr uint32_t LIGHTOFF_DUE       = STAND_IN_VARS + 0x10;  // + engine: tick at which it runs, 0 if none

// Moves a variable toward target by at most rate a second, for one tick.
void approach(Sim& sim, uint32_t var, double target, double rate) {
    const double step  = rate / TICKS_PER_SECOND;
    const double value = sim.get(var);
    sim.set(var, value < target ? std::min(target, value + step) : std::max(target, value - step));
}

void step_engine(Sim& sim, int e) {
    const EngineVars& v = ENGINE_VARS[e];
    const double due = sim.get(LIGHTOFF_DUE + e);
    if (due != 0.0 && sim.get(VAR_TICK) >= due) {
        sim.set(v.running, 1.0);
        sim.set(LIGHTOFF_DUE + e, 0.0);
    }
    const bool motoring = sim.get(MOTORING_REQUESTED + e) == 1.0;
    sim.set(MOTORING_REQUESTED + e, 0.0);

    if (sim.get(v.running) == 1.0) {
        approach(sim, v.n2, IDLE_N2, N2_SPOOL_RATE);
        approach(sim, v.n1, IDLE_N1, N1_SPOOL_RATE);
        approach(sim, v.egt, egt_units(IDLE_EGT_C), EGT_RATE_C * EGT_UNITS_PER_C);
        approach(sim, v.fuel_flow, IDLE_FUEL_FLOW, FUEL_FLOW_RATE);
        return;
    }
    if (!motoring)
        approach(sim, v.n2, 0.0, N2_RUNDOWN_RATE);
    else if (sim.get(v.n2) < MOTORING_LIMIT)
        approach(sim, v.n2, MOTORING_LIMIT, MOTORING_RATE);
    approach(sim, v.n1, 0.0, N1_SPOOL_RATE);
    if (sim.get(v.egt) > egt_units(COLD_EGT_C)) approach(sim, v.egt, egt_units(COLD_EGT_C), EGT_RATE_C * EGT_UNITS_PER_C);
    sim.set(v.fuel_flow, 0.0);
}

}  // namespace

namespace engines {

void motor(Sim& sim, const KeyEventRow& row, int32_t) { sim.set(MOTORING_REQUESTED + row.index, 1.0); }

void starter_off(Sim& sim, const KeyEventRow& row, int32_t) { sim.set(MOTORING_REQUESTED + row.index, 0.0); }

void light_off(Sim& sim, const KeyEventRow& row, int32_t) {
    const int e = row.index;
    if (sim.get(ENGINE_VARS[e].running) == 1.0 || sim.get(LIGHTOFF_DUE + e) != 0.0) return;
    sim.set(LIGHTOFF_DUE + e, sim.get(VAR_TICK) + LIGHTOFF_DELAY_TICKS);
}

void shut_down(Sim& sim, const KeyEventRow& row, int32_t) {
    sim.set(ENGINE_VARS[row.index].running, 0.0);
    sim.set(LIGHTOFF_DUE + row.index, 0.0);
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

void step_flaps(Sim& sim) { approach(sim, VAR_FLAP_POSITION, sim.get(VAR_FLAP_HANDLE), FLAP_RATE); }

constexpr Model models[] = {step_engines, step_flaps};

}  // namespace

std::span<const Model> engine_models() { return models; }

}  // namespace vorlan
