// The radios' names (NAV_CONTROLLER, NAV1, NAV2, COM1, COM2, ADF, XPNDR,
// XPNDR2): variables and key events of this area alone, by name. Variables
// other areas read too belong in simulator.h, wave files in sounds.h.
#pragma once

#include <cstdint>

namespace vorlan::radios {

// Frequencies and the code as the simulator holds them, in BCD: NAV and COM
// without the leading 1 (117.95 MHz is 0x1795); the ADF over two variables
// (1234.5 kHz is 0x234 and 0x105).
inline constexpr uint32_t kAdfFrequency = 0x10;  // hundreds, tens, units of kHz
inline constexpr uint32_t kAdfExtension = 0x12;  // thousands (third nibble), tenths (lowest)
inline constexpr uint32_t kCom1         = 0x17;
inline constexpr uint32_t kNav1         = 0x18;
inline constexpr uint32_t kNav2         = 0x1B;
inline constexpr uint32_t kTransponder  = 0x26;
inline constexpr uint32_t kNav2Course   = 0x36;  // degrees; NAV 1's is kNav1Course

// Tuning key events: whole megahertz down and up, fraction down and up.
inline constexpr uint32_t kCom1Tuning[4] = {0x10064, 0x10065, 0x10066, 0x10067};
inline constexpr uint32_t kNav1Tuning[4] = {0x10068, 0x10069, 0x1006A, 0x1006B};
inline constexpr uint32_t kNav2Tuning[4] = {0x1006C, 0x1006D, 0x1006E, 0x1006F};

// COURSE 2 (COURSE 1 and the heading select are in simulator.h).
inline constexpr uint32_t kCourse2Down = 0x10080, kCourse2Up = 0x10081;

// The ADF knobs: thousands and hundreds, tens, units; down, then up.
inline constexpr uint32_t kAdfHundredsDown = 0x10082, kAdfHundredsUp = 0x10070;
inline constexpr uint32_t kAdfTensDown     = 0x10083, kAdfTensUp     = 0x10071;
inline constexpr uint32_t kAdfUnitsDown    = 0x10084, kAdfUnitsUp    = 0x10072;

// The transponder's code digits, first to fourth.
inline constexpr uint32_t kCodeDigit[4] = {0x10073, 0x10074, 0x10075, 0x10076};

// Images: the flight-director mode knob (OFF, F/I, RADIO AUTO, RADIO MAN,
// G/A), the transponder selector knob (OFF, STBY, ON) and its reply lamp.
inline constexpr int64_t kModeKnob     = 16432;
inline constexpr int64_t kSelectorKnob = 17712;
inline constexpr int64_t kReplyLamp    = 17728;

// The digit strips: the windows', the controller's, and the ADF thousands
// strip, which starts with a blank field.
inline constexpr uint32_t kWindowStrip     = 9792;
inline constexpr uint32_t kControllerStrip = 16400;
inline constexpr uint32_t kThousandsStrip  = 9808;

}  // namespace vorlan::radios
