#include "host/sound/fssound.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#ifndef FSSOUND_MIXES
#define FSSOUND_MIXES 0
#endif
#if FSSOUND_MIXES
#include <optional>

#include "host/sound/mixer.h"

using vorlan::sound::LoadResult;
using vorlan::sound::Mixer;
#else
// The Windows library records only: a mixer that is never there.
struct LoadResult {
    bool        loaded;
    std::string error;
};
// Has just the members the calls below use, so that they compile unchanged in either build; here
// mixing() returns null and none of these runs.
struct Mixer {
    LoadResult load(int64_t, uint32_t, const char*) { return {true, {}}; }
    void       play(int64_t, uint32_t, bool) {}
    void       stop(int64_t, uint32_t) {}
    void       free(int64_t, uint32_t) {}
};
#endif

struct FSSoundLibrary {
    struct Sound {
        const char* path;
        bool        playing = false;
        bool        looping = false;
    };

    // Every path ever named, kept for the life of the library so that a
    // recorded call can point at it.
    std::set<std::string, std::less<>>              paths;
    std::unordered_map<uint32_t, Sound>             sounds;        // by handle; a freed handle is gone
    // Entries outlive sound_free, so a slot already emptied can still be recorded under the path
    // it was last loaded with.
    std::unordered_map<const uint32_t*, const char*> slot_paths;   // by the handle's address
    std::vector<FSSoundCall>                         calls;
    std::deque<int32_t>                              load_results;
    std::deque<int32_t>                              play_results;
    // Starts at 1 because 0 marks an empty slot; sound_free writes 0 back.
    uint32_t                                         next_handle = 1;
    uint32_t                                         frame       = 0;
    uint32_t                                         tick        = 0;
    // Set by any load, even one that fails. From then on fssound_set_sound_folder refuses, as a
    // mixer made later would not know the sounds already loaded.
    bool                                             loaded_any  = false;

#if FSSOUND_MIXES
    // With a sound folder: the mixer, made at the first call after it was
    // given, whose tick is the track's origin.
    std::optional<std::filesystem::path> sound_folder;
    std::unique_ptr<Mixer>               mixer;
    vorlan::sound::Track                 last_track;

    Mixer* mixing() {
        if (sound_folder && !mixer) mixer = std::make_unique<Mixer>(*sound_folder, vorlan::sound::kTrackRate, tick);
        return mixer.get();
    }
#else
    Mixer* mixing() { return nullptr; }
#endif

    // Equal paths give the same pointer, which sound_load relies on when it compares paths. The
    // set never moves its strings, so the pointer holds until the library is destroyed.
    const char* intern(std::string_view path) {
        auto found = paths.find(path);
        if (found == paths.end()) found = paths.emplace(path).first;
        return found->c_str();
    }

    const char* path_of(uint32_t handle) const {
        auto found = sounds.find(handle);
        return found == sounds.end() ? "" : found->second.path;
    }

    const char* path_at(const uint32_t* address) const {
        auto found = slot_paths.find(address);
        return found == slot_paths.end() ? "" : found->second;
    }

    void record(int32_t op, uint32_t handle, int32_t loop, int32_t result, const char* path,
                const char* error = "") {
        calls.push_back({.op     = op,
                         .handle = handle,
                         .loop   = loop,
                         .result = result,
                         .frame  = frame,
                         .tick   = tick,
                         .path   = path,
                         .error  = error});
    }
};

namespace {

thread_local FSSoundLibrary* bound = nullptr;

// Each scripted result serves one call, oldest first; once the queue is empty, calls get the
// default again.
int32_t next_result(std::deque<int32_t>& script, int32_t otherwise) {
    if (script.empty()) return otherwise;
    const int32_t result = script.front();
    script.pop_front();
    return result;
}

// A mixing library knows when a sound playing once has ended: at the start
// of the tick the calls are stamped with, is it still heard?
bool heard(const FSSoundLibrary* library, uint32_t handle, const FSSoundLibrary::Sound& sound) {
#if FSSOUND_MIXES
    if (library->mixer) return library->mixer->sounding(handle, library->tick);
#else
    (void)library;
    (void)handle;
#endif
    // Without a mixer nothing tells when a sound ends, so even one played once counts as playing
    // until it is stopped or freed.
    return sound.playing;
}

}  // namespace

extern "C" {

// A load that fails leaves the address as it was: the handle is written only
// when there is a sound to play.
int32_t VORLAN_CALL sound_load(uint32_t* handle, const char* path) {
    FSSoundLibrary* lib = bound;
    if (!lib) return 0;
    Mixer*      mixer  = lib->mixing();
    const char* name   = lib->intern(path ? path : "");
    const char* error  = "";
    // Taken before anything is checked, so every load uses up one scripted result, even a load
    // with a null address.
    int32_t     result = next_result(lib->load_results, 1);
    lib->loaded_any    = true;
    if (handle) lib->slot_paths[handle] = name;
    // A slot loaded again while its handle still holds the sound (a slot
    // shared by several gauges, or a gauge connected twice) keeps that
    // handle: a new one would leave the old sound playing, a looping hum for
    // ever, with nobody to stop or free it.
    const auto live = handle ? lib->sounds.find(*handle) : lib->sounds.end();
    // Comparing pointers is enough, since both paths come from intern. The sound is left as it is,
    // so one that is playing plays on.
    if (result == 1 && live != lib->sounds.end() && live->second.path == name) {
        lib->record(FSSOUND_LOAD, *handle, 0, result, name, error);
        return result;
    }
    // Only a result of 1 loads anything; any other scripted value is returned and recorded as it
    // stands.
    if (result == 1 && handle) {
        const uint32_t fresh = lib->next_handle;
        if (mixer) {
            const LoadResult loaded = mixer->load(lib->tick, fresh, name);
            if (!loaded.loaded) {
                // A failed mixer load becomes result 0, which skips the block below: slot, handle
                // counter and sound map stay unchanged, and the next load tries the same number.
                // The error text is interned because the record keeps only a pointer and loaded
                // ends with this block.
                result = 0;
                error  = lib->intern(loaded.error);
            }
        }
        if (result == 1) {
            *handle = fresh;
            ++lib->next_handle;
            lib->sounds[fresh] = {.path = name};
        }
    }
    // Recorded last, so a successful load shows its new handle, and a failed one whatever the slot
    // held before.
    lib->record(FSSOUND_LOAD, handle ? *handle : 0, 0, result, name, error);
    return result;
}

int32_t VORLAN_CALL sound_play(uint32_t handle, int32_t loop) {
    FSSoundLibrary* lib = bound;
    if (!lib) return 0;
    Mixer*        mixer  = lib->mixing();
    auto          found  = lib->sounds.find(handle);
    const int32_t loaded = found != lib->sounds.end() ? 1 : 0;
    const int32_t result = next_result(lib->play_results, loaded);
    // A script may report success for an unknown handle, so loaded is tested too before found is
    // used. A scripted 0 leaves the sound's state as it was.
    if (result != 0 && loaded) {
        found->second.playing = true;
        found->second.looping = loop != 0;
        if (mixer) mixer->play(lib->tick, handle, loop != 0);
    }
    lib->record(FSSOUND_PLAY, handle, loop, result, lib->path_of(handle));
    return result;
}

void VORLAN_CALL sound_stop(uint32_t handle) {
    FSSoundLibrary* lib = bound;
    if (!lib) return;
    Mixer* mixer = lib->mixing();
    auto   found = lib->sounds.find(handle);
    // The sound stays loaded, so the same handle can be played again.
    if (found != lib->sounds.end()) found->second.playing = false;
    if (mixer) mixer->stop(lib->tick, handle);
    lib->record(FSSOUND_STOP, handle, 0, 0, lib->path_of(handle));
}

// Freeing a slot that holds nothing (a second gauge freeing a shared slot)
// is harmless; the call is still recorded under the slot's sound.
void VORLAN_CALL sound_free(uint32_t* handle) {
    FSSoundLibrary* lib = bound;
    if (!lib) return;
    Mixer*         mixer  = lib->mixing();
    const uint32_t before = handle ? *handle : 0;
    // The path must be looked up before the erase, after which path_of would give "" for this
    // handle.
    const char*    path   = lib->sounds.count(before) ? lib->path_of(before) : lib->path_at(handle);
    lib->sounds.erase(before);
    if (mixer) mixer->free(lib->tick, before);
    if (handle) *handle = 0;
    lib->record(FSSOUND_FREE, before, 0, 0, path);
}

FSSoundLibrary* fssound_create(void) { return new FSSoundLibrary; }

void fssound_destroy(FSSoundLibrary* library) {
    // Clears the calling thread's binding only, so the library must not still be bound on another
    // thread.
    if (bound == library) bound = nullptr;
    delete library;
}

// Returns the library bound before, so that a caller can put it back afterwards; binding null
// turns the sound_ calls off for this thread.
FSSoundLibrary* fssound_bind(FSSoundLibrary* library) {
    FSSoundLibrary* previous = bound;
    bound                    = library;
    return previous;
}

void fssound_set_time(FSSoundLibrary* library, uint32_t frame, uint32_t tick) {
    if (!library) return;
    library->frame = frame;
    library->tick  = tick;
}

int32_t fssound_call_count(const FSSoundLibrary* library) {
    return library ? static_cast<int32_t>(library->calls.size()) : 0;
}

int32_t fssound_call(const FSSoundLibrary* library, int32_t index, FSSoundCall* out) {
    // The copy's path and error still point into the library: they outlive fssound_forget_calls
    // but not fssound_destroy.
    if (!library || !out || index < 0 || index >= fssound_call_count(library)) return 0;
    *out = library->calls[static_cast<size_t>(index)];
    return 1;
}

// Drops the oldest calls, so the indexes of the rest move down: after forgetting 3, the call at
// index 5 is at 2.
void fssound_forget_calls(FSSoundLibrary* library, int32_t count) {
    if (!library || count <= 0) return;
    if (count >= fssound_call_count(library))
        library->calls.clear();
    else
        library->calls.erase(library->calls.begin(), library->calls.begin() + count);
}

void fssound_script_load(FSSoundLibrary* library, int32_t result) {
    if (library) library->load_results.push_back(result);
}

void fssound_script_play(FSSoundLibrary* library, int32_t result) {
    if (library) library->play_results.push_back(result);
}

int32_t fssound_is_playing(const FSSoundLibrary* library, uint32_t handle) {
    if (!library) return 0;
    auto found = library->sounds.find(handle);
    return found != library->sounds.end() && heard(library, handle, found->second) ? 1 : 0;
}

int32_t fssound_path_playing(const FSSoundLibrary* library, const char* path) {
    // The caller's path is not interned, so it is compared by its text. Several handles may hold
    // the same path, and one that is heard is enough.
    if (!library || !path) return 0;
    for (const auto& [handle, sound] : library->sounds)
        if (std::string_view(sound.path) == path && heard(library, handle, sound)) return 1;
    return 0;
}

// ---------------------------------------------------------------- mixing

int32_t fssound_can_mix(void) { return FSSOUND_MIXES ? 1 : 0; }

int32_t fssound_set_sound_folder(FSSoundLibrary* library, const char* folder) {
#if FSSOUND_MIXES
    if (!library || !folder || library->loaded_any) return 0;
    library->sound_folder = std::filesystem::path(folder);
    // A play, stop or free may already have made a mixer for an earlier folder. Dropping it lets
    // the next call make one for the new folder, with that call's tick as origin.
    library->mixer.reset();
    return 1;
#else
    (void)library;
    (void)folder;
    return 0;
#endif
}

int32_t fssound_mix_track(FSSoundLibrary* library, uint32_t end_tick, FSSoundTrack* out) {
    if (!out) return 0;
    *out = FSSoundTrack{.rate = 0, .origin_tick = 0, .cut_short = 0, .length = 0, .samples = nullptr};
#if FSSOUND_MIXES
    // Once a folder is set, mixing() makes the mixer if there is none, so the pointer below is not
    // null.
    if (!library || !library->sound_folder) return 0;
    vorlan::sound::Mixer* mixer = library->mixing();
    // Kept in the library because out only points at the samples; they last until the next mix or
    // until the library is destroyed.
    library->last_track         = mixer->heard_by(end_tick);
    *out = FSSoundTrack{.rate        = library->last_track.rate,
                        .origin_tick = static_cast<uint32_t>(mixer->origin_tick()),
                        .cut_short   = library->last_track.cut_short ? 1 : 0,
                        .length      = static_cast<int64_t>(library->last_track.samples.size()),
                        .samples     = library->last_track.samples.data()};
    return 1;
#else
    (void)library;
    (void)end_tick;
    return 0;
#endif
}

int32_t fssound_take_heard(FSSoundLibrary* library, uint32_t end_tick, FSSoundTrack* out) {
    if (!out) return 0;
    *out = FSSoundTrack{.rate = 0, .origin_tick = 0, .cut_short = 0, .length = 0, .samples = nullptr};
#if FSSOUND_MIXES
    if (!library || !library->sound_folder) return 0;
    vorlan::sound::Mixer* mixer = library->mixing();
    library->last_track         = vorlan::sound::Track{.rate = vorlan::sound::kTrackRate, .samples = mixer->take_heard(end_tick)};
    *out = FSSoundTrack{.rate        = library->last_track.rate,
                        .origin_tick = static_cast<uint32_t>(mixer->origin_tick()),
                        .cut_short   = 0,
                        .length      = static_cast<int64_t>(library->last_track.samples.size()),
                        .samples     = library->last_track.samples.data()};
    return 1;
#else
    (void)library;
    (void)end_tick;
    return 0;
#endif
}

int32_t fssound_write_wav(const float* samples, int64_t count, int32_t rate, const char* file, char* error,
                          int32_t error_size) {
    std::string reason;
    bool        written = false;
#if FSSOUND_MIXES
    // Null samples are accepted with a count of 0, which makes an empty track.
    if (!file || (!samples && count > 0) || count < 0 || rate <= 0) {
        reason = "no file, samples or rate to write";
    } else {
        const vorlan::sound::Track track{.rate = rate, .samples = std::vector<float>(samples, samples + count)};
        written = vorlan::sound::write_wav(file, track, &reason);
    }
#else
    (void)samples;
    (void)count;
    (void)rate;
    (void)file;
    reason = "this build of the sound library records calls but cannot mix or write sound";
#endif
    if (!written && error && error_size > 0) {
        // Leaves room for the terminator: with an error_size of 8, at most 7 characters of the
        // reason are copied.
        const size_t length = std::min(reason.size(), static_cast<size_t>(error_size - 1));
        std::memcpy(error, reason.data(), length);
        error[length] = '\0';
    }
    return written ? 1 : 0;
}

}  // extern "C"
