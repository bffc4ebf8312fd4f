// The radios' names (NAV_CONTROLLER, NAV1, NAV2, COM1, COM2, ADF, XPNDR,
// XPNDR2): variables and key events of this area alone, by name. Variables
// other areas read too belong in simulator.h, wave files in sounds.h.
#pragma once

#include <cstdint>

namespace vorlan::radios {

}  // namespace vorlan::radios
