#include "host/sound/mixer.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace vorlan::sound {

namespace {

// Lets unique_ptr close the file on every return path; unique_ptr skips the deleter for null, so a
// failed open needs no special case.
struct SndFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndFilePtr = std::unique_ptr<SNDFILE, SndFileCloser>;

// A caller that does not want the reason may pass null.
void set_error(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Linear interpolation from one rate to another; enough for a listening track.
std::vector<float> resample(const std::vector<float>& in, int from_rate, int to_rate) {
    // The empty case must leave here, since in.size() - 1 below would wrap around.
    if (from_rate == to_rate || in.empty()) return in;
    const double ratio  = static_cast<double>(from_rate) / to_rate;
    // The last output position never passes the last input sample. Doubling the rate of 4 samples
    // gives ratio 0.5 and floor(3 / 0.5) + 1 = 7 samples, at positions 0 to 3.
    const size_t length = static_cast<size_t>(std::floor((in.size() - 1) / ratio)) + 1;
    std::vector<float> out(length);
    for (size_t i = 0; i < length; ++i) {
        const double position = i * ratio;
        const size_t index    = static_cast<size_t>(position);
        const double fraction = position - index;
        const float  next     = index + 1 < in.size() ? in[index + 1] : in[index];
        out[i] = static_cast<float>(in[index] + (next - in[index]) * fraction);
    }
    return out;
}

}  // namespace

std::optional<Clip> decode(const std::filesystem::path& file, int rate, std::string* error) {
    // libsndfile expects the format field to be zero when a file is opened for reading.
    SF_INFO    info{};
    SndFilePtr sound{sf_open(file.c_str(), SFM_READ, &info)};
    if (!sound) {
        // With no open file there is no handle to ask, so the library's global error is read.
        set_error(error, file.string() + ": " + sf_strerror(nullptr));
        return std::nullopt;
    }
    if (info.channels < 1 || info.samplerate < 1) {
        set_error(error, file.string() + ": no channels or no sample rate");
        return std::nullopt;
    }
    std::vector<float> frames(static_cast<size_t>(info.frames) * info.channels);
    const sf_count_t   read = sf_readf_float(sound.get(), frames.data(), info.frames);
    // Counts are in frames, one sample per channel each. A file that yields fewer than its header
    // promises is refused whole.
    if (read != info.frames) {
        set_error(error, file.string() + ": " + sf_strerror(sound.get()));
        return std::nullopt;
    }
    std::vector<float> mono(static_cast<size_t>(info.frames));
    for (size_t frame = 0; frame < mono.size(); ++frame) {
        float sum = 0.0f;
        for (int channel = 0; channel < info.channels; ++channel)
            sum += frames[frame * info.channels + channel];
        // Averaging keeps the sum within full scale: 0.5 and -0.25 become 0.125.
        mono[frame] = sum / info.channels;
    }
    return Clip{resample(mono, info.samplerate, rate)};
}

Mixer::Mixer(std::filesystem::path root, int rate, int64_t origin_tick, int max_seconds)
    : root_(std::move(root)),
      rate_(rate),
      origin_tick_(origin_tick),
      max_samples_(static_cast<size_t>(std::max(max_seconds, 0)) * static_cast<size_t>(std::max(rate, 0))) {}

std::optional<std::filesystem::path> Mixer::resolve(std::string_view path, std::string* error) const {
    std::string relative(path);
    // This comes before the checks because on Linux a backslash is an ordinary character, and a
    // ".." between backslashes would not be seen as a path part of its own.
    std::replace(relative.begin(), relative.end(), '\\', '/');
    const std::filesystem::path name(relative);
    // A drive letter ("C:...") or a leading slash would leave the root.
    const bool absolute = name.is_absolute() || name.has_root_path() ||
                          (relative.size() >= 2 && relative[1] == ':');
    // Whole parts are compared, so "a..b.wav" passes while "Sound/../X.wav" is refused even though
    // it would end up inside the root.
    const bool climbs = std::any_of(name.begin(), name.end(),
                                    [](const std::filesystem::path& part) { return part == ".."; });
    if (relative.empty() || absolute || climbs) {
        set_error(error, "\"" + std::string(path) + "\": not a path inside the sound folder");
        return std::nullopt;
    }
    return root_ / name;
}

size_t Mixer::sample_of(int64_t tick) const {
    if (tick <= origin_tick_) return 0;
    // Unsigned subtraction cannot overflow, however far apart the two ticks are.
    const uint64_t ticks = static_cast<uint64_t>(tick) - static_cast<uint64_t>(origin_tick_);
    const uint64_t rate  = static_cast<uint64_t>(std::max(rate_, 1));
    if (ticks > UINT64_MAX / rate) return SIZE_MAX;  // far beyond the longest track
    // Multiplying before dividing, and counting from the origin, keeps rounding from adding up: at
    // 8000 Hz ticks 1, 2 and 3 begin at samples 444, 888 and 1333.
    return static_cast<size_t>(ticks * rate / kTicksPerSecond);
}

// Adds the voice to track samples from up to to, one run of the clip at a time. A looping clip of
// 1000 samples filling 2450 is added as 1000, 1000 and 450, leaving the cursor at 450.
void Mixer::render(Voice& voice, size_t from, size_t to) {
    const std::vector<float>& clip = voice.clip->samples;
    size_t                    at   = from;
    while (voice.playing && at < to) {
        if (voice.cursor >= clip.size()) {
            voice.cursor = 0;
            // An empty clip has to stop even when looping, because it would add nothing and the
            // loop would never end.
            if (!voice.looping || clip.empty()) {
                voice.playing = false;
                break;
            }
        }
        const size_t count = std::min(to - at, clip.size() - voice.cursor);
        for (size_t i = 0; i < count; ++i) track_[at + i] += clip[voice.cursor + i];
        at += count;
        voice.cursor += count;
    }
    // A sound that has just played its last sample is over, not still playing.
    if (voice.playing && !voice.looping && voice.cursor >= clip.size()) {
        voice.playing = false;
        voice.cursor  = 0;
    }
}

void Mixer::advance_to(size_t sample) {
    // sample counts from the origin; the track holds what was not taken.
    sample = sample > taken_ ? sample - taken_ : 0;
    if (sample > max_samples_) {
        sample     = max_samples_;
        cut_short_ = true;
    }
    const size_t from = track_.size();
    if (sample <= from) return;
    track_.resize(sample, 0.0f);
    for (auto& [handle, voice] : voices_)
        if (voice.playing) render(voice, from, sample);
}

std::vector<float> Mixer::take_heard(int64_t end_tick) {
    const size_t end = sample_of(end_tick);
    advance_to(end);
    const size_t       heard = std::min(track_.size(), end > taken_ ? end - taken_ : 0);
    std::vector<float> taken(track_.begin(), track_.begin() + static_cast<std::ptrdiff_t>(heard));
    track_.erase(track_.begin(), track_.begin() + static_cast<std::ptrdiff_t>(heard));
    taken_ += heard;
    return taken;
}

LoadResult Mixer::load(int64_t tick, uint32_t handle, std::string_view path) {
    advance_to(sample_of(tick));
    // Dropped before the path is checked, so a failed load leaves the handle empty.
    voices_.erase(handle);
    std::string error;
    const auto  file = resolve(path, &error);
    if (!file) return {false, error};
    auto cached = decoded_.find(*file);
    if (cached == decoded_.end()) {
        std::optional<Clip> clip = decode(*file, rate_, &error);
        // Failures are not cached; a later load of the same path tries the file again.
        if (!clip) return {false, error};
        cached = decoded_.emplace(*file, std::make_shared<const Clip>(std::move(*clip))).first;
    }
    voices_[handle] = Voice{.clip = cached->second};
    return {true, {}};
}

bool Mixer::play(int64_t tick, uint32_t handle, bool loop) {
    advance_to(sample_of(tick));
    auto found = voices_.find(handle);
    if (found == voices_.end()) return false;
    Voice& voice = found->second;
    if (!voice.playing) {
        voice.playing = true;
        voice.cursor  = 0;
    }
    voice.looping = loop;
    return true;
}

void Mixer::stop(int64_t tick, uint32_t handle) {
    advance_to(sample_of(tick));
    auto found = voices_.find(handle);
    if (found == voices_.end()) return;
    found->second.playing = false;  // the next play starts from the beginning
}

void Mixer::free(int64_t tick, uint32_t handle) {
    advance_to(sample_of(tick));
    voices_.erase(handle);
}

bool Mixer::playing(uint32_t handle) const {
    auto found = voices_.find(handle);
    return found != voices_.end() && found->second.playing;
}

bool Mixer::sounding(uint32_t handle, int64_t tick) const {
    auto found = voices_.find(handle);
    if (found == voices_.end() || !found->second.playing) return false;
    const Voice& voice = found->second;
    if (voice.looping) return true;
    const size_t at  = sample_of(tick);
    const size_t end = taken_ + track_.size();
    const size_t elapsed = at > end ? at - end : 0;
    return elapsed < voice.clip->samples.size() - voice.cursor;
}

LoadResult Mixer::apply(const Event& event) {
    switch (event.kind) {
        case EventKind::load: return load(event.tick, event.handle, event.path);
        case EventKind::play: play(event.tick, event.handle, event.loop); break;
        case EventKind::stop: stop(event.tick, event.handle); break;
        case EventKind::free: free(event.tick, event.handle); break;
    }
    return {true, {}};
}

void Mixer::ring_out() {
    size_t longest = 0;
    for (const auto& [handle, voice] : voices_)
        if (voice.playing && !voice.looping) longest = std::max(longest, voice.clip->samples.size() - voice.cursor);
    advance_to(taken_ + track_.size() + longest);
}

Track Mixer::track() const { return Track{.rate = rate_, .samples = track_, .cut_short = cut_short_}; }

// An end tick before the track's current end does not shorten it.
Track Mixer::finish(std::optional<int64_t> end_tick) {
    if (end_tick)
        advance_to(sample_of(*end_tick));
    else
        ring_out();
    return track();
}

Track Mixer::heard_by(int64_t end_tick) const {
    // The copy duplicates the track and the cursors but shares the decoded clips.
    Mixer listener = *this;
    listener.advance_to(listener.sample_of(end_tick));
    listener.ring_out();
    return listener.track();
}

Mix mix(const std::filesystem::path& root, std::span<const Event> events,
        std::optional<int64_t> end_tick, int64_t origin_tick) {
    Mixer mixer(root, kTrackRate, origin_tick);
    Mix   result;
    for (const Event& event : events) {
        LoadResult outcome = mixer.apply(event);
        // Results are kept for loads alone, so loads[n] belongs to the nth load event, not the nth
        // event.
        if (event.kind == EventKind::load) result.loads.push_back(std::move(outcome));
    }
    result.track = mixer.finish(end_tick);
    return result;
}

bool write_wav(const std::filesystem::path& file, const Track& track, std::string* error) {
    SF_INFO info{};
    info.samplerate = track.rate;
    info.channels   = 1;
    info.format     = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SndFilePtr sound{sf_open(file.c_str(), SFM_WRITE, &info)};
    if (!sound) {
        set_error(error, file.string() + ": " + sf_strerror(nullptr));
        return false;
    }
    // Without clipping, a sum above 1.0 could wrap to the opposite sign in the 16-bit conversion.
    sf_command(sound.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
    const auto frames  = static_cast<sf_count_t>(track.samples.size());
    const auto written = sf_writef_float(sound.get(), track.samples.data(), frames);
    if (written != frames) {
        set_error(error, file.string() + ": " + sf_strerror(sound.get()));
        return false;
    }
    return true;
}

}  // namespace vorlan::sound
