// An approach flown to the ground with power: what the radio altimeter
// calls out, in order, and at which height each call is first asked for.
#include "warnings/approach.h"
#include "warnings/warnings_bench.h"

namespace vorlan::warnings {
namespace {

// A callout as the pilot hears it: first asked for while the altimeter
// showed this height, and asked for again on each update while its window
// holds.
struct Heard {
    std::string callout;
    double      first_at_ft;
    friend bool operator==(const Heard&, const Heard&) = default;
};

std::ostream& operator<<(std::ostream& out, const Heard& heard) {
    return out << heard.callout << " at " << heard.first_at_ft << " ft";
}

TEST(Approach, CallsOutTheHeightsAndMinimumsInOrderDownToTheGround) {
    WarningsBench bench({"DH_WARN"});
    bench.set_decision_height(kApproach.decision_height_ft);
    bench.panel.take_sound_calls();

    std::vector<Heard> heard;
    bool               dh_lit_above_minimums = false;
    for (const Flown& now : fly_out(kApproach)) {
        // The updates of this frame act on the height the last frame drew.
        const double shown = bench.altitude_shown();
        bench.fly(now.feet, now.feet_per_minute);
        bench.panel.frame();
        for (const Play& play : bench.panel.take_sounds()) {
            EXPECT_EQ(play.loop, 0);
            if (heard.empty() || heard.back().callout != play.path) heard.push_back({play.path, shown});
        }
        if (bench.altitude_shown() >= kApproach.decision_height_ft && bench.dh_warn_lit()) dh_lit_above_minimums = true;
    }

    // The minimums window (196..199 ft for 200) lies above the 100 ft one.
    EXPECT_THAT(heard, testing::ElementsAre(Heard{kCallout2500, 2499}, Heard{kCallout1000, 999},
                                            Heard{kCallout500, 504}, Heard{kCalloutMinimums, 199},
                                            Heard{kCallout100, 104}, Heard{kCallout50, 60},
                                            Heard{kCallout40, 50}, Heard{kCallout30, 40},
                                            Heard{kCallout20, 30}, Heard{kCallout10, 20}));
    EXPECT_FALSE(dh_lit_above_minimums);
    EXPECT_EQ(bench.altitude_shown(), 0);
    EXPECT_TRUE(bench.dh_warn_lit());  // on the ground, below the decision height
}

}  // namespace
}  // namespace vorlan::warnings
