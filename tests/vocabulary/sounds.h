// The wave files the module plays, by name, exactly as it passes them to the
// sound library.
#pragma once

#include <string>

namespace vorlan {

// Each doubled backslash is a single one in the string. Tests compare these paths whole, so letter
// case counts too, including the mix of .wav and .WAV.
inline const std::string kClick    = "Sound\\Vorlan_click.wav";
inline const std::string kBigClick = "Sound\\Vorlan_FPDA_bigswitch_click.wav";

// Power and the ground crew.
inline const std::string kInverters       = "Sound\\Vorlan_inverters.wav";
inline const std::string kDingDong        = "Sound\\Vorlan_RP_ding_dong.wav";
inline const std::string kExternalElec    = "Sound\\Vorlan_external_elec.wav";
inline const std::string kAirCart         = "Sound\\Vorlan_external_aircart.wav";
inline const std::string kCockpitToGround = "Sound\\Vorlan_cockpit2ground2.wav";
inline const std::string kAirOff          = "Sound\\Vorlan_external_air_off.wav";
inline const std::string kAllClear        = "Sound\\Vorlan_clear421.wav";

// Cabin signs.
inline const std::string kChime = "Sound\\Vorlan_chime.wav";

// Engines.
inline const std::string kSpoolUp        = "Sound\\VORLAN_HGHB_SPUP.wav";
inline const std::string kTakeoffWarning = "Sound\\VORLAN_TOWARN.wav";

// Altitude alert (ALT_SEL and ALT_SEL60 each have a slot of their own).
inline const std::string kAltitudeAlert = "Sound\\Vorlan_altwarn.wav";

// Radio-altitude callouts.
inline const std::string kCallout2500     = "Sound\\M7_2500.WAV";
inline const std::string kCallout1000     = "Sound\\M7_1000.WAV";
// On the test approach this is first asked for with 504 ft showing, above its nominal height,
// while the 1000 call waits for 999.
inline const std::string kCallout500      = "Sound\\M7_500.WAV";
inline const std::string kCallout100      = "Sound\\M7_100.WAV";
inline const std::string kCallout50       = "Sound\\M7_50.WAV";
inline const std::string kCallout40       = "Sound\\M7_40.WAV";
inline const std::string kCallout30       = "Sound\\M7_30.WAV";
inline const std::string kCallout20       = "Sound\\M7_20.WAV";
inline const std::string kCallout10       = "Sound\\M7_10.WAV";
// With the decision height at 200 ft this is first asked for at 199, so it comes between the 500
// and 100 calls.
inline const std::string kCalloutMinimums = "Sound\\M7_MIN.WAV";

// Warnings.
inline const std::string kGearWarning = "Sound\\Vorlan_gearwarn.wav";
inline const std::string kOverspeed   = "Sound\\Vorlan_overspeed.wav";
inline const std::string kStickShaker = "Sound\\Vorlan_stkshkr.wav";
// A trim move running on into an odd clock second is heard at samples six ticks apart: 54, 60 and
// 66 in second 3.
inline const std::string kTrimSound   = "Sound\\Vorlan_Trim_Sound.WAV";
inline const std::string kGlideslope  = "Sound\\Vorlan_glideslope.wav";
// GPWS loads this before kPullUp on install and frees both in that order on disconnect; the slot
// test checks the order.
inline const std::string kSinkRate    = "Sound\\Vorlan_sinkrate.wav";
inline const std::string kPullUp      = "Sound\\Vorlan_pullup.wav";

}  // namespace vorlan
