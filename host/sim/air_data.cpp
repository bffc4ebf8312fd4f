// The simulator's speed reference, which ZEVO_ASI's bug shows: its knob's
// two events move it a knot at a time, never below 0.
#include <algorithm>

#include "host/sim/sim.h"

namespace vorlan {
namespace {

constexpr uint32_t VAR_SPEED_REFERENCE = 0x74;  // knots

template <int Knots>
void step_speed_reference(Sim& sim, int32_t) {
    sim.set(VAR_SPEED_REFERENCE, std::max(0.0, sim.get(VAR_SPEED_REFERENCE) + Knots));
}

// clang-format off
constexpr Reaction kReactions[] = {
    {0x10168, step_speed_reference<+1>},
    {0x10169, step_speed_reference<-1>},
};
// clang-format on

}  // namespace

std::span<const Reaction> air_data_reactions() { return kReactions; }

}  // namespace vorlan
