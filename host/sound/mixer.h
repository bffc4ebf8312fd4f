// The mixer behind the substitute sound library: it decodes the wave files the
// module asks for and mixes every sound that plays into one mono track whose
// time is the simulator's tick counter, so that a person can listen to a run
// and a test can measure when each sound began.
//
// Time. The counter runs at 18 ticks a second; tick T begins at track sample
// (T - origin_tick) * rate / 18 (at 22050 Hz, 1225 samples a tick). Calls are
// taken in the order they come; one that names a tick before the track's
// current end (or before the origin) acts at the current end: time does not go
// back.
//
// What the calls do, on handles the caller (the sound library) gives out:
//   load  resolves the module's relative path ("Sound\X.wav", backslashes)
//         against the root folder and decodes the file. A path that is
//         absolute or climbs out of the root with "..", a missing file and a
//         file that is no readable audio all fail; the handle then holds
//         nothing. Loading a handle that holds a sound replaces it (and
//         silences it). A file loaded under several handles is decoded once.
//   play  starts the sound from its beginning, once or looping. A play of a
//         handle that holds nothing fails. A play of a sound that is already
//         playing neither restarts it nor adds a second copy: it goes on where
//         it is and takes the new loop flag (a looping sound asked to play once
//         finishes its current pass). The module asks for its warnings on every
//         update while they hold (the overspeed clacker, the gear horn, the air
//         cart every frame; the ground-proximity calls every ninth tick), so a
//         restart would stutter and an overlap would pile up copies.
//   stop  silences the sound at once; the next play starts from the beginning.
//         Stopping a sound that is not playing, or an unknown handle, does
//         nothing.
//   free  silences the sound and forgets the handle. Freeing an unknown or
//         already freed handle does nothing.
//
// Files may be mono or stereo at any sample rate: stereo is averaged to mono
// and other rates are resampled (linearly) to the track's rate.
//
// Length. A track holds at most kMaxTrackSeconds; a run that goes on longer
// (or a tick counter that jumps far ahead) is mixed up to there and the track
// says it was cut short, rather than fill memory with hours of sound. A
// track taken as it is heard (take_heard) holds only what was not taken.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorlan::sound {

inline constexpr int kTicksPerSecond = 18;
inline constexpr int kTrackRate      = 22050;
inline constexpr int kMaxTrackSeconds = 30 * 60;

enum class EventKind { load, play, stop, free };

// One call to the sound library, stamped with the tick at which it was made.
struct Event {
    int64_t     tick   = 0;
    EventKind   kind   = EventKind::play;
    uint32_t    handle = 0;   // the handle the call names (load: the one it fills)
    bool        loop   = false;  // play: loop until stopped
    std::string path;         // load: the module's path, "Sound\X.wav"
};

struct LoadResult {
    bool        loaded = false;
    std::string error;  // why not, naming the file, when loaded is false
};

struct Track {
    int                rate = kTrackRate;
    std::vector<float> samples;            // mono, full scale is 1.0
    bool               cut_short = false;  // the run went on past kMaxTrackSeconds
};

// A decoded sound at the track's rate.
struct Clip {
    std::vector<float> samples;
};

// Decodes one file into a clip at the given rate; nullopt and a reason when it
// cannot be read.
std::optional<Clip> decode(const std::filesystem::path& file, int rate, std::string* error);

class Mixer {
  public:
    // root: the folder the module's relative paths start from, the one that
    // holds Sound/ (the simulator's folder; in the build, the build folder).
    // max_seconds: the longest track kept.
    explicit Mixer(std::filesystem::path root, int rate = kTrackRate, int64_t origin_tick = 0,
                   int max_seconds = kMaxTrackSeconds);

    LoadResult load(int64_t tick, uint32_t handle, std::string_view path);
    bool       play(int64_t tick, uint32_t handle, bool loop);  // false: nothing to play
    void       stop(int64_t tick, uint32_t handle);
    void       free(int64_t tick, uint32_t handle);
    bool       playing(uint32_t handle) const;  // as of the last call
    // Whether the handle's sound is heard at the start of tick, given no call
    // in between (a sound playing once may have ended by then).
    bool       sounding(uint32_t handle, int64_t tick) const;
    int64_t    origin_tick() const { return origin_tick_; }

    // Carries out one recorded call; for a load, its result.
    LoadResult apply(const Event& event);

    // The track up to the start of end_tick; without one, up to the last call
    // and on until every sound playing once has ended (loops stop there).
    Track finish(std::optional<int64_t> end_tick = std::nullopt);
    // What a listener has heard by the start of end_tick and what still rings
    // on: the track up to there and on until every sound playing once there
    // has ended (loops play on with them and stop where the track ends). The
    // mixer stays as it was, so that more calls may follow.
    Track heard_by(int64_t end_tick) const;

    // What a listener has heard by the start of end_tick and was not taken
    // before, taken: the mixer forgets it, so that a track taken as it goes
    // holds only what is still to come, however long the run (and is never
    // cut short). finish and heard_by then give what was not taken.
    std::vector<float> take_heard(int64_t end_tick);

    // The file a relative path names under the root, or nullopt (and a
    // reason) for a path that is empty, absolute or leaves the root.
    std::optional<std::filesystem::path> resolve(std::string_view path, std::string* error) const;

  private:
    struct Voice {
        std::shared_ptr<const Clip> clip;
        bool                        playing = false;
        bool                        looping = false;
        size_t                      cursor  = 0;
    };

    size_t sample_of(int64_t tick) const;
    void   advance_to(size_t sample);
    void   ring_out();  // on until every sound playing once has ended; loops with them
    void   render(Voice& voice, size_t from, size_t to);
    Track  track() const;

    std::filesystem::path                                    root_;
    int                                                      rate_;
    int64_t                                                  origin_tick_;
    size_t                                                   max_samples_;
    std::vector<float>                                       track_;  // from sample taken_ on
    size_t                                                   taken_ = 0;
    bool                                                     cut_short_ = false;
    std::map<uint32_t, Voice>                                voices_;
    std::map<std::filesystem::path, std::shared_ptr<const Clip>> decoded_;
};

// Carries out the calls in order and returns the track (see Mixer::finish)
// and, for each load call in order, its result.
struct Mix {
    Track                   track;
    std::vector<LoadResult> loads;
};
Mix mix(const std::filesystem::path& root, std::span<const Event> events,
        std::optional<int64_t> end_tick = std::nullopt, int64_t origin_tick = 0);

// Writes the track as a 16-bit mono WAV file, clipping what exceeds full scale.
// Returns false and a reason when the file cannot be written.
bool write_wav(const std::filesystem::path& file, const Track& track, std::string* error);

}  // namespace vorlan::sound
