// The airframe panels' names (anti-ice and probe heat, hydraulics, gear,
// antiskid, the spare toggles): variables and key events of this area alone,
// by name. Variables other areas read too belong in simulator.h, wave files
// in sounds.h.
#pragma once

#include <cstdint>

namespace vorlan::airframe {

}  // namespace vorlan::airframe
