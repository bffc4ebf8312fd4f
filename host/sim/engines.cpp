#include "host/sim/sim.h"

namespace vorlan {

std::span<const Reaction> engine_reactions() { return {}; }
std::span<const Model>    engine_models() { return {}; }

}  // namespace vorlan
