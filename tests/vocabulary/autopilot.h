// The autopilot panel's and altitude selector's names (AUTOPILOT1, ALT_SEL,
// ALT_SEL60, ALT_WARN): variables and key events of this area alone, by name.
// Variables other areas read too belong in simulator.h, wave files in
// sounds.h.
#pragma once

#include <cstdint>

namespace vorlan::autopilot {

// The attitude value the TURN KNOB's setting is compared with, in the knob's units.
inline constexpr uint32_t kTurnAttitude = 0x50;

// The vertical speed's units (metres per second x 256) for one ft/min.
inline constexpr double kVsUnitsPerFpm = 1.30048;

// The vertical speed in the simulator's units that the panel reads as fpm
// ft/min: a hair beyond it, so the truncation lands on it; level is 0.
constexpr double vs_units(int fpm) {
    return fpm == 0 ? 0.0 : (fpm + (fpm < 0 ? -0.25 : 0.25)) * kVsUnitsPerFpm;
}

// Commands to the simulator's autopilot.
inline constexpr uint32_t kVsSet          = 0x101F4;  // ft/min
inline constexpr uint32_t kVsHold         = 0x10243;  // 1 hold, 0 let go
inline constexpr uint32_t kAltitudeSet    = 0x1024C;  // feet
inline constexpr uint32_t kAltitudeHoldOn = 0x10237;
inline constexpr uint32_t kAltitudeHoldOff = 0x10238;
inline constexpr uint32_t kMasterOn       = 0x10100;
inline constexpr uint32_t kMasterOff      = 0x100FF;
inline constexpr uint32_t kYawDamperOn    = 0x10215;
inline constexpr uint32_t kYawDamperOff   = 0x10216;
inline constexpr uint32_t kHeadingBugSet  = 0x101FA;  // whole degrees
inline constexpr uint32_t kGpExt          = 0x10114;  // the PITCH SELECTOR into G/P EXT
inline constexpr uint32_t kPitchHold      = 0x1010C;  // the PITCH SELECTOR into PITCH HOLD

// The TURN KNOB's commands, and the roll commands toward its target.
inline constexpr uint32_t kTurnKnobMoved    = 0x10119;
inline constexpr uint32_t kTurnKnobMode     = 0x1023B;
inline constexpr uint32_t kTurnKnobCentred  = 0x10111;
inline constexpr uint32_t kRollTowardHigher = 0x10095;
inline constexpr uint32_t kRollOnTarget     = 0x10096;
inline constexpr uint32_t kRollTowardLower  = 0x10097;

// The panel's images: the first of each selector's, by position.
inline constexpr int64_t kLitLegends       = 12304;
inline constexpr int64_t kPitchSelector    = 12384;  // MACH HOLD, IAS HOLD, VERT SPEED, G/P EXT, PITCH HOLD
inline constexpr int64_t kServoSwitch      = 12336;  // OFF, YAW DAMPER, AUTO PILOT
inline constexpr int64_t kNavSelector      = 12368;  // EXT NAV, HDG SEL, TURN KNOB, LOC VOR, ILS

// The PITCH SELECTOR's and NAV SELECTOR's positions.
enum Pitch { kMachHold = 0, kIasHold = 1, kVertSpeed = 2, kGpExtMode = 3, kPitchHoldMode = 4 };
enum Nav { kExtNav = 0, kHdgSel = 1, kTurnKnob = 2, kLocVor = 3, kIls = 4 };
enum Servos { kServosOff = 0, kYawDamper = 1, kAutoPilot = 2 };

// The alert lamps' images.
inline constexpr int64_t kAltSelLamp   = 9760;
inline constexpr int64_t kAltSel60Lamp = 10336;
inline constexpr int64_t kAltWarnLamp  = 16720;

}  // namespace vorlan::autopilot
