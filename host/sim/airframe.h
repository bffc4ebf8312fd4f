// The simulator stand-in's airframe: the variables it drives and how fast the
// gear travels (host/sim/airframe.cpp).
#pragma once

#include <cstdint>

#include "host/sim/key_events.h"

namespace vorlan {
class Sim;
}

namespace vorlan::airframe_sim {

inline constexpr uint32_t VAR_PITOT_HEAT  = 0xD;    // 0.0 off, 1.0 on
inline constexpr uint32_t VAR_GEAR_HANDLE = 0x14B;  // 0 up, 16383 down

// The three gears, left, nose, right: 0 up .. 16383 down and locked.
struct Gear {
    uint32_t position;
    double   travel_seconds;  // from up to down and locked, or back
};

// clang-format off
inline constexpr Gear GEARS[3] = {
    {.position = 0x14D, .travel_seconds = 7.0},  // left
    {.position = 0x14C, .travel_seconds = 5.0},  // nose
    {.position = 0x14E, .travel_seconds = 8.0},  // right
};
// clang-format on

inline constexpr double GEAR_DOWN_AND_LOCKED = 16383.0;

inline constexpr uint32_t PITOT_HEAT_ON  = 0x10218;
inline constexpr uint32_t PITOT_HEAT_OFF = 0x10219;
inline constexpr uint32_t GEAR_UP_DOWN   = 0x10022;

// The gear command: the handle up if it was down, else down, and the gears
// on their way.
void move_gear_handle(Sim& sim, const KeyEventRow& row, int32_t value);

}  // namespace vorlan::airframe_sim
