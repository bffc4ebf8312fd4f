// The navigation instruments' names (ALT, VSI, DME1, DME2, OMI, OMI2, HSI,
// SPERRY_HSI, RMI): variables, key events and images of these gauges alone.
// The altitude, vertical speed, heading, heading bug, course, deviations,
// distances and gyro warning are in simulator.h, as are the course and
// heading-select knobs' events, which NAV_CONTROLLER sends too.
#pragma once

#include <cstdint>

namespace vorlan::flight {

// The barometric setting as the altimeter's two windows show it, and the
// left knob's events that set it.
inline constexpr uint32_t kBaroMillibars = 0x4B;  // four digits: 1013.2
inline constexpr uint32_t kBaroInchesHg  = 0x4C;  // 29.92
inline constexpr uint32_t kBaroUp        = 0x1015B;
inline constexpr uint32_t kBaroDown      = 0x1015C;

// The marker beacon received: 0 none, 1 outer (blue), 2 middle (amber), 3
// inner (white).
inline constexpr uint32_t kMarkerBeacon = 0x162;

// The NAV 1 TO/FROM indication: 0 none, above 0 TO, below 0 FROM.
inline constexpr uint32_t kToFrom = 0x355;

// The RMI's bearings, degrees from the nose: the single pointer's own, the
// double pointer's own, and the third the selector can give the single one.
inline constexpr uint32_t kSingleBearing = 0x27;
inline constexpr uint32_t kDoubleBearing = 0x3B;
inline constexpr uint32_t kThirdBearing  = 0x226;

// The marker lamps' first images (blue; amber and white follow).
inline constexpr int64_t kOmiBlue  = 9056;
inline constexpr int64_t kOmi2Blue = 14352;

// The RMI's warning flag.
inline constexpr int64_t kRmiFlag = 5712;

}  // namespace vorlan::flight
