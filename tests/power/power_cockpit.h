// The power gauges on one panel, on the ground, and what a pilot does with
// them and hears from them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support.h"

namespace vorlan::power {

inline const std::string kExternalElec    = "Sound\\Vorlan_external_elec.wav";
inline const std::string kAirCart         = "Sound\\Vorlan_external_aircart.wav";
inline const std::string kCockpitToGround = "Sound\\Vorlan_cockpit2ground2.wav";
inline const std::string kAirOff          = "Sound\\Vorlan_external_air_off.wav";
inline const std::string kAllClear        = "Sound\\Vorlan_clear421.wav";
inline const std::string kDingDong        = "Sound\\Vorlan_RP_ding_dong.wav";

inline constexpr uint32_t kBatteryMaster    = 0x16C;
inline constexpr uint32_t kSwitchB          = 0x16B;
inline constexpr uint32_t kSwitchC          = 0x2E4;
inline constexpr uint32_t kOnGround         = 0x3C;
inline constexpr uint32_t kEngineRunning[4] = {0x83, 0xA6, 0xC9, 0xEC};

inline constexpr uint32_t kToggleMaster = 0x102C1;
inline constexpr uint32_t kToggleB      = 0x102C2;
inline constexpr uint32_t kToggleC      = 0x102F5;

// The battery lever's images: external power, off, battery.
inline constexpr int64_t kLeverUp      = 13584;
inline constexpr int64_t kLeverCentred = 13585;
inline constexpr int64_t kLeverDown    = 13586;
// The ground-power light's one image.
inline constexpr int64_t kGroundPowerLight = 17251;

// Points that only one of the lever's two areas holds.
inline constexpr MousePoint kUpper  = {12, 5};
inline constexpr MousePoint kLower  = {12, 45};
inline constexpr MousePoint kButton = {18, 18};

inline void place_power_gauges(Panel& panel) {
    for (const char* name : {"CLOCK", "BATTERYSW", "EXTPWR_AVAIL", "MECH_CALL", "FA_CALL"}) panel.place(name);
}

// Lever moves written as a string: 'u' up, 'd' down.
inline void move_lever(Panel& panel, const std::string& moves) {
    for (char move : moves) panel.click("BATTERYSW", move == 'u' ? kUpper : kLower);
}

inline void call_mechanic(Panel& panel) { panel.click("MECH_CALL", kButton); }

// What the last frame drew.
inline int64_t lever_shown(const Panel& panel) { return panel.element("BATTERYSW", 2).image; }
inline bool    ground_power_lit(const Panel& panel) {
    return panel.element("EXTPWR_AVAIL", 2).image == kGroundPowerLight;
}

// The sound library's calls as (operation, file).
using Calls = std::vector<std::pair<int32_t, std::string>>;
inline Calls ops_of(const std::vector<SoundCall>& calls) {
    Calls ops;
    for (const SoundCall& call : calls) ops.emplace_back(call.op, call.path);
    return ops;
}

}  // namespace vorlan::power
