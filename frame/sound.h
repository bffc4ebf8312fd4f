// Wave files played through the sound library, one slot per file and user.
#pragma once

#include <cstdint>

#include "frame/records.h"

extern "C" {
// Imported from FSSound.dll by ordinal: 1, 7, 13 and 14.
int32_t VORLAN_CALL sound_load(uint32_t* handle, const char* path);  // 1: loaded
int32_t VORLAN_CALL sound_play(uint32_t handle, int32_t loop);       // 0: did not play
void    VORLAN_CALL sound_stop(uint32_t handle);
void    VORLAN_CALL sound_free(uint32_t* handle);
}

struct SoundSlot {
    int32_t     status;  // result of the last load; 0 is not loaded
    uint32_t    handle;
    const char* path;
};

inline constexpr int32_t PLAY_ONCE = 0;
inline constexpr int32_t PLAY_LOOP = 1;

// Plays a loaded slot; a play that fails reloads the slot and tries once more.
void play_sound(SoundSlot& slot, int32_t loop);

inline void load_sound(SoundSlot& slot) { slot.status = sound_load(&slot.handle, slot.path); }
inline void free_sound(SoundSlot& slot) { sound_free(&slot.handle); }
inline void stop_sound(SoundSlot& slot) { sound_stop(slot.handle); }

// Loads on connect and frees on disconnect, the way most gauges treat their
// slots; other ids leave them alone.
void connect_sounds(uint32_t service_id, SoundSlot* const* slots, int count);

template <int N>
void connect_sounds(uint32_t service_id, SoundSlot* const (&slots)[N]) {
    connect_sounds(service_id, slots, N);
}

// The same, loading on SVC_INSTALL instead of SVC_CONNECT, as a few warnings
// do; other ids (SVC_CONNECT too) leave the slots alone.
void install_sounds(uint32_t service_id, SoundSlot* const* slots, int count);

template <int N>
void install_sounds(uint32_t service_id, SoundSlot* const (&slots)[N]) {
    install_sounds(service_id, slots, N);
}

extern SoundSlot click_slot;
extern SoundSlot bigswitch_click_slot;
extern SoundSlot inverters_slot;
extern SoundSlot chime_slot;
extern SoundSlot ding_dong_slot;
extern SoundSlot external_elec_slot;
extern SoundSlot air_cart_slot;
extern SoundSlot cockpit_to_ground_slot;
extern SoundSlot air_off_slot;
extern SoundSlot all_clear_slot;
extern SoundSlot gear_warning_slot;
extern SoundSlot alt_sel_alert_slot;
extern SoundSlot alt_sel60_alert_slot;
extern SoundSlot spool_up_slot;
extern SoundSlot takeoff_warning_slot;
extern SoundSlot callout_2500_slot;
extern SoundSlot callout_1000_slot;
extern SoundSlot callout_500_slot;
extern SoundSlot callout_100_slot;
extern SoundSlot callout_50_slot;
extern SoundSlot callout_40_slot;
extern SoundSlot callout_30_slot;
extern SoundSlot callout_20_slot;
extern SoundSlot callout_10_slot;
extern SoundSlot callout_minimums_slot;
extern SoundSlot overspeed_slot;
extern SoundSlot stick_shaker_slot;
extern SoundSlot trim_slot;
extern SoundSlot glideslope_slot;
extern SoundSlot sink_rate_slot;
extern SoundSlot pull_up_slot;
