// The airframe panels' names (anti-ice and probe heat, hydraulics, gear,
// antiskid, the spare toggles): variables and key events of this area alone,
// by name. Variables other areas read too belong in simulator.h, wave files
// in sounds.h.
#pragma once

#include <cstdint>

namespace vorlan::airframe {

// Probe heat: 0 off, above 0 on; set on and off by two commands.
inline constexpr uint32_t kPitotHeat    = 0xD;
inline constexpr uint32_t kPitotHeatOn  = 0x10218;
inline constexpr uint32_t kPitotHeatOff = 0x10219;

// The gear handle (0 up, 1 down in the stand-in) and its command; the three
// gears' positions are in simulator.h.
inline constexpr uint32_t kGearHandle = 0x14B;
inline constexpr uint32_t kGearUpDown = 0x10022;

// The spare switches' events, TOGGLE2 first.
inline constexpr uint32_t kToggleEvent[5] = {0x10173, 0x10174, 0x10175, 0x10176, 0x10177};

// The images a pilot sees.
inline constexpr int64_t kPitotKnob         = 10080;  // + the selector's position, 0 to 5
inline constexpr int64_t kHeaterInopLight   = 17248;
inline constexpr int64_t kValveLight[4]     = {17296, 17297, 17298, 17299};  // NO 1 ... NO 4 ANTI-ICE VALVE
inline constexpr int64_t kGearUnsafeLight   = 9552;
inline constexpr int64_t kLeftGreen         = 9504;
inline constexpr int64_t kNoseGreen         = 9520;
inline constexpr int64_t kRightGreen        = 9536;
inline constexpr int64_t kHandleUp          = 9488;
inline constexpr int64_t kHandleDown        = 9489;
inline constexpr int64_t kAntiskidInopLight = 17744;

// The shared lever art (13584.. for the big lever of the windshield heat).
inline constexpr int64_t kLeverUp      = 12560;
inline constexpr int64_t kLeverCentred = 12561;
inline constexpr int64_t kLeverDown    = 12562;

}  // namespace vorlan::airframe
