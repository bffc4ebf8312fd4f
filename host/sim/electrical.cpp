// The simulator's electrics: the battery master and the two switches that
// follow it each have a toggle command.
#include "host/sim/sim.h"

namespace vorlan {
namespace {

constexpr uint32_t VAR_BATTERY_MASTER     = 0x16C;
constexpr uint32_t VAR_ELECTRICS_SWITCH_B = 0x16B;
constexpr uint32_t VAR_ELECTRICS_SWITCH_C = 0x2E4;

template <uint32_t Var>
void toggle(Sim& sim, int32_t) {
    sim.toggle(Var);
}

// clang-format off
constexpr Reaction kReactions[] = {
    {0x102C1, toggle<VAR_BATTERY_MASTER>},
    {0x102C2, toggle<VAR_ELECTRICS_SWITCH_B>},
    {0x102F5, toggle<VAR_ELECTRICS_SWITCH_C>},
};
// clang-format on

}  // namespace

std::span<const Reaction> electrical_reactions() { return kReactions; }

}  // namespace vorlan
