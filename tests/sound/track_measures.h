// Measures taken on a mixed track, as a listener would: loudness per tick and
// as the ear weighs it, the moments sounds begin, how long a sound is heard
// and how steady a loop is; and short ways to write the calls a track is made
// of.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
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

// How loud a sound is, in LUFS (dB below full scale, as broadcast loudness is
// measured): the mean power of its loudest 400 ms after the ear's weighting,
// a shelf of +4 dB above 1.7 kHz and a high-pass at 38 Hz (the loudness
// standard's two filter sections, designed for the track's rate from their
// analogue forms). A sound shorter than 400 ms counts as 400 ms with silence
// after it, so that silence after a sound changes nothing. A full-scale
// 1 kHz sine is -3 LUFS.
inline double loudness(const std::vector<float>& samples, int rate = kTrackRate) {
    const auto run = [](std::vector<double>& x, double b0, double b1, double b2, double a1, double a2) {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& v : x) {
            const double y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = v, y2 = y1, y1 = y, v = y;
        }
    };
    std::vector<double> x(samples.begin(), samples.end());
    {  // the shelf
        const double q = 0.7071752369554196, k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
        const double high = std::pow(10.0, 3.999843853973347 / 20), band = std::pow(high, 0.4996667741545416);
        const double a0 = 1 + k / q + k * k;
        run(x, (high + band * k / q + k * k) / a0, 2 * (k * k - high) / a0, (high - band * k / q + k * k) / a0,
            2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0);
    }
    {  // the high-pass
        const double q = 0.5003270373238773, k = std::tan(std::numbers::pi * 38.13547087602444 / rate);
        const double a0 = 1 + k / q + k * k;
        run(x, 1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0);
    }
    const size_t        window = static_cast<size_t>(rate) * 4 / 10;
    std::vector<double> sums(x.size() + 1, 0.0);
    for (size_t i = 0; i < x.size(); ++i) sums[i + 1] = sums[i] + x[i] * x[i];
    double loudest = 0;
    for (size_t end = std::min(window, x.size()); end <= x.size(); ++end)
        loudest = std::max(loudest, sums[end] - sums[end - std::min(window, end)]);
    return -0.691 + 10 * std::log10(loudest / window);
}

// How far a loop's level swings as it plays round and round: its loudness
// tick by tick (rms), the loudest tick over the quietest, in dB.
inline double swing_db(const std::vector<float>& loop) {
    double loudest = 0, quietest = INFINITY;
    for (size_t from = 0; from < loop.size(); from += kTick / 4) {
        double sum = 0;
        for (size_t i = from; i < from + kTick; ++i) sum += loop[i % loop.size()] * loop[i % loop.size()];
        loudest  = std::max(loudest, sum);
        quietest = std::min(quietest, sum);
    }
    return 10 * std::log10(loudest / quietest);
}

// How long a sound is heard: up to its last sample louder than a hundredth of
// its peak (a callout's words, without the silence after them).
inline size_t heard_length(const std::vector<float>& samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::fabs(sample));
    size_t end = samples.size();
    while (end > 0 && std::fabs(samples[end - 1]) <= peak / 100) --end;
    return end;
}

// The ticks at which a clip begins in a track that holds nothing but it (a
// stem): where its first two ticks (or all of it, if shorter) lie in the
// track, correlated above 0.9; sounds start on a tick. An energy onset would
// not do here: a callout that ends and is started again by the next request
// is heard twice, with a gap too short to tell from a pause within a word.
inline std::vector<int64_t> clip_starts(const Track& stem, const std::vector<float>& clip) {
    const size_t opening = std::min(clip.size(), 2 * kTick);
    double       itself  = 0;
    for (size_t i = 0; i < opening; ++i) itself += double{clip[i]} * clip[i];
    // Silent ticks are passed over without correlating.
    std::vector<bool> silent(stem.samples.size() / kTick + 2, true);
    for (size_t i = 0; i < stem.samples.size(); ++i)
        if (stem.samples[i] != 0.0f) silent[i / kTick] = false;
    std::vector<int64_t> starts;
    for (size_t tick = 0; itself > 0 && tick * kTick + opening <= stem.samples.size(); ++tick) {
        if (silent[tick] && silent[tick + 1]) continue;
        const float* there = stem.samples.data() + tick * kTick;
        double       along = 0, power = 0;
        for (size_t i = 0; i < opening; ++i) {
            along += double{there[i]} * clip[i];
            power += double{there[i]} * there[i];
        }
        if (power > 0 && along / std::sqrt(itself * power) > 0.9) starts.push_back(static_cast<int64_t>(tick));
    }
    return starts;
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
