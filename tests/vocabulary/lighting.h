// The lighting panel's names: the light switches' variables and key events.
#pragma once

#include <cstdint>

namespace vorlan::lighting {

// Two-position switches (FLOOD_SW reads the panel light, simulator.h).
inline constexpr uint32_t kFloodOn             = 0x10208;
inline constexpr uint32_t kFloodOff            = 0x10209;
inline constexpr uint32_t kAnticollision       = 0x170;
inline constexpr uint32_t kToggleAnticollision = 0x102BF;
inline constexpr uint32_t kNavLights           = 0x26B;
inline constexpr uint32_t kToggleNavLights     = 0x1034B;

// Three-position levers.
inline constexpr uint32_t kWingLights         = 0x26D;
inline constexpr uint32_t kToggleWingLights   = 0x1034A;
inline constexpr uint32_t kTaxiLights         = 0x171;
inline constexpr uint32_t kToggleTaxiLights   = 0x102C0;
inline constexpr uint32_t kLandingLight       = 0xE;
inline constexpr uint32_t kLandingLightSecond = 0x365;
inline constexpr uint32_t kLandingLightOn     = 0x1020B;
inline constexpr uint32_t kLandingLightOff    = 0x1020C;
inline constexpr uint32_t kToggleLandingLight = 0x10357;

}  // namespace vorlan::lighting
