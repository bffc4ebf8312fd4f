// The substitute sound library: the four operations the module imports, and a
// plain C control interface through which a host keeps one library state per
// panel, reads what was called and scripts what loads and plays return.
//
// The module's four operations carry no context, so the host binds the
// library state that is to receive them around each of its calls into the
// module (fssound_bind), and restores the previous binding afterwards.
// Nothing of one library state is seen from another.
#pragma once

#include <stdint.h>

#include "frame/records.h"

#if defined(_WIN32)
#if defined(FSSOUND_BUILDING)
#define FSSOUND_API  // the library's module-definition file names its exports
#else
#define FSSOUND_API __declspec(dllimport)
#endif
#else
#define FSSOUND_API __attribute__((visibility("default")))
#endif

extern "C" {

FSSOUND_API int32_t VORLAN_CALL sound_load(uint32_t* handle, const char* path);
FSSOUND_API int32_t VORLAN_CALL sound_play(uint32_t handle, int32_t loop);
FSSOUND_API void    VORLAN_CALL sound_stop(uint32_t handle);
FSSOUND_API void    VORLAN_CALL sound_free(uint32_t* handle);

enum FSSoundOp : int32_t {
    FSSOUND_LOAD = 1,
    FSSOUND_PLAY = 7,
    FSSOUND_STOP = 13,
    FSSOUND_FREE = 14,
};

// One recorded call, stamped with the host's frame and tick at the time.
// handle is the handle the call names: the one a load left at the address
// (the new one when it loaded), the one a free found there, the one a play or
// stop was given. result is what the call returned (0 for stop and free);
// path is the sound the handle stood for, or for load and free the sound last
// loaded through that address ("" when there is none). The path stays valid
// as long as the library state that recorded it.
struct FSSoundCall {
    int32_t     op;
    uint32_t    handle;
    int32_t     loop;
    int32_t     result;
    uint32_t    frame;
    uint32_t    tick;
    const char* path;
};

// One library state: its sounds, its scripted results and its call log.
struct FSSoundLibrary;

FSSOUND_API struct FSSoundLibrary* fssound_create(void);
FSSOUND_API void                   fssound_destroy(struct FSSoundLibrary* library);

// Makes library the one the four operations act on, on this thread, and
// returns the one bound before (null when none was). With none bound, loads
// and plays fail (0) and nothing is recorded.
FSSOUND_API struct FSSoundLibrary* fssound_bind(struct FSSoundLibrary* library);

// The frame and tick that the calls from now on are stamped with.
FSSOUND_API void fssound_set_time(struct FSSoundLibrary* library, uint32_t frame, uint32_t tick);

FSSOUND_API int32_t fssound_call_count(const struct FSSoundLibrary* library);
// Copies call number index (from 0, the oldest kept); returns 0 when there is
// no such call.
FSSOUND_API int32_t fssound_call(const struct FSSoundLibrary* library, int32_t index, struct FSSoundCall* out);
// Forgets the oldest count calls (all of them when count is larger).
FSSOUND_API void    fssound_forget_calls(struct FSSoundLibrary* library, int32_t count);

// Queues the result of a coming load or play; unscripted calls succeed
// (load 1, play 1), and a play of a handle that is not loaded returns 0.
FSSOUND_API void    fssound_script_load(struct FSSoundLibrary* library, int32_t result);
FSSOUND_API void    fssound_script_play(struct FSSoundLibrary* library, int32_t result);
// 1 while the sound the handle stands for is playing.
FSSOUND_API int32_t fssound_is_playing(const struct FSSoundLibrary* library, uint32_t handle);
// 1 while any loaded sound of this path is playing.
FSSOUND_API int32_t fssound_path_playing(const struct FSSoundLibrary* library, const char* path);

}  // extern "C"
