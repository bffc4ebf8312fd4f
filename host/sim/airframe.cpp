// The simulator's airframe, as far as the panel needs it (its key events
// are in host/sim/key_events.cpp):
// - the pitot heat is set on and off by its two commands;
// - the gear command moves the handle at once, up (0) if it was down and
//   down (16383) otherwise; each gear then travels toward the handle at its own rate, one
//   full travel in a few seconds, and turns back if the handle does. Until
//   the first command, and once every gear has arrived, the gears stay where
//   they were put;
// - the five spare switches' events (0x10173 to 0x10177) change nothing
//   here: the key-event log is where they are seen.
#include "host/sim/airframe.h"

#include <algorithm>

#include "host/sim/sim.h"

namespace vorlan {
namespace {

using namespace airframe_sim;

// 1.0 while the gears travel after a command: a variable of the stand-in's
// own, which no module reads.
constexpr uint32_t GEAR_TRAVELLING = STAND_IN_VARS + 0x20;

void move_gears(Sim& sim) {
    if (sim.get(GEAR_TRAVELLING) != 1.0) return;
    const double target  = sim.get(VAR_GEAR_HANDLE) == GEAR_DOWN_AND_LOCKED ? GEAR_DOWN_AND_LOCKED : 0.0;
    bool         arrived = true;
    for (const Gear& gear : GEARS) {
        const double step = GEAR_DOWN_AND_LOCKED / (gear.travel_seconds * TICKS_PER_SECOND);
        const double now  = sim.get(gear.position);
        const double next = now < target ? std::min(target, now + step) : std::max(target, now - step);
        sim.set(gear.position, next);
        arrived = arrived && next == target;
    }
    if (arrived) sim.set(GEAR_TRAVELLING, 0.0);
}

constexpr Model kModels[] = {move_gears};

}  // namespace

void airframe_sim::move_gear_handle(Sim& sim, const KeyEventRow&, int32_t) {
    const bool down = sim.get(VAR_GEAR_HANDLE) == GEAR_DOWN_AND_LOCKED;
    sim.set(VAR_GEAR_HANDLE, down ? 0.0 : GEAR_DOWN_AND_LOCKED);
    sim.set(GEAR_TRAVELLING, 1.0);
}

std::span<const Model> airframe_models() { return kModels; }

}  // namespace vorlan
