// The generated sound pack: every file the module asks for, at its path,
// in one format, fitting its use.
#include <gtest/gtest.h>

#if VORLAN_HAVE_MIXER

#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/sound/mixer.h"
#include "sound/track_measures.h"

namespace vorlan::sound {
namespace {

// The folder holds both the pack, in its Sound subfolder, and the soundpack generator that one
// test runs again. The first tests look at the files themselves, decoded or byte by byte. The
// MixerPack tests hand this root to mix with timed load, play, stop and free events and measure
// the resulting track with onsets and tick_rms.
const std::filesystem::path kRoot = VORLAN_SOUND_ROOT;

// The 30 files, spelt as the module passes them to the sound library.
const char* const kModulePaths[] = {
    "Sound\\Vorlan_click.wav",           "Sound\\Vorlan_FPDA_bigswitch_click.wav",
    "Sound\\Vorlan_inverters.wav",       "Sound\\Vorlan_chime.wav",
    "Sound\\Vorlan_RP_ding_dong.wav",    "Sound\\Vorlan_external_elec.wav",
    "Sound\\Vorlan_external_aircart.wav", "Sound\\Vorlan_cockpit2ground2.wav",
    "Sound\\Vorlan_external_air_off.wav", "Sound\\Vorlan_clear421.wav",
    "Sound\\Vorlan_gearwarn.wav",        "Sound\\Vorlan_altwarn.wav",
    "Sound\\VORLAN_HGHB_SPUP.wav",       "Sound\\VORLAN_TOWARN.wav",
    "Sound\\M7_2500.WAV",                "Sound\\M7_1000.WAV",
    "Sound\\M7_500.WAV",                 "Sound\\M7_100.WAV",
    "Sound\\M7_50.WAV",                  "Sound\\M7_40.WAV",
    "Sound\\M7_30.WAV",                  "Sound\\M7_20.WAV",
    "Sound\\M7_10.WAV",                  "Sound\\M7_MIN.WAV",
    "Sound\\Vorlan_overspeed.wav",       "Sound\\Vorlan_stkshkr.wav",
    "Sound\\Vorlan_Trim_Sound.WAV",      "Sound\\Vorlan_glideslope.wav",
    "Sound\\Vorlan_sinkrate.wav",        "Sound\\Vorlan_pullup.wav",
};

// Drops the folder: "Sound\\M7_50.WAV" becomes "M7_50.WAV". Without a backslash find returns npos,
// npos + 1 wraps to 0, and the whole string comes back.
std::string file_name(const std::string& module_path) { return module_path.substr(module_path.find('\\') + 1); }

// A clip that cannot be decoded fails the running test but does not end it, since ASSERT cannot be
// used in a function that returns a value. Callers then get an empty vector and have to cope with
// it.
std::vector<float> decoded(const std::string& module_path) {
    std::string error;
    const auto  clip = decode(kRoot / "Sound" / file_name(module_path), kTrackRate, &error);
    EXPECT_TRUE(clip) << error;
    return clip ? clip->samples : std::vector<float>{};
}

float peak(const std::vector<float>& samples) {
    float largest = 0.0f;
    for (float sample : samples) largest = std::max(largest, std::fabs(sample));
    return largest;
}

class PackFile : public testing::TestWithParam<const char*> {};

TEST_P(PackFile, LiesAtItsPathAndDecodesAsMono16Bit22050Hz) {
    const std::string path = GetParam();
    Mixer             mixer(kRoot);
    std::string       error;
    const auto        file = mixer.resolve(path, &error);
    ASSERT_TRUE(file) << error;
    ASSERT_TRUE(std::filesystem::is_regular_file(*file)) << *file;

    SF_INFO  info{};
    SNDFILE* sound = sf_open(file->c_str(), SFM_READ, &info);
    ASSERT_NE(sound, nullptr) << sf_strerror(nullptr);
    sf_close(sound);
    EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.samplerate, 22050);
    EXPECT_GT(info.frames, 0);
    EXPECT_LE(info.frames, 8 * 22050) << "a cockpit sound of more than 8 seconds";

    // Heard, and not clipped. The hum is meant to lie far under the rest
    // (the mix's test below).
    const float loudest = peak(decoded(path));
    EXPECT_GT(loudest, path == "Sound\\Vorlan_inverters.wav" ? 0.01f : 0.1f);
    EXPECT_LT(loudest, 0.9f);
}

INSTANTIATE_TEST_SUITE_P(EveryFileTheModuleAsksFor, PackFile, testing::ValuesIn(kModulePaths),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // GoogleTest takes only letters, digits and underscores in a
                             // parameter's name, and each name must be unique: "Vorlan_click.wav"
                             // becomes "Vorlan_click_wav". Two files differing only in punctuation
                             // would clash here.
                             std::string name = file_name(info.param);
                             std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

TEST(SoundPack, HoldsTheModulesFilesAndNoOthers) {
    // Sets, because a directory is listed in no particular order. Names compare by case, so
    // "M7_50.WAV" and "M7_50.wav" are different files here.
    std::set<std::string> expected, found;
    for (const char* path : kModulePaths) expected.insert(file_name(path));
    for (const auto& entry : std::filesystem::directory_iterator(kRoot / "Sound"))
        found.insert(entry.path().filename().string());
    EXPECT_EQ(found, expected);
}

// Played round and round, a loop steps and bends at its seam no more than it
// does within itself (99 in 100 of its own steps are larger): no click where
// the last sample leads back to the first.
TEST(SoundPack, LoopsJoinTheirEndToTheirStart) {
    for (const char* path : {"Sound\\Vorlan_inverters.wav", "Sound\\Vorlan_external_aircart.wav"}) {
        SCOPED_TRACE(path);
        const std::vector<float> loop = decoded(path);
        // Half a second is 11025 samples. Stopping here also keeps an empty clip from reaching the
        // modulo by n and the percentile lookups below.
        ASSERT_GT(loop.size(), 22050u / 2) << "a loop this short would buzz";
        const size_t n  = loop.size();
        const auto   at = [&](size_t i) { return loop[i % n]; };  // round the loop
        std::vector<float> steps, bends;
        // Only samples inside the loop are used, so the seam under test has no part in the limits
        // it is held to. A bend needs two samples before it, hence the start at 2.
        for (size_t i = 2; i < n; ++i) {
            steps.push_back(std::fabs(at(i) - at(i - 1)));
            bends.push_back(std::fabs(at(i) - 2 * at(i - 1) + at(i - 2)));
        }
        std::sort(steps.begin(), steps.end());
        std::sort(bends.begin(), bends.end());
        // The 99th percentile, not the maximum, so a few rough spots within the loop cannot loosen
        // the limit. With 22048 steps the index is 21827, which leaves 220 values above it.
        const float large_step = steps[steps.size() * 99 / 100], large_bend = bends[bends.size() * 99 / 100];
        EXPECT_LE(std::fabs(at(n) - at(n - 1)), large_step);
        // Two bends straddle the seam: last two samples with the first, and last sample with the
        // first two. They catch a break in slope that the step alone would let through.
        EXPECT_LE(std::fabs(at(n) - 2 * at(n - 1) + at(n - 2)), large_bend);
        EXPECT_LE(std::fabs(at(n + 1) - 2 * at(n) + at(n - 1)), large_bend);
    }
}

// At a brisk 1000 ft/min the aircraft sinks 10 ft in 0.6 s: each of the low
// callouts must be heard out before the next is due (the silence after the
// words is the callout's own, and hides nothing).
TEST(SoundPack, LowCalloutsEndBeforeTheNext) {
    for (const char* path : {"Sound\\M7_50.WAV", "Sound\\M7_40.WAV", "Sound\\M7_30.WAV", "Sound\\M7_20.WAV",
                             "Sound\\M7_10.WAV"}) {
        SCOPED_TRACE(path);
        EXPECT_LT(heard_length(decoded(path)), 0.6 * 22050);
    }
}

// The mix, by loudness as the ear weighs it (track_measures.h): every
// warning at least as loud as the loudest callout, and the inverters' hum
// well under every voice, yet heard.
TEST(SoundPack, WarningsAreAsLoudAsTheVoicesAndTheHumLiesWellUnderThem) {
    const char* const callouts[] = {"Sound\\M7_2500.WAV", "Sound\\M7_1000.WAV", "Sound\\M7_500.WAV",
                                    "Sound\\M7_100.WAV",  "Sound\\M7_50.WAV",   "Sound\\M7_40.WAV",
                                    "Sound\\M7_30.WAV",   "Sound\\M7_20.WAV",   "Sound\\M7_10.WAV",
                                    "Sound\\M7_MIN.WAV"};
    const char* const other_voices[] = {"Sound\\Vorlan_glideslope.wav",   "Sound\\Vorlan_sinkrate.wav",
                                        "Sound\\Vorlan_pullup.wav",       "Sound\\Vorlan_external_elec.wav",
                                        "Sound\\Vorlan_cockpit2ground2.wav", "Sound\\Vorlan_external_air_off.wav",
                                        "Sound\\Vorlan_clear421.wav"};
    const char* const warnings[] = {"Sound\\Vorlan_overspeed.wav", "Sound\\Vorlan_gearwarn.wav",
                                    "Sound\\VORLAN_TOWARN.wav",    "Sound\\Vorlan_stkshkr.wav",
                                    "Sound\\Vorlan_glideslope.wav", "Sound\\Vorlan_sinkrate.wav",
                                    "Sound\\Vorlan_pullup.wav"};
    double loudest_callout = -INFINITY, quietest_voice = INFINITY;
    for (const char* path : callouts) {
        loudest_callout = std::max(loudest_callout, loudness(decoded(path)));
        quietest_voice  = std::min(quietest_voice, loudness(decoded(path)));
    }
    for (const char* path : other_voices) quietest_voice = std::min(quietest_voice, loudness(decoded(path)));
    ASSERT_GT(quietest_voice, -40.0) << "the voices are heard";
    for (const char* path : warnings)
        EXPECT_GE(loudness(decoded(path)), loudest_callout) << path << " against the loudest callout";
    const double hum = loudness(decoded("Sound\\Vorlan_inverters.wav"));
    EXPECT_LE(hum, quietest_voice - 15) << "the hum against the quietest voice";
    EXPECT_GE(hum, quietest_voice - 30) << "the hum against the quietest voice";
}

// The measures: the loudness of a full-scale 1 kHz sine is -3 LUFS, and the
// loudest 400 ms counts, not the silence after; a hum of two partials a
// hertz apart swings as they beat, once a second.
TEST(SoundPack, TheMeasuresOfTheMixHearWhatTheyShould) {
    std::vector<float> sine(22050), beating(22050);
    for (size_t i = 0; i < sine.size(); ++i) {
        const double t = i / 22050.0;
        sine[i]        = static_cast<float>(std::sin(2 * std::numbers::pi * 1000 * t));
        beating[i]     = static_cast<float>(0.1 * std::sin(2 * std::numbers::pi * 400 * t) +
                                        0.025 * std::sin(2 * std::numbers::pi * 401 * t));
    }
    EXPECT_NEAR(loudness(sine), -3.0, 0.1);
    std::vector<float> padded = sine;
    padded.resize(3 * 22050, 0.0f);
    EXPECT_DOUBLE_EQ(loudness(padded), loudness(sine));
    std::vector<float> short_sine(sine.begin(), sine.begin() + 22050 / 10);
    EXPECT_NEAR(loudness(short_sine), -3.0 - 10 * std::log10(4.0), 0.1) << "a tenth of a second counts as 400 ms";
    EXPECT_LT(swing_db(sine), 0.1);
    EXPECT_NEAR(swing_db(beating), 20 * std::log10(1.25 / 0.75), 0.2);
}

// Played round and round, the hum's level stays where it is: no beat, no
// pulse over its one-second loop.
TEST(SoundPack, TheHumIsSteadyOverItsLoop) {
    EXPECT_LT(swing_db(decoded("Sound\\Vorlan_inverters.wav")), 0.5);
}

// Read in binary so that no byte is translated. A file that cannot be opened reads as an empty
// string.
std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The generator run again writes the very bytes the build wrote.
TEST(SoundPack, GeneratesTheSameBytesEveryRun) {
    const std::filesystem::path again = std::filesystem::path(testing::TempDir()) / ("vorlan-soundpack-" + std::to_string(getpid()));
    // Files left by an earlier process with the same id must not pass for fresh output.
    std::filesystem::remove_all(again);
    const std::string command = "\"" + (kRoot / "soundpack").string() + "\" \"" + again.string() + "\" >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const char* path : kModulePaths) {
        SCOPED_TRACE(path);
        const std::string built = contents(kRoot / "Sound" / file_name(path));
        // Two missing files would compare equal as empty strings.
        ASSERT_FALSE(built.empty());
        // The generator writes straight into the folder it is given, with no Sound subfolder.
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing whole wave files.
        EXPECT_TRUE(built == contents(again / file_name(path)));
    }
    std::filesystem::remove_all(again);
}

// ---------------------------------------------------------- heard through the mixer

TEST(MixerPack, EachSoundStartsWithinOneTickOfItsPlay) {
    // The counter stands at 5000 when the run starts; track sample 0 is tick 5000.
    const std::vector<Event> events = {
        load_at(5000, 1, "Sound\\M7_2500.WAV"), load_at(5000, 2, "Sound\\M7_1000.WAV"),
        load_at(5000, 3, "Sound\\Vorlan_click.wav"), load_at(5000, 4, "Sound\\Vorlan_sinkrate.wav"),
        load_at(5000, 5, "Sound\\Vorlan_chime.wav"),
        play_at(5010, 1), play_at(5050, 2), play_at(5080, 3), play_at(5090, 4), play_at(5120, 5),
    };
    const Mix mixed = mix(kRoot, events, std::nullopt, 5000);
    for (const LoadResult& result : mixed.loads) EXPECT_TRUE(result.loaded) << result.error;

    // onsets reports a new sound only after a tenth of a second of quiet, so each sound here has
    // to end about two ticks before the next play. Keep that spacing when changing events.
    const std::vector<size_t> found    = onsets(mixed.track);
    const std::vector<size_t> expected = {10, 50, 80, 90, 120};
    ASSERT_EQ(found.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i]);
        EXPECT_LE(found[i], expected[i] * kTick + kTick);
        EXPECT_GE(found[i], expected[i] * kTick);
    }
    // Without an end tick the track runs on until the last sound has ended.
    std::string error;
    const auto  chime = decode(kRoot / "Sound" / "Vorlan_chime.wav", kTrackRate, &error);
    ASSERT_TRUE(chime) << error;
    // The chime is played last, at 5120, which is tick 120 of the track, so its final sample is
    // also the track's.
    EXPECT_EQ(mixed.track.samples.size(), 120 * kTick + chime->samples.size());
}

TEST(MixerPack, ALoopingSoundRunsUntilStopped) {
    // The inverters' hum lasts one second (18 ticks).
    const Event              hum   = load_at(0, 1, "Sound\\Vorlan_inverters.wav");
    const std::vector<float> loop  = decoded("Sound\\Vorlan_inverters.wav");
    const double             level = rms(Track{.samples = loop}, 0, loop.size());
    const struct {
        const char*        what;
        std::vector<Event> calls;
        int64_t            heard_until;  // the first silent tick
    } cases[] = {
        {"looping, stopped at 100", {hum, play_at(10, 1, true), stop_at(100, 1)}, 100},
        {"looping, freed at 70",    {hum, play_at(10, 1, true), free_at(70, 1)},  70},
        {"once",                    {hum, play_at(10, 1)},                        28},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Track track = mix(kRoot, c.calls, 150).track;
        ASSERT_EQ(track.samples.size(), 150 * kTick);
        for (int64_t tick = 0; tick < 150; ++tick) {
            SCOPED_TRACE(tick);
            if (tick >= 10 && tick < c.heard_until)
                EXPECT_GT(tick_rms(track, tick), level / 2);
            else
                EXPECT_EQ(tick_rms(track, tick), 0.0);
        }
    }
}

// Requested every ninth tick, a ground-proximity call is heard once a second.
TEST(MixerPack, PacedWarningIsHeardOnceASecond) {
    std::vector<Event> events = {load_at(0, 1, "Sound\\Vorlan_sinkrate.wav")};
    // Requests fall at 0, 9, 18, 27, 36 and 45. Those at 9, 27 and 45 come while the call is still
    // sounding and must neither restart nor double it, which leaves starts at 0, 18 and 36.
    for (int64_t tick = 0; tick < 54; tick += 9) events.push_back(play_at(tick, 1));
    const std::vector<size_t> found = onsets(mix(kRoot, events, 54).track);
    ASSERT_EQ(found.size(), 3u);
    for (size_t i = 0; i < found.size(); ++i) EXPECT_NEAR(static_cast<double>(found[i]), i * 18.0 * kTick, kTick);
}

// Requested on every update, the gear horn plays back to back with no gap
// and no click where one play meets the next.
TEST(MixerPack, HornRequestedEveryTickJoinsWithoutAGap) {
    std::string error;
    const auto  horn = decode(kRoot / "Sound" / "Vorlan_gearwarn.wav", kTrackRate, &error);
    ASSERT_TRUE(horn) << error;
    const auto largest_bend = [](const std::vector<float>& samples) {  // second difference: a click
        float largest = 0;
        for (size_t i = 2; i < samples.size(); ++i)
            largest = std::max(largest, std::fabs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
        return largest;
    };
    const auto longest_hush = [](const std::vector<float>& samples) {  // near-silent samples in a row
        size_t run = 0, longest = 0;
        // run is updated inside the call to max, so each sample extends or resets the current run
        // and is compared in one go.
        for (float sample : samples) longest = std::max(longest, run = std::fabs(sample) < 0.005f ? run + 1 : 0);
        return longest;
    };

    std::vector<Event> events = {load_at(0, 1, "Sound\\Vorlan_gearwarn.wav")};
    for (int64_t tick = 0; tick < 54; ++tick) events.push_back(play_at(tick, 1));
    const Track track = mix(kRoot, events, 54).track;
    for (int64_t tick = 0; tick < 54; ++tick) EXPECT_GT(tick_rms(track, tick), 0.1) << tick;
    // The joins add bends that the single horn does not contain, so a click there would exceed the
    // horn's own largest. The factor leaves a little room for rounding.
    EXPECT_LE(largest_bend(track.samples), largest_bend(horn->samples) * 1.001f);
    // A pass ending between two ticks would be silent until the next request, and that gap would
    // outlast any hush within the horn itself.
    EXPECT_LE(longest_hush(track.samples), longest_hush(horn->samples));
}

}  // namespace
}  // namespace vorlan::sound

#else

// Keeps the suite visible as skipped in builds without the mixer.
TEST(SoundPack, NotInThisBuild) { GTEST_SKIP() << "the sound pack and its mixer need libsndfile: native builds only"; }

#endif
