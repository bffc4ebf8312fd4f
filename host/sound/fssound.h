// The substitute sound library: the four operations the module imports, and a
// plain C control interface through which a host keeps one library state per
// panel, reads what was called and scripts what loads and plays return.
//
// The module's four operations carry no context, so the host binds the
// library state that is to receive them around each of its calls into the
// module (fssound_bind), and restores the previous binding afterwards.
// Nothing of one library state is seen from another.
//
// Two ways to be. A library state records every call and plays nothing:
// loads succeed and plays of a loaded handle succeed, unless scripted
// otherwise. Given a sound folder (fssound_set_sound_folder, native builds
// only), it also mixes: a load resolves the module's path ("Sound\X.wav",
// backslashes) against the folder and decodes the file, and every sound that
// plays goes into one track aligned with the tick counter (host/sound/mixer.h).
// A load whose file is missing, is no readable audio or lies outside the
// folder returns 0, the module's "not loaded", writes no handle and leaves the
// slot silent: the module then never plays it. A sound that plays once ends
// when its file has played; a looping one plays until stopped or freed.
//
// A second play of a sound that is playing neither restarts it nor adds a
// second copy: it goes on where it is and takes the new loop flag (a loop
// asked to play once ends after its current pass), and returns 1. The module
// asks for its warnings on every update while they hold, so a restart would
// stutter. Once the sound has ended, a play starts it from the beginning.
//
// Loading the same slot again while it holds its sound (a slot shared by
// several gauges, or a gauge connected twice) keeps the slot's handle, and a
// sound that plays goes on; freeing a slot that another gauge has freed
// already finds handle 0 and does nothing.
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
// loaded through that address ("" when there is none). error says why a load
// failed when the library can tell (a mixing library: the file and the
// reason), "" otherwise. Both texts stay valid as long as the library state
// that recorded them.
struct FSSoundCall {
    int32_t     op;
    uint32_t    handle;
    int32_t     loop;
    int32_t     result;
    uint32_t    frame;
    uint32_t    tick;
    const char* path;
    const char* error;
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

// ---------------------------------------------------------------- mixing

// 1 when this build of the library can mix (the Linux one), 0 when it only
// records (the Windows one: libsndfile is not built for it here).
FSSOUND_API int32_t fssound_can_mix(void);

// Makes the library state mix, finding the module's files under folder (the
// one that holds Sound\). Returns 1; 0 when this build cannot mix or the
// state has already been asked to load a sound (its handles would be unknown
// to the mixer).
FSSOUND_API int32_t fssound_set_sound_folder(struct FSSoundLibrary* library, const char* folder);

// A mixed track: mono samples at rate, full scale 1.0; sample 0 is the start
// of origin_tick, the tick of the first call after the sound folder was given.
struct FSSoundTrack {
    int32_t      rate;
    uint32_t     origin_tick;
    int32_t      cut_short;  // 1: the run went on past the longest track kept
    int64_t      length;     // samples
    const float* samples;    // valid until the next fssound_mix_track, fssound_take_heard or fssound_destroy
};

// The track a listener has heard by the start of end_tick, and on until every
// sound playing once then has ended. Later calls go on mixing. Returns 0 (and
// an empty track) when the state does not mix.
FSSOUND_API int32_t fssound_mix_track(struct FSSoundLibrary* library, uint32_t end_tick, struct FSSoundTrack* out);

// What a listener has heard by the start of end_tick and was not taken
// before, taken (its samples from the first not taken before): the state
// forgets them, so that a track taken as it goes holds only what is still to
// come. fssound_mix_track then gives what was not taken. Returns 0 (and an
// empty track) when the state does not mix.
FSSOUND_API int32_t fssound_take_heard(struct FSSoundLibrary* library, uint32_t end_tick, struct FSSoundTrack* out);

// Writes count samples at rate as a 16-bit mono WAV file, clipping what exceeds
// full scale. Returns 1; 0 with the reason in error (error_size bytes, cut to
// fit) when it cannot, or when this build cannot mix.
FSSOUND_API int32_t fssound_write_wav(const float* samples, int64_t count, int32_t rate, const char* file,
                                      char* error, int32_t error_size);

}  // extern "C"
