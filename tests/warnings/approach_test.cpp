// An approach flown to the ground with power: what the radio altimeter
// calls out, in order, and at which height each call is first asked for.
#include <cmath>

#include "warnings/warnings_bench.h"

namespace vorlan::warnings {
namespace {

// The approach, in one place: from a radio height, legs of steady sink, each
// down to the height where the next begins, then on the ground at rest. The
// height falls tick by tick (18 ticks a second); the decision height is set
// before the descent begins.
struct Leg {
    double down_to_ft;
    double sink_fpm;
};

struct Approach {
    double           from_ft;
    double           decision_height_ft;
    std::vector<Leg> legs;
};

const Approach kApproach = {
    .from_ft            = 2600,
    .decision_height_ft = 200,
    .legs               = {{.down_to_ft = 100, .sink_fpm = 720}, {.down_to_ft = 0, .sink_fpm = 360}},
};

// The radio height and vertical speed of the approach at each tick from its
// start, until it stands on the ground.
struct Flown {
    double feet;
    double feet_per_minute;  // negative descending
};

std::vector<Flown> fly_out(const Approach& approach) {
    std::vector<Flown> ticks;
    double             feet = approach.from_ft;
    for (const Leg& leg : approach.legs) {
        const double feet_per_tick = leg.sink_fpm / 60.0 / TICKS_PER_SECOND;
        while (feet > leg.down_to_ft) {
            ticks.push_back({feet, -leg.sink_fpm});
            feet = std::max(leg.down_to_ft, feet - feet_per_tick);
        }
    }
    ticks.push_back({0.0, 0.0});
    return ticks;
}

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
