// Each callout heard once. The radio altimeter asks for a callout on every
// update while the height lies in its window, and the sound library lets a
// sound that is still playing go on: a callout whose file ended before the
// requests did would be started again and heard twice. Counted in each
// callout's own part of the mix, on the ILS approach as the scenario flies it
// and on approaches flown at steady rates from a flare's sink to a steep
// descent's.
#include <gtest/gtest.h>

#if VORLAN_HAVE_MIXER

#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "sound/callout_flights.h"
#include "warnings/approach.h"
#include "warnings/warnings_bench.h"

namespace vorlan::sound {
namespace {

std::string ticks_text(const std::vector<int64_t>& ticks) {
    std::ostringstream out;
    for (int64_t tick : ticks) out << " " << tick;
    return out.str();
}

TEST(CalloutTrack, TheIlsApproachCallsEachHeightOnce) {
    const IlsFlight flight = fly_ils_approach();
    ASSERT_EQ(flight.status, scenario::FLIGHT_PASSED) << flight.timeline;
    const std::vector<float>& track  = flight.track.samples;
    const int64_t             origin = flight.track.origin_tick;
    const int64_t             end    = origin + static_cast<int64_t>((track.size() + kTick - 1) / kTick);

    // The stems are the track's parts: every file's, added up, is the track.
    std::set<std::string> files;
    for (const SoundCall& call : flight.calls) files.insert(call.path);
    std::vector<double> together(track.size(), 0.0);
    for (const std::string& file : files) {
        const Track stem = stem_of(flight.calls, file, origin, end);
        for (size_t i = 0; i < std::min(stem.samples.size(), together.size()); ++i) together[i] += stem.samples[i];
    }
    size_t apart = 0;
    while (apart < track.size() && std::fabs(together[apart] - track[apart]) < 1e-5) ++apart;
    EXPECT_EQ(apart, track.size()) << "the stems part from the track at sample " << apart;

    for (const std::string& callout : kCallouts) {
        SCOPED_TRACE(callout);
        const std::vector<int64_t> asked = runs_asked(flight.calls, callout);
        ASSERT_EQ(asked.size(), 1u) << "asked for in one run of updates";
        std::vector<int64_t> heard = clip_starts(stem_of(flight.calls, callout, origin, end), clip_of(callout));
        for (int64_t& tick : heard) tick += origin;
        EXPECT_EQ(heard, asked) << "heard from ticks" << ticks_text(heard);
    }
}

// The sound calls of an approach flown down to the ground at one steady rate,
// decision height 200 ft, on a panel that records what it plays.
std::vector<SoundCall> approach_at(double feet_per_minute, double from_ft = 2600) {
    warnings::WarningsBench bench({"DH_WARN"});
    bench.set_decision_height(200);
    bench.panel.take_sound_calls();
    const warnings::Approach approach = {
        .from_ft = from_ft, .decision_height_ft = 200, .legs = {{.down_to_ft = 0, .sink_fpm = feet_per_minute}}};
    for (const warnings::Flown& now : warnings::fly_out(approach)) {
        bench.fly(now.feet, now.feet_per_minute);
        bench.panel.frame();
    }
    return bench.panel.sound_calls();
}

// How often each callout is heard at its start (its stem from the tick of its
// first request), with the pack in root.
std::vector<std::vector<int64_t>> heard_from(const std::vector<SoundCall>& calls,
                                             const std::filesystem::path& root = kPack) {
    std::vector<std::vector<int64_t>> heard;
    for (const std::string& callout : kCallouts) {
        const std::vector<int64_t> asked = runs_asked(calls, callout);
        const int64_t              from  = asked.empty() ? 0 : asked.front();
        std::vector<int64_t> starts = clip_starts(stem_of(calls, callout, from, std::nullopt, root), clip_of(callout, root));
        for (int64_t& tick : starts) tick += from;
        heard.push_back(starts);
    }
    return heard;
}

// From the sink of a transport's flare to that of a steep approach, and
// from heights a little apart, so that the ticks fall differently in each
// window: the longest runs of requests come at the slowest rates, and above
// about 2,200 ft/min the aircraft sinks past a two-foot window in one tick.
// Every callout is asked for in one run of updates and heard once.
TEST(CalloutTrack, EachCalloutIsHeardOnceAtEveryRateOfDescent) {
    for (const double feet_per_minute : {150.0, 300.0, 500.0, 700.0, 1000.0, 1500.0, 2500.0, 3000.0}) {
        for (const double from_ft : {2600.0, 2600.05}) {
            SCOPED_TRACE(std::to_string(feet_per_minute) + " ft/min from " + std::to_string(from_ft) + " ft");
            const std::vector<SoundCall>            calls = approach_at(feet_per_minute, from_ft);
            const std::vector<std::vector<int64_t>> heard = heard_from(calls);
            for (size_t i = 0; i < kCallouts.size(); ++i) {
                const std::vector<int64_t> asked = runs_asked(calls, kCallouts[i]);
                EXPECT_EQ(asked.size(), 1u) << kCallouts[i] << " asked for in one run of updates";
                EXPECT_EQ(heard[i], asked) << kCallouts[i] << " heard from ticks" << ticks_text(heard[i]);
            }
        }
    }
}

// The counting can fail: a "ten" cut to its words, as long as it is heard,
// ends while the altimeter still asks for it at 300 ft/min, and is heard again.
TEST(CalloutTrack, ACalloutCutToItsWordsIsHeardTwiceOnASlowDescent) {
    const TempFolder cut("vorlan-cut-callout");
    const auto&      root = cut.path;
    std::filesystem::create_directories(root / "Sound");
    std::vector<float> words = clip_of(kCallout10);
    words.resize(heard_length(words));
    write_clip(root / "Sound" / "M7_10.WAV", words);

    const std::vector<SoundCall> calls = approach_at(300);
    const std::vector<int64_t>   asked = runs_asked(calls, kCallout10);
    ASSERT_EQ(asked.size(), 1u);
    const int64_t              from  = asked.front();
    const std::vector<int64_t> heard = clip_starts(stem_of(calls, kCallout10, from, std::nullopt, root),
                                                   clip_of(kCallout10, root));
    EXPECT_EQ(heard.size(), 2u) << "heard from ticks" << ticks_text(heard);
    EXPECT_EQ(clip_starts(stem_of(calls, kCallout10, from), clip_of(kCallout10)).size(), 1u) << "the pack's own";
}

}  // namespace
}  // namespace vorlan::sound

#else

TEST(CalloutTrack, NotInThisBuild) { GTEST_SKIP() << "the callouts are heard through the mixer: native builds only"; }

#endif
