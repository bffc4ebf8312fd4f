#include "host/sound/fssound.h"

#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace {

struct Sound {
    std::string path;
    bool        playing = false;
    bool        looping = false;
};

struct Library {
    std::vector<FSSoundCall>  calls;
    std::map<uint32_t, Sound> sounds;  // by handle; a freed handle is gone
    std::deque<int32_t>       load_results;
    std::deque<int32_t>       play_results;
    uint32_t                  next_handle = 1;
};

Library& library() {
    static Library instance;
    return instance;
}

std::string path_of(uint32_t handle) {
    auto found = library().sounds.find(handle);
    return found == library().sounds.end() ? std::string() : found->second.path;
}

void record(int32_t op, uint32_t handle, int32_t loop, int32_t result, const std::string& path) {
    FSSoundCall call{};
    call.op     = op;
    call.handle = handle;
    call.loop   = loop;
    call.result = result;
    std::strncpy(call.path, path.c_str(), FSSOUND_PATH_MAX - 1);
    library().calls.push_back(call);
}

int32_t next_result(std::deque<int32_t>& script, int32_t otherwise) {
    if (script.empty()) return otherwise;
    const int32_t result = script.front();
    script.pop_front();
    return result;
}

}  // namespace

extern "C" {

int32_t VORLAN_CALL sound_load(uint32_t* handle, const char* path) {
    Library&          lib    = library();
    const std::string name   = path ? path : "";
    const uint32_t    before = handle ? *handle : 0;
    const int32_t     result = next_result(lib.load_results, 1);
    if (result == 1 && handle) {
        *handle = lib.next_handle++;
        lib.sounds[*handle] = Sound{name};
    }
    record(FSSOUND_LOAD, before, 0, result, name);
    return result;
}

int32_t VORLAN_CALL sound_play(uint32_t handle, int32_t loop) {
    Library&      lib    = library();
    auto          found  = lib.sounds.find(handle);
    const int32_t loaded = found != lib.sounds.end() ? 1 : 0;
    const int32_t result = next_result(lib.play_results, loaded);
    if (result != 0 && loaded) {
        found->second.playing = true;
        found->second.looping = loop != 0;
    }
    record(FSSOUND_PLAY, handle, loop, result, path_of(handle));
    return result;
}

void VORLAN_CALL sound_stop(uint32_t handle) {
    auto found = library().sounds.find(handle);
    if (found != library().sounds.end()) found->second.playing = false;
    record(FSSOUND_STOP, handle, 0, 0, path_of(handle));
}

void VORLAN_CALL sound_free(uint32_t* handle) {
    const uint32_t    before = handle ? *handle : 0;
    const std::string path   = path_of(before);
    library().sounds.erase(before);
    if (handle) *handle = 0;
    record(FSSOUND_FREE, before, 0, 0, path);
}

void fssound_reset(void) { library() = Library{}; }

int32_t fssound_call_count(void) { return static_cast<int32_t>(library().calls.size()); }

int32_t fssound_call(int32_t index, FSSoundCall* out) {
    if (index < 0 || index >= fssound_call_count() || !out) return 0;
    *out = library().calls[static_cast<size_t>(index)];
    return 1;
}

void fssound_script_load(int32_t result) { library().load_results.push_back(result); }
void fssound_script_play(int32_t result) { library().play_results.push_back(result); }

int32_t fssound_is_playing(uint32_t handle) {
    auto found = library().sounds.find(handle);
    return found != library().sounds.end() && found->second.playing ? 1 : 0;
}

}  // extern "C"
