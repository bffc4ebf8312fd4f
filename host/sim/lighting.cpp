#include "host/sim/sim.h"

namespace vorlan {

std::span<const Reaction> lighting_reactions() { return {}; }

}  // namespace vorlan
