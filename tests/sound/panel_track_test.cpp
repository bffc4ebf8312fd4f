// What the module plays, heard on the track the panel's sound library mixes:
// a slot whose file cannot be loaded stays silent, a loop sounds until it is
// stopped, a warning asked for on every update plays on without restarting,
// and each callout of the approach starts on the tick that asked for it.
#include <gtest/gtest.h>

#if VORLAN_HAVE_MIXER

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sound/track_measures.h"
#include "support.h"
#include "vocabulary/lighting.h"
#include "warnings/approach.h"
#include "warnings/warnings_bench.h"

namespace vorlan {
namespace {

using sound::kTick;
using sound::Track;

const std::filesystem::path kPack = VORLAN_SOUND_ROOT;

// The panel's track, measured from its first sample on: track_measures'
// ticks count from the track's origin.
Track measured(const SoundTrack& track) { return Track{.rate = track.rate, .samples = track.samples}; }

std::vector<float> clip_of(const std::string& module_path) {
    std::string error;
    const auto  clip = sound::decode(kPack / "Sound" / module_path.substr(module_path.find('\\') + 1),
                                     sound::kTrackRate, &error);
    EXPECT_TRUE(clip) << error;
    return clip ? clip->samples : std::vector<float>{};
}

// The ticks at which the module asked to play a file.
std::vector<uint32_t> play_ticks(const std::vector<SoundCall>& calls, const std::string& path) {
    std::vector<uint32_t> ticks;
    for (const SoundCall& call : calls)
        if (call.op == SOUND_PLAY && call.path == path) ticks.push_back(call.tick);
    return ticks;
}

// A copy of the pack in a folder of the test's own, with the click's file
// spoilt by spoil.
struct SpoiltPack {
    explicit SpoiltPack(void (*spoil)(const std::filesystem::path& file))
        : root(std::filesystem::path(testing::TempDir()) / ("vorlan-spoilt-pack-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        std::filesystem::copy(kPack / "Sound", root / "Sound");
        spoil(root / "Sound" / "Vorlan_click.wav");
    }
    ~SpoiltPack() { std::filesystem::remove_all(root); }
    std::filesystem::path root;
};

TEST(PanelTrack, AFileThatCannotBeLoadedLeavesItsSlotSilent) {
    const struct {
        const char* what;
        void (*spoil)(const std::filesystem::path& file);
    } cases[] = {
        {"missing",  [](const std::filesystem::path& file) { std::filesystem::remove(file); }},
        {"no audio", [](const std::filesystem::path& file) { std::ofstream(file) << "no wave in here"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SpoiltPack pack(c.spoil);
        Panel      panel;
        panel.set_sound_folder(pack.root);
        panel.place("FLOOD_SW");    // the click slot
        panel.place("EMERLIGHTS");  // the big-switch click slot, whose file is there
        panel.start();
        panel.frame(5);
        panel.click("FLOOD_SW", {27, 27});  // tick 5
        panel.frame(10);
        panel.click("EMERLIGHTS", {12, 45});  // tick 15
        panel.frame(10);

        const std::vector<SoundCall> calls = panel.sound_calls();
        ASSERT_FALSE(calls.empty());
        const SoundCall& load = calls[0];
        ASSERT_EQ(load.op, SOUND_LOAD);
        ASSERT_EQ(load.path, kClick);
        EXPECT_EQ(load.result, 0) << "not loaded: the module's slot keeps status 0";
        EXPECT_EQ(load.handle, 0u) << "no handle written";
        EXPECT_THAT(load.error, testing::HasSubstr("Vorlan_click.wav"));
        // The knob still turns the light on; the slot is never played.
        EXPECT_EQ(count_keys(panel.sim().keys(), lighting::kFloodOn), 1);
        EXPECT_EQ(count_calls(calls, SOUND_PLAY, kClick), 0);
        EXPECT_EQ(play_ticks(calls, kBigClick), std::vector<uint32_t>{15});

        const SoundTrack track = panel.sound_track();
        EXPECT_EQ(track.origin_tick, 0u);
        EXPECT_EQ(sound::rms(measured(track), 0, track.sample_at(15)), 0.0) << "the flood knob was silent";
        EXPECT_GT(sound::tick_rms(measured(track), 15), 0.05) << "the big switch was heard";
    }
}

// The click slot is shared: each gauge's connect loads it again, each
// disconnect frees it again; the clicks are heard all the same, and again
// after the panel is started anew.
TEST(PanelTrack, ASharedSlotLoadedAndFreedTwiceStillSounds) {
    Panel panel;
    panel.set_sound_folder(kPack);
    panel.place("FLOOD_SW");
    panel.place("ANTICOLLISION");
    panel.start();
    panel.frame(3);
    panel.click("FLOOD_SW", {27, 27});  // tick 3
    panel.frame(10);
    panel.click("ANTICOLLISION", {15, 18});  // tick 13
    panel.frame(10);
    panel.stop();
    panel.start();
    panel.frame(10);
    panel.click("FLOOD_SW", {27, 27});  // tick 33
    panel.frame(10);

    std::vector<uint32_t> loaded, freed;
    for (const SoundCall& call : panel.sound_calls()) {
        if (call.op == SOUND_LOAD) loaded.push_back(call.handle);
        if (call.op == SOUND_FREE) freed.push_back(call.handle);
    }
    // The second gauge's load finds the slot holding its sound and keeps the
    // handle; after the stop's frees each start loads it afresh.
    EXPECT_EQ(loaded, (std::vector<uint32_t>{1, 1, 2, 2}));
    EXPECT_EQ(freed, (std::vector<uint32_t>{1, 0})) << "the second free finds the slot empty";
    EXPECT_EQ(play_ticks(panel.sound_calls(), kClick), (std::vector<uint32_t>{3, 13, 33}));

    const SoundTrack track = panel.sound_track();
    for (uint32_t tick = 0; tick < 43; ++tick) {
        SCOPED_TRACE(tick);
        const bool clicked = tick == 3 || tick == 13 || tick == 33;
        EXPECT_EQ(sound::tick_rms(measured(track), tick) > 0.0, clicked) << "silence is silent";
    }
}

TEST(PanelTrack, TheSoundFolderComesBeforeTheFirstSoundCall) {
    Panel panel;
    panel.place("FLOOD_SW");
    EXPECT_THROW(panel.sound_track(), PanelError) << "no folder, no track";
    panel.start();
    EXPECT_THROW(panel.set_sound_folder(kPack), PanelError);
    EXPECT_THROW(panel.sound_track(), PanelError);
}

// The hum, started looping when the battery switch goes to battery, sounds
// on past its one-second file until the clock sees power lost and stops it,
// or until the panel stops and the clock frees it.
TEST(PanelTrack, TheInvertersHumUntilStoppedOrFreed) {
    const struct {
        const char* what;
        bool        power_lost;  // or else the panel stopped
        uint32_t    silent_from;
        int32_t     op;
    } cases[] = {
        {"power lost",    true,  92, SOUND_STOP},
        {"panel stopped", false, 91, SOUND_FREE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Panel panel;
        panel.set_sound_folder(kPack);
        panel.place("CLOCK");
        panel.place("BATTERYSW");
        panel.start();
        panel.frame();
        panel.click("BATTERYSW", {12, 45});  // tick 1: to battery, the hum starts
        panel.frame(90);                     // five seconds of a one-second hum
        EXPECT_TRUE(panel.sound_playing(kInverters));
        if (c.power_lost) {
            panel.sim().set(kBatteryMaster, 0.0);  // the clock stops the hum at its next update
            panel.frame(30);
        } else {
            panel.stop();
        }
        EXPECT_FALSE(panel.sound_playing(kInverters));

        // Without power the clock stops the hum on every update, before the click too.
        const std::vector<SoundCall> calls = panel.sound_calls();
        ASSERT_EQ(play_ticks(calls, kInverters), std::vector<uint32_t>{1});
        uint32_t ended  = 0;
        bool     played = false;
        for (const SoundCall& call : calls) {
            if (call.op == SOUND_PLAY && call.path == kInverters) {
                EXPECT_EQ(call.loop, 1);
                played = true;
            }
            if (played && call.op == c.op && call.path == kInverters && ended == 0) ended = call.tick;
        }
        ASSERT_EQ(ended, c.silent_from);

        const SoundTrack         track = panel.sound_track();
        const std::vector<float> hum   = clip_of(kInverters);
        const double             level = sound::rms(sound::Track{.samples = hum}, 0, hum.size());
        ASSERT_EQ(track.samples.size(), track.sample_at(panel.sim().ticks() + 1));
        for (uint32_t tick = 1; tick < panel.sim().ticks() + 1; ++tick) {
            SCOPED_TRACE(tick);
            if (tick < c.silent_from) {
                EXPECT_GT(sound::tick_rms(measured(track), tick), level / 2);
            } else {
                EXPECT_EQ(sound::tick_rms(measured(track), tick), 0.0);
            }
        }
    }
}

// The overspeed clacker is asked for on every update above the maximum
// speed: each pass plays to its end and the next follows it, whole; a
// restart on each request, or a second copy, would show in the samples.
TEST(PanelTrack, AWarningAskedForOnEveryUpdatePlaysOnWithoutRestarting) {
    Panel panel;
    panel.set_sound_folder(kPack);
    panel.sim().set(VAR_TICK, 5000);  // the track starts at the first sound call's tick
    panel.sim().set(kBatteryMaster, 1.0);
    panel.sim().set(kMaxSpeed, 350 * 128.0);
    panel.sim().set(kAirspeed, 300);
    panel.place("CLOCK");
    panel.place("OVRSPD_WARN");
    panel.start();
    panel.frame(3);
    panel.sim().set(kAirspeed, 360);
    panel.frame(40);  // ticks 4 to 43
    panel.sim().set(kAirspeed, 300);
    panel.frame(40);

    const std::vector<SoundCall> calls = panel.sound_calls();
    const std::vector<uint32_t>  asked = play_ticks(calls, kOverspeed);
    ASSERT_EQ(asked.size(), 40u);
    ASSERT_EQ(asked.front(), 5004u);
    ASSERT_EQ(asked.back(), 5043u);
    for (const SoundCall& call : calls) {
        if (call.op == SOUND_PLAY) {
            EXPECT_EQ(call.result, 1) << "a play of a playing sound succeeds";
        }
    }

    const std::vector<float> clack = clip_of(kOverspeed);
    ASSERT_EQ(clack.size() % kTick, 0u) << "a pass of whole ticks, so that the next request follows it at once";
    // Passes begin at ticks 5004, 5022 and 5040: each while it was asked for.
    const size_t passes = (asked.back() - asked.front()) / (clack.size() / kTick) + 1;
    ASSERT_EQ(passes, 3u);
    const SoundTrack track = panel.sound_track();
    EXPECT_EQ(track.origin_tick, 5000u);
    const size_t start = track.sample_at(asked.front());
    ASSERT_EQ(start, 4 * kTick);
    ASSERT_GE(track.samples.size(), start + passes * clack.size());
    EXPECT_EQ(sound::rms(measured(track), 0, start), 0.0);
    for (size_t i = 0; i < passes * clack.size(); ++i)
        ASSERT_EQ(track.samples[start + i], clack[i % clack.size()]) << "sample " << i << " of the clacking";
    EXPECT_EQ(sound::rms(measured(track), start + passes * clack.size(), track.samples.size()), 0.0);
}

// The approach of the callouts test, flown once more on a panel that mixes:
// the start of each callout in the track's energy lies within the tick that
// first asked for it.
TEST(PanelTrack, EachCalloutOfTheApproachStartsOnTheTickThatAskedForIt) {
    warnings::WarningsBench bench({"DH_WARN"}, true, kPack);
    bench.set_decision_height(warnings::kApproach.decision_height_ft);
    bench.panel.take_sound_calls();
    for (const warnings::Flown& now : warnings::fly_out(warnings::kApproach)) {
        bench.fly(now.feet, now.feet_per_minute);
        bench.panel.frame();
    }

    // Each callout is asked for on every update while its window holds: the
    // first of a run of requests starts it.
    struct Asked {
        std::string callout;
        uint32_t    tick;
    };
    std::vector<Asked> asked;
    uint32_t           last_tick = 0;
    for (const SoundCall& call : bench.panel.sound_calls()) {
        if (call.op != SOUND_PLAY) continue;
        if (asked.empty() || asked.back().callout != call.path || call.tick > last_tick + 1)
            asked.push_back({call.path, call.tick});
        last_tick = call.tick;
    }
    ASSERT_EQ(asked.size(), 10u);

    const SoundTrack          track  = bench.panel.sound_track();
    // Between the callouts the track is silent.
    const std::vector<size_t> starts = sound::onsets(measured(track), 0.005);
    ASSERT_EQ(starts.size(), asked.size());
    for (size_t i = 0; i < asked.size(); ++i) {
        SCOPED_TRACE(asked[i].callout + " asked for at tick " + std::to_string(asked[i].tick));
        EXPECT_GE(starts[i], track.sample_at(asked[i].tick));
        EXPECT_LT(starts[i], track.sample_at(asked[i].tick + 1));
    }
}

}  // namespace
}  // namespace vorlan

#else

#include "host/panel/panel.h"

TEST(PanelTrack, NotInThisBuild) {
    ASSERT_FALSE(vorlan::Panel::can_mix_sound());
    GTEST_SKIP() << "the sound library mixes with libsndfile: native builds only";
}

#endif
