#include "host/sound/fssound.h"

#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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
    std::unordered_map<const uint32_t*, const char*> slot_paths;   // by the handle's address
    std::vector<FSSoundCall>                         calls;
    std::deque<int32_t>                              load_results;
    std::deque<int32_t>                              play_results;
    uint32_t                                         next_handle = 1;
    uint32_t                                         frame       = 0;
    uint32_t                                         tick        = 0;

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

    void record(int32_t op, uint32_t handle, int32_t loop, int32_t result, const char* path) {
        calls.push_back({.op     = op,
                         .handle = handle,
                         .loop   = loop,
                         .result = result,
                         .frame  = frame,
                         .tick   = tick,
                         .path   = path});
    }
};

namespace {

thread_local FSSoundLibrary* bound = nullptr;

int32_t next_result(std::deque<int32_t>& script, int32_t otherwise) {
    if (script.empty()) return otherwise;
    const int32_t result = script.front();
    script.pop_front();
    return result;
}

}  // namespace

extern "C" {

int32_t VORLAN_CALL sound_load(uint32_t* handle, const char* path) {
    FSSoundLibrary* lib = bound;
    if (!lib) return 0;
    const char*   name   = lib->intern(path ? path : "");
    const int32_t result = next_result(lib->load_results, 1);
    if (handle) lib->slot_paths[handle] = name;
    if (result == 1 && handle) {
        *handle = lib->next_handle++;
        lib->sounds[*handle] = {.path = name};
    }
    lib->record(FSSOUND_LOAD, handle ? *handle : 0, 0, result, name);
    return result;
}

int32_t VORLAN_CALL sound_play(uint32_t handle, int32_t loop) {
    FSSoundLibrary* lib = bound;
    if (!lib) return 0;
    auto          found  = lib->sounds.find(handle);
    const int32_t loaded = found != lib->sounds.end() ? 1 : 0;
    const int32_t result = next_result(lib->play_results, loaded);
    if (result != 0 && loaded) {
        found->second.playing = true;
        found->second.looping = loop != 0;
    }
    lib->record(FSSOUND_PLAY, handle, loop, result, lib->path_of(handle));
    return result;
}

void VORLAN_CALL sound_stop(uint32_t handle) {
    FSSoundLibrary* lib = bound;
    if (!lib) return;
    auto found = lib->sounds.find(handle);
    if (found != lib->sounds.end()) found->second.playing = false;
    lib->record(FSSOUND_STOP, handle, 0, 0, lib->path_of(handle));
}

// Freeing a slot that holds nothing (a second gauge freeing a shared slot)
// is harmless; the call is still recorded under the slot's sound.
void VORLAN_CALL sound_free(uint32_t* handle) {
    FSSoundLibrary* lib = bound;
    if (!lib) return;
    const uint32_t before = handle ? *handle : 0;
    const char*    path   = lib->sounds.count(before) ? lib->path_of(before) : lib->path_at(handle);
    lib->sounds.erase(before);
    if (handle) *handle = 0;
    lib->record(FSSOUND_FREE, before, 0, 0, path);
}

FSSoundLibrary* fssound_create(void) { return new FSSoundLibrary; }

void fssound_destroy(FSSoundLibrary* library) {
    if (bound == library) bound = nullptr;
    delete library;
}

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
    if (!library || !out || index < 0 || index >= fssound_call_count(library)) return 0;
    *out = library->calls[static_cast<size_t>(index)];
    return 1;
}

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
    return found != library->sounds.end() && found->second.playing ? 1 : 0;
}

int32_t fssound_path_playing(const FSSoundLibrary* library, const char* path) {
    if (!library || !path) return 0;
    for (const auto& [handle, sound] : library->sounds)
        if (sound.playing && std::string_view(sound.path) == path) return 1;
    return 0;
}

}  // extern "C"
