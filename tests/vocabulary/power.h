// The power panel's names: the battery switch, the ground crew, the cabin
// call. Shared variables (the battery master, on ground) are in simulator.h.
#pragma once

#include <cstdint>

namespace vorlan::power {

// The two electrical switches that follow the battery master.
inline constexpr uint32_t kSwitchB = 0x16B;
inline constexpr uint32_t kSwitchC = 0x2E4;

// Toggles of the battery master and its followers.
inline constexpr uint32_t kToggleMaster = 0x102C1;
inline constexpr uint32_t kToggleB      = 0x102C2;
inline constexpr uint32_t kToggleC      = 0x102F5;

// The battery lever's images: external power, off, battery.
inline constexpr int64_t kLeverUp      = 13584;
inline constexpr int64_t kLeverCentred = 13585;
inline constexpr int64_t kLeverDown    = 13586;

// The ground-power light's one image.
inline constexpr int64_t kGroundPowerLight = 17251;

}  // namespace vorlan::power
