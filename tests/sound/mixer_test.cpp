// The mixer: timed sound calls in, one track aligned with the ticks out.
#include <gtest/gtest.h>

#if VORLAN_HAVE_MIXER

#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "host/sound/mixer.h"
#include "sound/track_measures.h"

namespace vorlan::sound {
namespace {

// Writes interleaved frames as 32-bit floats, so that tests can compare samples exactly, with no
// rounding to 16 bits. The assertion ends this helper, not its caller.
void write_fixture(const std::filesystem::path& file, int rate, int channels, const std::vector<float>& frames) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels   = channels;
    info.format     = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* out    = sf_open(file.c_str(), SFM_WRITE, &info);
    ASSERT_NE(out, nullptr) << sf_strerror(nullptr);
    sf_writef_float(out, frames.data(), static_cast<sf_count_t>(frames.size() / channels));
    sf_close(out);
}

// Ten ticks of a 1 kHz tone at half scale.
std::vector<float> tone() {
    // Ten ticks are 12250 samples at 1225 a tick. At half scale the RMS is 0.5 / √2, about 0.35,
    // which is why the tests take more than 0.3 as "the tone is there".
    std::vector<float> samples(10 * kTick);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(2 * std::numbers::pi * 1000.0 * i / 22050);
    return samples;
}

// A folder of small sounds whose every sample is known.
class MixerTest : public testing::Test {
  protected:
    // Runs once for the whole suite; the tests share these files and must not change them.
    static void SetUpTestSuite() {
        std::filesystem::create_directories(root() / "Sound");
        write_fixture(root() / "Sound" / "tone.wav", 22050, 1, tone());
        // Half a second at 44.1 kHz, left 0.6 and right 0.2.
        std::vector<float> stereo;
        // Interleaved pairs, 22050 of them. Mixed down to mono they should give (0.6 + 0.2) / 2 =
        // 0.4.
        for (int frame = 0; frame < 22050; ++frame) stereo.insert(stereo.end(), {0.6f, 0.2f});
        write_fixture(root() / "Sound" / "stereo44k.wav", 44100, 2, stereo);
        std::ofstream(root() / "Sound" / "garbage.wav") << "this is no wave file at all";
        // A playable file just outside the sound folder, so that a refusal can come only from its
        // path and not from its content.
        write_fixture(root().parent_path() / "outside.wav", 22050, 1, tone());
    }
    // Removes the parent, which holds outside.wav as well as the sound folder.
    static void TearDownTestSuite() { std::filesystem::remove_all(root().parent_path()); }
    // One folder per test process: the suites run side by side.
    static std::filesystem::path root() {
        return std::filesystem::path(testing::TempDir()) / ("vorlan-mixer-" + std::to_string(getpid())) / "sim";
    }
};


// A load can fail in two ways: the path is refused unseen, or it is looked up and holds nothing
// playable. Either way the handle stays empty, play returns false and the track is silent.
TEST_F(MixerTest, LoadFailsForAFileItCannotPlay) {
    // This path names a file that exists, so it must be refused for being absolute.
    const std::string outside_absolute = (root().parent_path() / "outside.wav").string();
    const struct {
        const char* what;
        std::string path;
        bool        refused;  // not looked for at all: it is no path inside the folder
    } cases[] = {
        {"missing", "Sound\\no_such_sound.wav", false},
        {"no audio", "Sound\\garbage.wav", false},
        {"a folder", "Sound", false},
        {"climbs out of the folder", "Sound\\..\\..\\outside.wav", true},
        {"absolute", outside_absolute, true},
        {"drive letter", "C:\\Sound\\tone.wav", true},
        {"empty", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Mixer            mixer(root());
        const LoadResult result = mixer.load(0, 1, c.path);
        EXPECT_FALSE(result.loaded);
        // The error must name the last part of the path, after either kind of slash: outside.wav
        // for the climbing one. A path without a slash is searched for whole, and an empty one as
        // a pair of quotes.
        EXPECT_NE(result.error.find(c.path.empty() ? "\"\"" : c.path.substr(c.path.find_last_of("\\/") + 1)),
                  std::string::npos)
            << result.error;
        // Checks both directions: the refusal message appears for the refused rows and must be
        // absent from the others.
        EXPECT_EQ(result.error.find("not a path inside the sound folder") != std::string::npos, c.refused)
            << result.error;
        EXPECT_FALSE(mixer.play(1, 1, false));
        EXPECT_FALSE(mixer.playing(1));
        const Track track = mixer.finish(20);
        EXPECT_EQ(rms(track, 0, track.samples.size()), 0.0);
    }
}

// The failed load at tick 2 cuts off the tone that handle 1 was playing; the old sound isn't kept
// as a fallback. What was mixed in ticks 0 and 1 stays in the track.
TEST_F(MixerTest, AFailedLoadEmptiesTheHandle) {
    Mixer mixer(root());
    ASSERT_TRUE(mixer.load(0, 1, "Sound\\tone.wav").loaded);
    EXPECT_TRUE(mixer.play(0, 1, false));
    EXPECT_FALSE(mixer.load(2, 1, "Sound\\no_such_sound.wav").loaded);
    EXPECT_FALSE(mixer.playing(1));
    EXPECT_FALSE(mixer.play(3, 1, false));
    const Track track = mixer.finish(20);
    EXPECT_GT(tick_rms(track, 1), 0.3);
    EXPECT_EQ(rms(track, 2 * kTick, track.samples.size()), 0.0);
}

// The tone starts at tick 2 and lasts ten ticks, so plays at 6 and 11 fall inside it and change
// nothing. Tick 12 is the first one past its end, so a play there starts a second copy right
// behind the first.
TEST_F(MixerTest, ASecondPlayOfAPlayingSoundLetsItGoOn) {
    const Track once  = mix(root(), std::vector{load_at(0, 1, "Sound\\tone.wav"), play_at(2, 1)}, 30).track;
    const Track again = mix(root(), std::vector{load_at(0, 1, "Sound\\tone.wav"), play_at(2, 1), play_at(6, 1), play_at(11, 1)},
                            30).track;
    EXPECT_EQ(again.samples, once.samples) << "neither restarted nor doubled";

    // Once it has ended (at tick 12), a play starts it afresh.
    const Track later = mix(root(), std::vector{load_at(0, 1, "Sound\\tone.wav"), play_at(2, 1), play_at(12, 1)}, 30).track;
    const std::vector<float> expected = tone();
    for (size_t i = 0; i < expected.size(); ++i) {
        // Exact equality works because one sound plays at a time, at the track's own rate.
        ASSERT_EQ(later.samples[2 * kTick + i], expected[i]) << i;
        ASSERT_EQ(later.samples[12 * kTick + i], expected[i]) << i;
    }
}

// The newest play decides about looping, but the position in the sound is kept.
TEST_F(MixerTest, APlayChangesTheLoopFlagOfAPlayingSound) {
    // A loop asked to play once ends after its current pass (ticks 10 to 20).
    const Track ends = mix(root(), std::vector{load_at(0, 1, "Sound\\tone.wav"), play_at(0, 1, true), play_at(15, 1)}, 40).track;
    EXPECT_GT(tick_rms(ends, 19), 0.3);
    EXPECT_EQ(rms(ends, 20 * kTick, ends.samples.size()), 0.0);
    // A sound playing once asked to loop goes on past its end.
    const Track goes_on =
        mix(root(), std::vector{load_at(0, 1, "Sound\\tone.wav"), play_at(0, 1), play_at(5, 1, true)}, 40).track;
    // The tone is ten ticks long, so forty ticks need four passes without a gap.
    for (int64_t tick = 0; tick < 40; ++tick) EXPECT_GT(tick_rms(goes_on, tick), 0.3) << tick;
}

// The stop at tick 4 leaves silence up to tick 8, where the tone begins again from its first
// sample and not from where it was cut.
TEST_F(MixerTest, StopSilencesAndTheNextPlayStartsOver) {
    const Track track =
        mix(root(), std::vector{load_at(0, 1, "Sound\\tone.wav"), play_at(0, 1), stop_at(4, 1), play_at(8, 1)}, 30).track;
    const std::vector<float> expected = tone();
    for (size_t i = 0; i < 4 * kTick; ++i) ASSERT_EQ(track.samples[i], expected[i]) << i;
    EXPECT_EQ(rms(track, 4 * kTick, 8 * kTick), 0.0);
    for (size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(track.samples[8 * kTick + i], expected[i]) << i;
}

// Handle 2 is freed at tick 2. Ticks 0 and 1 therefore hold the tone twice, and ticks 2 to 9 once,
// from handle 1. Calls on a handle that was never loaded or is already freed must not disturb the
// one still playing.
TEST_F(MixerTest, RepeatedLoadsStopsAndFreesAreHarmless) {
    Mixer mixer(root());
    // One file under two handles (a shared slot loaded by two gauges) plays under each.
    ASSERT_TRUE(mixer.load(0, 1, "Sound\\tone.wav").loaded);
    ASSERT_TRUE(mixer.load(0, 2, "Sound\\tone.wav").loaded);
    ASSERT_TRUE(mixer.load(0, 2, "Sound\\tone.wav").loaded);
    EXPECT_TRUE(mixer.play(0, 1, false));
    EXPECT_TRUE(mixer.play(0, 2, false));
    mixer.stop(1, 7);  // no such handle
    mixer.free(1, 7);
    mixer.free(2, 2);
    mixer.free(2, 2);  // already freed
    mixer.stop(2, 2);
    EXPECT_FALSE(mixer.play(3, 2, false));
    EXPECT_TRUE(mixer.playing(1));
    const Track              track    = mixer.finish(20);
    const std::vector<float> expected = tone();
    for (size_t i = 0; i < 2 * kTick; ++i) ASSERT_FLOAT_EQ(track.samples[i], 2 * expected[i]) << i;
    for (size_t i = 2 * kTick; i < expected.size(); ++i) ASSERT_FLOAT_EQ(track.samples[i], expected[i]) << i;
}

// With the origin at 100, tick 110 is sample 10 * kTick. The stop stamped 104 comes after a play
// at 110, so it acts at 110 and the second tone gets no length at all. The first fills ticks 100
// to 110, and the rest is silent.
TEST_F(MixerTest, CallsDoNotGoBackInTime) {
    // A call stamped before the origin, or before the track's end, acts at the end.
    Mixer mixer(root(), kTrackRate, 100);
    ASSERT_TRUE(mixer.load(90, 1, "Sound\\tone.wav").loaded);
    ASSERT_TRUE(mixer.load(90, 2, "Sound\\tone.wav").loaded);
    EXPECT_TRUE(mixer.play(95, 1, false));  // before the origin: at sample 0
    EXPECT_TRUE(mixer.play(110, 2, false));
    mixer.stop(104, 2);  // before tick 110: at tick 110
    const Track              track    = mixer.finish(130);
    const std::vector<float> expected = tone();
    for (size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(track.samples[i], expected[i]) << i;
    EXPECT_EQ(rms(track, 10 * kTick, 30 * kTick), 0.0) << "the second play ran only until the stop";
}

// Asking about later ticks or taking a track so far must not advance the mixer: the stop at 30
// still works, and the final track repeats the earlier one sample for sample.
TEST_F(MixerTest, WhatIsHeardSoFarLeavesTheMixerAsItWas) {
    Mixer mixer(root());
    ASSERT_TRUE(mixer.load(0, 1, "Sound\\tone.wav").loaded);
    ASSERT_TRUE(mixer.load(0, 2, "Sound\\tone.wav").loaded);
    mixer.play(0, 1, true);
    mixer.play(15, 2, false);  // ten ticks long: over at 25
    // A loop has no end of its own, so it still counts as sounding at tick 1000.
    EXPECT_TRUE(mixer.sounding(1, 1000));
    EXPECT_TRUE(mixer.sounding(2, 24));
    EXPECT_FALSE(mixer.sounding(2, 25));

    // To tick 20, then on while the tone that plays once rings out.
    const Track heard = mixer.heard_by(20);
    // The tone on handle 2 runs to tick 25, five past the tick asked for, and the loop plays on
    // beside it until then.
    EXPECT_EQ(heard.samples.size(), 25 * kTick);
    // The tones are five ticks apart, which puts them about 80 degrees out of phase. Their sum has
    // an RMS near 0.54, well over 0.4, while one alone stays below it.
    EXPECT_GT(tick_rms(heard, 24), 0.4) << "both tones, each 0.35 alone";

    mixer.stop(30, 1);
    EXPECT_FALSE(mixer.sounding(1, 30));
    const Track later = mixer.finish(40);
    ASSERT_EQ(later.samples.size(), 40 * kTick);
    for (size_t i = 0; i < heard.samples.size(); ++i) ASSERT_EQ(later.samples[i], heard.samples[i]) << i;
    EXPECT_GT(tick_rms(later, 29), 0.3);
    EXPECT_EQ(rms(later, 30 * kTick, later.samples.size()), 0.0);
}

// Two seconds at eighteen ticks a second make 36 ticks. A stop at 35 fits; one at 37 or far beyond
// leaves 36 ticks and sets cut_short. INT64_MAX times kTick doesn't fit in 64 bits, so the limit
// must hold there too.
TEST_F(MixerTest, ATrackStopsGrowingAtItsLongest) {
    const struct {
        const char* what;
        int64_t     last_tick;
        size_t      samples;
        bool        cut_short;
    } cases[] = {
        {"within it",                  35,            35 * kTick, false},
        {"past it",                    37,            36 * kTick, true},
        {"a counter that jumps ahead", 4'000'000'000, 36 * kTick, true},
        {"as far as it can",           INT64_MAX,     36 * kTick, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Mixer mixer(root(), kTrackRate, 0, /*max_seconds=*/2);
        ASSERT_TRUE(mixer.load(0, 1, "Sound\\tone.wav").loaded);
        mixer.play(0, 1, true);
        mixer.stop(c.last_tick, 1);
        // Called without a tick, finish ends the track at the last call, here the stop.
        const Track track = mixer.finish();
        EXPECT_EQ(track.samples.size(), c.samples);
        EXPECT_EQ(track.cut_short, c.cut_short);
        // The loop must sound right up to the last tick kept, 34 or 35, so a cut doesn't end in
        // silence.
        EXPECT_GT(tick_rms(track, static_cast<int64_t>(c.samples / kTick) - 1), 0.3);
    }
}

// Taken piece by piece as it is heard, a track is the one mixed whole, and
// however long it runs the mixer holds only what is still to come: it is
// never cut short.
TEST_F(MixerTest, ATrackTakenAsItIsHeardIsTheWholeTrackAndNeverCutShort) {
    const auto played = [&](Mixer& mixer) {
        ASSERT_TRUE(mixer.load(0, 1, "Sound\\tone.wav").loaded);
        ASSERT_TRUE(mixer.load(0, 2, "Sound\\tone.wav").loaded);
        mixer.play(0, 1, true);
        mixer.play(7, 2, false);
    };
    Mixer whole(root(), kTrackRate, 0, /*max_seconds=*/2), taken(root(), kTrackRate, 0, /*max_seconds=*/2);
    played(whole), played(taken);
    const Track        heard = whole.finish(30);
    std::vector<float> pieces;
    for (int64_t tick = 6; tick <= 30; tick += 6) {
        const std::vector<float> piece = taken.take_heard(tick);
        EXPECT_EQ(piece.size(), 6 * kTick) << tick;
        pieces.insert(pieces.end(), piece.begin(), piece.end());
    }
    EXPECT_EQ(pieces, heard.samples);
    EXPECT_TRUE(taken.take_heard(30).empty()) << "nothing is taken twice";

    // Ten times the longest track, taken as it goes: the tone goes on to
    // the end, and what is left to take is what the last tick brought.
    Track last;
    for (int64_t tick = 36; tick <= 360; tick += 6) last.samples = taken.take_heard(tick);
    EXPECT_GT(tick_rms(last, 5), 0.3);
    EXPECT_FALSE(taken.finish(361).cut_short);
    EXPECT_EQ(taken.finish(361).samples.size(), kTick);
}

// Half a second is 11025 samples at the track's rate; the resampler may differ by one. A constant
// input must stay at 0.4 throughout, the edges included.
TEST_F(MixerTest, DecodesStereoAndOtherRatesToTheTracksRate) {
    std::string error;
    const auto  clip = decode(root() / "Sound" / "stereo44k.wav", kTrackRate, &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_NEAR(static_cast<double>(clip->samples.size()), 11025.0, 1.0);
    for (float sample : clip->samples) ASSERT_NEAR(sample, 0.4f, 1e-6f);
}

TEST_F(MixerTest, WritesTheTrackAs16BitMonoWav) {
    const Track track{.rate = kTrackRate, .samples = {0.0f, 0.5f, -0.5f, 1.5f, -1.5f, 0.25f}};
    const auto  file = root() / "track.wav";
    std::string error;
    ASSERT_TRUE(write_wav(file, track, &error)) << error;

    SF_INFO  info{};
    SNDFILE* in = sf_open(file.c_str(), SFM_READ, &info);
    ASSERT_NE(in, nullptr);
    // Room for eight although six were written, so that extra samples would show in the count.
    std::vector<short> read(8);
    const sf_count_t   count = sf_read_short(in, read.data(), 8);
    sf_close(in);
    EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.samplerate, kTrackRate);
    ASSERT_EQ(count, 6);
    // What exceeds full scale is clipped, not wrapped round.
    EXPECT_EQ(read[0], 0);
    // The margin of 1 allows scaling by 32767 as well as by 32768.
    EXPECT_NEAR(read[1], 16384, 1);
    EXPECT_NEAR(read[2], -16384, 1);
    EXPECT_EQ(read[3], 32767);
    // Either -32767 or -32768 is accepted as the negative limit.
    EXPECT_LE(read[4], -32767);
    EXPECT_NEAR(read[5], 8192, 1);

    // A missing folder isn't created: the write fails, and the error has to name the path.
    EXPECT_FALSE(write_wav(root() / "no_such_folder" / "track.wav", track, &error));
    EXPECT_NE(error.find("no_such_folder"), std::string::npos) << error;
}

}  // namespace
}  // namespace vorlan::sound

#else

// Without the mixer a skipped test takes the suite's place, so the report shows the gap and its
// reason.
TEST(Mixer, NotInThisBuild) { GTEST_SKIP() << "the mixer needs libsndfile: native builds only"; }

#endif
