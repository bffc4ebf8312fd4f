// The attitude indicators' names (ADI, SPERRY_ADI, BOWTIE): variables and
// images of these gauges alone. The pitch, bank, heading, heading bug,
// airspeed, course, deviations and gyro warning are in simulator.h.
#pragma once

#include <cstdint>

namespace vorlan::flight {

// ADI's LOC flag shows while this is exactly 1.0; its GS flag names the
// variable beside it but never looks at it.
inline constexpr uint32_t kLocalizerWarning = 0x2B;
inline constexpr uint32_t kGlideslopeFlagVariable = 0x2C;

// The inclinometer's ball position.
inline constexpr uint32_t kInclinometer = 0x45;

// The flags' images.
inline constexpr int64_t kAdiGsFlag       = 4672;
inline constexpr int64_t kAdiLocFlag      = 4688;
inline constexpr int64_t kAdiGyroFlag     = 4704;
inline constexpr int64_t kAdiSteeringFlag = 4720;
inline constexpr int64_t kSperryAttFlag   = 14144;
inline constexpr int64_t kSperryFdFlag    = 13872;

}  // namespace vorlan::flight
