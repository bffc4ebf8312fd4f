// Measures taken on a mixed track, as a listener would: loudness per tick and
// the moments sounds begin; and short ways to write the calls a track is made of.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "host/sound/mixer.h"

namespace vorlan::sound {

inline constexpr size_t kTick = kTrackRate / kTicksPerSecond;  // samples

inline double rms(const Track& track, size_t from, size_t to) {
    to = std::min(to, track.samples.size());
    if (from >= to) return 0.0;
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += track.samples[i] * track.samples[i];
    return std::sqrt(sum / (to - from));
}

inline double tick_rms(const Track& track, int64_t tick) { return rms(track, tick * kTick, (tick + 1) * kTick); }

// Samples at which the sound rises above rise out of a tenth of a second of
// quiet (below 0.005), measured on a 5 ms energy envelope. A voice that opens
// on a soft consonant ("five", "thirty") takes some milliseconds to reach
// the default; where the quiet between sounds is silence, a rise just above
// the quiet finds its first sound.
inline std::vector<size_t> onsets(const Track& track, double rise = 0.02) {
    const size_t        window = 110, quiet_needed = 2205;
    std::vector<size_t> found;
    double              sum   = 0;
    size_t              quiet = 0;
    bool                armed = true;  // the track starts out of silence
    for (size_t i = 0; i < track.samples.size(); ++i) {
        sum += track.samples[i] * track.samples[i];
        if (i >= window) sum -= track.samples[i - window] * track.samples[i - window];
        const double level = std::sqrt(std::max(0.0, sum) / window);
        quiet = level < 0.005 ? quiet + 1 : 0;
        if (quiet >= quiet_needed) armed = true;
        if (armed && level > rise) {
            found.push_back(i);
            armed = false;
        }
    }
    return found;
}

inline Event load_at(int64_t tick, uint32_t handle, std::string path) {
    return {.tick = tick, .kind = EventKind::load, .handle = handle, .path = std::move(path)};
}
inline Event play_at(int64_t tick, uint32_t handle, bool loop = false) {
    return {.tick = tick, .kind = EventKind::play, .handle = handle, .loop = loop};
}
inline Event stop_at(int64_t tick, uint32_t handle) { return {.tick = tick, .kind = EventKind::stop, .handle = handle}; }
inline Event free_at(int64_t tick, uint32_t handle) { return {.tick = tick, .kind = EventKind::free, .handle = handle}; }

}  // namespace vorlan::sound
