// The approach flown to the ground with power, in one place: the callouts
// test hears it call by call, the sound tests listen to its track.
#pragma once

#include <algorithm>
#include <vector>

#include "host/sim/sim.h"

namespace vorlan::warnings {

// From a radio height, legs of steady sink, each down to the height where the
// next begins, then on the ground at rest. The height falls tick by tick (18
// ticks a second); the decision height is set before the descent begins.
struct Leg {
    double down_to_ft;
    double sink_fpm;
};

struct Approach {
    double           from_ft;
    double           decision_height_ft;
    std::vector<Leg> legs;
};

inline const Approach kApproach = {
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

inline std::vector<Flown> fly_out(const Approach& approach) {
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

}  // namespace vorlan::warnings
