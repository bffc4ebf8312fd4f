// The wave files the module plays, exactly as it passes them to the sound
// library, what each one is and the gauges that play it.
#include "host/names/sounds.h"

#include <algorithm>
#include <iterator>

#include "host/names/names.h"

namespace vorlan::names {
namespace {

// clang-format off
constexpr SoundRow kSounds[] = {
    {.path = "Sound\\Vorlan_click.wav",                .what = "switch click",                           .played_by = "FLOOD_SW, ANTICOLLISION, NAV_LIGHTS, WING_FLOOD_LIGHTS, LANDING_LIGHT1, TAXI_LIGHTS, PITOT, ENGICE_INBD, ENGICE_OUTBD, SCOOPS_ICE, STARTMAN_SEL, START_ARM, ANTISKID_SW"},
    {.path = "Sound\\Vorlan_FPDA_bigswitch_click.wav", .what = "big switch click",                       .played_by = "BATTERYSW, EMERLIGHTS, WINDSHIELD_HEAT, IGNITION_OVERRIDE, IGNITION_CONT"},
    {.path = "Sound\\Vorlan_inverters.wav",            .what = "the inverters' hum, looping",            .played_by = "CLOCK, BATTERYSW"},
    {.path = "Sound\\Vorlan_chime.wav",                .what = "cabin sign chime",                       .played_by = "SMOKING_SIGN, SEATBELT_SIGN"},
    {.path = "Sound\\Vorlan_RP_ding_dong.wav",         .what = "flight attendant call",                  .played_by = "FA_CALL"},
    {.path = "Sound\\Vorlan_external_elec.wav",        .what = "the mechanic: ground power",             .played_by = "MECH_CALL"},
    {.path = "Sound\\Vorlan_external_aircart.wav",     .what = "the air cart, looping",                  .played_by = "MECH_CALL"},
    {.path = "Sound\\Vorlan_cockpit2ground2.wav",      .what = "the mechanic: cockpit to ground",        .played_by = "MECH_CALL"},
    {.path = "Sound\\Vorlan_external_air_off.wav",     .what = "the mechanic: air cart off",             .played_by = "MECH_CALL"},
    {.path = "Sound\\Vorlan_clear421.wav",             .what = "the mechanic: all clear",                .played_by = "MECH_CALL"},
    {.path = "Sound\\Vorlan_gearwarn.wav",             .what = "gear warning horn",                      .played_by = "FLAPS"},
    {.path = "Sound\\Vorlan_altwarn.wav",              .what = "altitude alert",                         .played_by = "ALT_SEL, ALT_SEL60"},
    {.path = "Sound\\VORLAN_HGHB_SPUP.wav",            .what = "engine spool-up, fuel in during a start", .played_by = "THROTTLE_QUAD"},
    {.path = "Sound\\VORLAN_TOWARN.wav",               .what = "take-off configuration warning",         .played_by = "THROTTLE_QUAD"},
    {.path = "Sound\\M7_2500.WAV",                     .what = "callout: 2500",                          .played_by = "RADALT1"},
    {.path = "Sound\\M7_1000.WAV",                     .what = "callout: 1000",                          .played_by = "RADALT1"},
    {.path = "Sound\\M7_500.WAV",                      .what = "callout: 500",                           .played_by = "RADALT1"},
    {.path = "Sound\\M7_100.WAV",                      .what = "callout: 100",                           .played_by = "RADALT1"},
    {.path = "Sound\\M7_50.WAV",                       .what = "callout: 50",                            .played_by = "RADALT1"},
    {.path = "Sound\\M7_40.WAV",                       .what = "callout: 40",                            .played_by = "RADALT1"},
    {.path = "Sound\\M7_30.WAV",                       .what = "callout: 30",                            .played_by = "RADALT1"},
    {.path = "Sound\\M7_20.WAV",                       .what = "callout: 20",                            .played_by = "RADALT1"},
    {.path = "Sound\\M7_10.WAV",                       .what = "callout: 10",                            .played_by = "RADALT1"},
    {.path = "Sound\\M7_MIN.WAV",                      .what = "callout: minimums",                      .played_by = "RADALT1"},
    {.path = "Sound\\Vorlan_overspeed.wav",            .what = "overspeed clacker",                      .played_by = "OVRSPD_WARN"},
    {.path = "Sound\\Vorlan_stkshkr.wav",              .what = "stick shaker",                           .played_by = "STALL_TEST"},
    {.path = "Sound\\Vorlan_Trim_Sound.WAV",           .what = "trim wheel turning",                     .played_by = "TRIM_SOUND"},
    {.path = "Sound\\Vorlan_glideslope.wav",           .what = "aural warning: glideslope",              .played_by = "BELOW_GS"},
    {.path = "Sound\\Vorlan_sinkrate.wav",             .what = "aural warning: sink rate",               .played_by = "GPWS"},
    {.path = "Sound\\Vorlan_pullup.wav",               .what = "aural warning: pull up",                 .played_by = "GPWS"},
};
// clang-format on

}  // namespace

std::span<const SoundRow> all_sounds() { return kSounds; }

const SoundRow* sound(std::string_view path) {
    const auto found = std::find_if(std::begin(kSounds), std::end(kSounds),
                                    [path](const SoundRow& row) { return path == row.path; });
    return found == std::end(kSounds) ? nullptr : found;
}

std::string nearest_sound(std::string_view path) {
    std::vector<std::string> candidates;
    for (const SoundRow& row : kSounds) candidates.push_back(row.path);
    return nearest_of(path, candidates);
}

}  // namespace vorlan::names
