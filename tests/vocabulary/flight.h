// The flight instruments' names (ASI, MACH, TAS, TAT, ZEVO_ASI, ADI,
// SPERRY_ADI, ALT, VSI, DME1, DME2, OMI, OMI2, HSI, SPERRY_HSI, RMI, BOWTIE):
// variables and key events of this area alone, by name. Variables other areas
// read too belong in simulator.h, wave files in sounds.h.
#pragma once

#include <cstdint>

namespace vorlan::flight {

// Air data. The airspeed, maximum speed, Mach number and total air
// temperature are in simulator.h.
inline constexpr uint32_t kOutsideAirTemperature = 0x155;  // degrees C
inline constexpr uint32_t kSpeedReference        = 0x74;   // knots, the ZEVO_ASI bug

// How many of the Mach variable's units make Mach 1: MACH and TAS take it
// one way, ZEVO_ASI's Mach disc (65536 / 3.2) another.
inline constexpr double kMachUnits     = 20469.6875;
inline constexpr double kZevoMachUnits = 20480.0;

// 0x3F counts 128 to the knot.
inline constexpr double kMaxSpeedUnits = 128.0;

// ZEVO_ASI's speed-reference knob.
inline constexpr uint32_t kSpeedReferenceUp   = 0x10168;
inline constexpr uint32_t kSpeedReferenceDown = 0x10169;

}  // namespace vorlan::flight
