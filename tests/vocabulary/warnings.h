// The warnings' and callouts' names (RADALT1, DH_WARN, GPWS, BELOW_GS,
// OVRSPD_WARN, STALL_TEST, TRIM_SOUND, SPOILERS_EXT, FLAPS): variables and
// key events of this area alone, by name. Variables other areas read too
// belong in simulator.h, wave files in sounds.h.
#pragma once

#include <cstdint>

namespace vorlan::warnings {

}  // namespace vorlan::warnings
