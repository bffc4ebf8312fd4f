// Simulator variables that the tests of several gauge areas use, by the role
// the gauges give them. An area's own variables and key events are in its
// header beside this one; wave files are in sounds.h.
#pragma once

#include <cstdint>

namespace vorlan {

inline constexpr uint32_t kTick          = 0x1;    // the tick counter, 18 ticks a second
inline constexpr uint32_t kClockSeconds  = 0x5;    // the simulator clock's seconds
inline constexpr uint32_t kPanelLight    = 0xA;
inline constexpr uint32_t kBatteryMaster = 0x16C;  // on at exactly 1.0
inline constexpr uint32_t kOnGround      = 0x3C;   // exactly 1.0 on the ground

// Air data and attitude.
inline constexpr uint32_t kAirspeed             = 0x3D;   // knots
inline constexpr uint32_t kMaxSpeed             = 0x3F;   // knots x 128
inline constexpr uint32_t kMach                 = 0x40;   // Mach x 20469.6875
inline constexpr uint32_t kVerticalSpeed        = 0x41;   // metres per second x 256
inline constexpr uint32_t kAltitude             = 0x4A;   // feet
inline constexpr uint32_t kPitch                = 0x4D;   // degrees
inline constexpr uint32_t kBank                 = 0x4F;   // degrees
inline constexpr uint32_t kHeading              = 0x51;   // degrees
inline constexpr uint32_t kHeadingBug           = 0x6B;   // degrees
inline constexpr uint32_t kAutopilotMaster      = 0x67;   // on at exactly 1.0
inline constexpr uint32_t kGyroWarning          = 0x114;
inline constexpr uint32_t kTotalAirTemperature  = 0x15E;  // units of 256 degrees C

// Navigation.
inline constexpr uint32_t kLateralDeviation    = 0x28;
inline constexpr uint32_t kGlideslopeDeviation = 0x29;  // negative below the glide path
inline constexpr uint32_t kNav1Course          = 0x2D;  // degrees
inline constexpr uint32_t kDme1Distance        = 0x1F;  // nautical miles
inline constexpr uint32_t kDme2Distance        = 0x23;

// The knobs that set the NAV 1 course and the heading bug: on HSI (both),
// SPERRY_HSI (heading) and NAV_CONTROLLER (both). The host sends them.
inline constexpr uint32_t kCourse1Down       = 0x1007E;
inline constexpr uint32_t kCourse1Up         = 0x1007F;
inline constexpr uint32_t kHeadingSelectDown = 0x10158;
inline constexpr uint32_t kHeadingSelectUp   = 0x10157;

// Flaps, speed brake and gear, on 0 .. 16383.
inline constexpr uint32_t kSpeedBrake   = 0x145;
inline constexpr uint32_t kFlapHandle   = 0x148;
inline constexpr uint32_t kFlapPosition = 0x149;  // the detents 10, 15, 25, 35: 3275, 6551, 9827, 13103
inline constexpr uint32_t kGearNose     = 0x14C;  // 16383 down and locked
inline constexpr uint32_t kGearLeft     = 0x14D;
inline constexpr uint32_t kGearRight    = 0x14E;

// Per engine, engine 1 first.
inline constexpr uint32_t kEngineRunning[4] = {0x83, 0xA6, 0xC9, 0xEC};  // exactly 1.0 while burning fuel
inline constexpr uint32_t kThrottle[4]      = {0x80, 0xA3, 0xC6, 0xE9};  // 0 idle .. 16383, negative in reverse
inline constexpr uint32_t kN1[4]            = {0x270, 0x283, 0x296, 0x2A9};  // percent
inline constexpr uint32_t kN2[4]            = {0x271, 0x284, 0x297, 0x2AA};  // percent

}  // namespace vorlan
