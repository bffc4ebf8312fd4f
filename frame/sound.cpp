/*
 * Plays wave files through the sound library and holds the slots that the gauges share. A slot's
 * status and handle are written by load_sound and read back by play_sound, so a slot has to be
 * loaded through one of the two service functions before it can be heard. Those functions differ
 * only in the service id that triggers loading, and both free on SVC_DISCONNECT.
 */
#include "frame/sound.h"

void play_sound(SoundSlot& slot, int32_t loop) {
    // A slot never loaded, or whose last load failed, stays silent here; no reload is attempted
    // for it.
    if (slot.status == 0) return;
    if (sound_play(slot.handle, loop) != 0) return;
    // Reloading rewrites both status and handle, so the retry has to read the handle from the slot
    // again. If the load gives 0, later calls stop at the first check until something loads the
    // slot again.
    load_sound(slot);
    if (slot.status == 1) sound_play(slot.handle, loop);
}

namespace {

// With load_on 2, id 2 loads each slot, id 14 matches neither branch and id 15 frees them. Entries
// are dereferenced unchecked, so none may be null; a count of 0 does nothing.
void load_or_free(uint32_t service_id, uint32_t load_on, SoundSlot* const* slots, int count) {
    if (service_id == load_on)
        for (int i = 0; i < count; ++i) load_sound(*slots[i]);
    else if (service_id == SVC_DISCONNECT)
        for (int i = 0; i < count; ++i) free_sound(*slots[i]);
}

}  // namespace

void connect_sounds(uint32_t service_id, SoundSlot* const* slots, int count) {
    load_or_free(service_id, SVC_CONNECT, slots, count);
}

void install_sounds(uint32_t service_id, SoundSlot* const* slots, int count) {
    load_or_free(service_id, SVC_INSTALL, slots, count);
}

// clang-format off
constinit SoundSlot click_slot             = {.path = "Sound\\Vorlan_click.wav"};
// Only the path is named, so status and handle start at 0, and constinit guarantees that this is
// done before any dynamic initialisation.
constinit SoundSlot bigswitch_click_slot   = {.path = "Sound\\Vorlan_FPDA_bigswitch_click.wav"};
constinit SoundSlot inverters_slot         = {.path = "Sound\\Vorlan_inverters.wav"};
constinit SoundSlot chime_slot             = {.path = "Sound\\Vorlan_chime.wav"};
constinit SoundSlot ding_dong_slot         = {.path = "Sound\\Vorlan_RP_ding_dong.wav"};
constinit SoundSlot external_elec_slot     = {.path = "Sound\\Vorlan_external_elec.wav"};
constinit SoundSlot air_cart_slot          = {.path = "Sound\\Vorlan_external_aircart.wav"};
constinit SoundSlot cockpit_to_ground_slot = {.path = "Sound\\Vorlan_cockpit2ground2.wav"};
constinit SoundSlot air_off_slot           = {.path = "Sound\\Vorlan_external_air_off.wav"};
constinit SoundSlot all_clear_slot         = {.path = "Sound\\Vorlan_clear421.wav"};
constinit SoundSlot gear_warning_slot      = {.path = "Sound\\Vorlan_gearwarn.wav"};
constinit SoundSlot alt_sel_alert_slot     = {.path = "Sound\\Vorlan_altwarn.wav"};
// Same wave as the slot above, but with its own status and handle, so each is loaded and played
// through its own record.
constinit SoundSlot alt_sel60_alert_slot   = {.path = "Sound\\Vorlan_altwarn.wav"};
constinit SoundSlot spool_up_slot          = {.path = "Sound\\VORLAN_HGHB_SPUP.wav"};
constinit SoundSlot takeoff_warning_slot   = {.path = "Sound\\VORLAN_TOWARN.wav"};
constinit SoundSlot callout_2500_slot      = {.path = "Sound\\M7_2500.WAV"};
constinit SoundSlot callout_1000_slot      = {.path = "Sound\\M7_1000.WAV"};
constinit SoundSlot callout_500_slot       = {.path = "Sound\\M7_500.WAV"};
constinit SoundSlot callout_100_slot       = {.path = "Sound\\M7_100.WAV"};
constinit SoundSlot callout_50_slot        = {.path = "Sound\\M7_50.WAV"};
constinit SoundSlot callout_40_slot        = {.path = "Sound\\M7_40.WAV"};
constinit SoundSlot callout_30_slot        = {.path = "Sound\\M7_30.WAV"};
constinit SoundSlot callout_20_slot        = {.path = "Sound\\M7_20.WAV"};
constinit SoundSlot callout_10_slot        = {.path = "Sound\\M7_10.WAV"};
constinit SoundSlot callout_minimums_slot  = {.path = "Sound\\M7_MIN.WAV"};
constinit SoundSlot overspeed_slot         = {.path = "Sound\\Vorlan_overspeed.wav"};
constinit SoundSlot stick_shaker_slot      = {.path = "Sound\\Vorlan_stkshkr.wav"};
constinit SoundSlot trim_slot              = {.path = "Sound\\Vorlan_Trim_Sound.WAV"};
constinit SoundSlot glideslope_slot        = {.path = "Sound\\Vorlan_glideslope.wav"};
constinit SoundSlot sink_rate_slot         = {.path = "Sound\\Vorlan_sinkrate.wav"};
constinit SoundSlot pull_up_slot           = {.path = "Sound\\Vorlan_pullup.wav"};
// clang-format on
