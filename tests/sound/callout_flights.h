// The callouts as a pilot hears them: the ILS approach scenario flown on the
// default cockpit with the sound pack, and each sound's own part of the mix
// (its stem), made again from the sound library's calls on it alone.
#pragma once

#include <sndfile.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/scenario/runner.h"
#include "sound/track_measures.h"
#include "support.h"

namespace vorlan::sound {

inline const std::filesystem::path kPack = VORLAN_SOUND_ROOT;

// A folder of the test's own in the temporary folder, gone with it.
struct TempFolder {
    explicit TempFolder(const std::string& name) : path(own_temp_path(name)) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

// Writes samples at the track's rate as a 16-bit mono wave file, as the pack's are.
inline void write_clip(const std::filesystem::path& file, const std::vector<float>& samples) {
    SF_INFO  info{.frames = 0, .samplerate = kTrackRate, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    ASSERT_NE(out, nullptr) << file << ": " << sf_strerror(nullptr);
    EXPECT_EQ(sf_write_float(out, samples.data(), static_cast<sf_count_t>(samples.size())),
              static_cast<sf_count_t>(samples.size()));
    sf_close(out);
}

// The radio altimeter's ten callouts, top down.
inline const std::vector<std::string> kCallouts = {
    kCallout2500, kCallout1000, kCallout500, kCallout100, kCallout50,
    kCallout40,   kCallout30,   kCallout20,  kCallout10,  kCalloutMinimums,
};

// The pack's file, decoded at the track's rate.
inline std::vector<float> clip_of(const std::string& module_path,
                                  const std::filesystem::path& root = kPack) {
    std::string error;
    const auto  clip = decode(root / "Sound" / module_path.substr(module_path.find('\\') + 1), kTrackRate, &error);
    EXPECT_TRUE(clip) << error;
    return clip ? clip->samples : std::vector<float>{};
}

// The ticks at which a run of requests to play the file begins (a request
// on the tick after another continues its run).
inline std::vector<int64_t> runs_asked(const std::vector<SoundCall>& calls, const std::string& path) {
    std::vector<int64_t> begun;
    int64_t              last = -2;
    for (const SoundCall& call : calls) {
        if (call.op != SOUND_PLAY || call.path != path) continue;
        if (call.tick > last + 1) begun.push_back(call.tick);
        last = call.tick;
    }
    return begun;
}

// What one file alone put into the mix: the library's calls on it mixed
// again from root, from origin_tick up to end_tick (without one, until the
// file's last play has ended). Sample 0 is the start of origin_tick.
inline Track stem_of(const std::vector<SoundCall>& calls, const std::string& path, int64_t origin_tick,
                     std::optional<int64_t> end_tick = std::nullopt,
                     const std::filesystem::path& root = kPack) {
    std::vector<Event> events;
    std::set<uint32_t> live;  // a load of a handle that holds its sound keeps it
    for (const SoundCall& call : calls) {
        if (call.path != path) continue;
        switch (call.op) {
            case SOUND_LOAD:
                if (call.result == 1 && live.insert(call.handle).second)
                    events.push_back(load_at(call.tick, call.handle, path));
                break;
            case SOUND_PLAY:
                // Calls taken after the panel's start lack its loads: a
                // handle first met playing was loaded by then.
                if (call.result != 0 && live.insert(call.handle).second)
                    events.push_back(load_at(call.tick, call.handle, path));
                events.push_back(play_at(call.tick, call.handle, call.loop != 0));
                break;
            case SOUND_STOP: events.push_back(stop_at(call.tick, call.handle)); break;
            case SOUND_FREE:
                live.erase(call.handle);
                events.push_back(free_at(call.tick, call.handle));
                break;
            default: break;
        }
    }
    return mix(root, events, end_tick, origin_tick).track;
}

// The ILS approach as it stands in scenarios/, flown with the pack: its
// timeline, every sound call and the track, taken before the panel stops.
struct IlsFlight {
    int                    status = -1;
    std::string            timeline;
    std::vector<SoundCall> calls;
    SoundTrack             track;
};

inline IlsFlight fly_ils_approach() {
    IlsFlight                  flight;
    scenario::RunOptions       options{.module = module_beside_program()};
    options.before_start   = [](Panel& panel) { panel.set_sound_folder(kPack); };
    options.on_sound_calls = [&flight](const std::vector<SoundCall>& calls) {
        flight.calls.insert(flight.calls.end(), calls.begin(), calls.end());
    };
    options.before_stop = [&flight](const Panel& panel) { flight.track = panel.sound_track(); };
    std::ostringstream out, err;
    flight.status =
        scenario::run_scenario(std::filesystem::path(VORLAN_PANELS_DIR) / ".." / "scenarios" / "ils_approach.scn",
                               options, out, err);
    flight.timeline = out.str() + err.str();
    return flight;
}

}  // namespace vorlan::sound
