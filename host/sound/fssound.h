// The substitute sound library: the four operations the module imports, and a
// plain C control interface through which the host and the tests read what
// was called and script what loads and plays return.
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

enum { FSSOUND_PATH_MAX = 260 };

// One recorded call. handle is the handle passed in (for load and free, the
// value found at the address before the call); result is what the call
// returned (0 for stop and free); path is the sound the handle stood for.
struct FSSoundCall {
    int32_t  op;
    uint32_t handle;
    int32_t  loop;
    int32_t  result;
    char     path[FSSOUND_PATH_MAX];
};

// Forgets every call, every sound and every scripted result.
FSSOUND_API void    fssound_reset(void);
FSSOUND_API int32_t fssound_call_count(void);
// Copies call number index (from 0); returns 0 when there is no such call.
FSSOUND_API int32_t fssound_call(int32_t index, struct FSSoundCall* out);
// Queues the result of a coming load or play; unscripted calls succeed
// (load 1, play 1), and a play of a handle that is not loaded returns 0.
FSSOUND_API void    fssound_script_load(int32_t result);
FSSOUND_API void    fssound_script_play(int32_t result);
// 1 while the sound the handle stands for is playing.
FSSOUND_API int32_t fssound_is_playing(uint32_t handle);

}  // extern "C"
