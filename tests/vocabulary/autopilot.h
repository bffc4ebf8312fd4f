// The autopilot panel's and altitude selector's names (AUTOPILOT1, ALT_SEL,
// ALT_SEL60, ALT_WARN): variables and key events of this area alone, by name.
// Variables other areas read too belong in simulator.h, wave files in
// sounds.h.
#pragma once

#include <cstdint>

namespace vorlan::autopilot {

}  // namespace vorlan::autopilot
