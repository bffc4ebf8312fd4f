#include "host/sim/sim.h"

namespace vorlan {

std::span<const Reaction> electrical_reactions() { return {}; }

}  // namespace vorlan
