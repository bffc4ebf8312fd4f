// The stand-in at rest: its models are not stepped while nothing they read
// changes, and whatever could change what they do wakes them: a value set
// by hand, a hold let go, the clock a pending light-off waits on.
#include "support.h"
#include "vocabulary/engines.h"
#include "vocabulary/flight.h"
#include "vocabulary/simulator.h"

namespace vorlan {
namespace {

void ticks(Sim& sim, int count) {
    for (int n = 0; n < count; ++n) sim.tick();
}

constexpr double kOutsideC = 15.0;

TEST(RestingModels, WakeToAValueByHandAHoldLetGoAndTheClock) {
    Sim sim;
    sim.set(flight::kOutsideAirTemperature, kOutsideC);
    ticks(sim, 30);  // engines stopped and cold, flaps up: nothing moves

    // A flap handle moved by hand: the flaps set off on the next tick.
    sim.set_by_hand(kFlapHandle, 8000);
    sim.tick();
    EXPECT_GT(sim.get(kFlapPosition), 0.0);
    ticks(sim, 30 * 18);
    EXPECT_EQ(sim.get(kFlapPosition), 8000.0);

    // An exhaust temperature held while the engine rests stays; let go, it
    // cools toward the outside air's from the next tick, the value unchanged
    // by the release itself.
    const double hot = engines::egt_units_of(400);
    sim.hold(engines::kExhaustTemperature[0], hot);
    ticks(sim, 30);
    EXPECT_EQ(sim.get(engines::kExhaustTemperature[0]), hot);
    ASSERT_TRUE(sim.release(engines::kExhaustTemperature[0]));
    sim.tick();
    EXPECT_LT(sim.get(engines::kExhaustTemperature[0]), hot);
    ticks(sim, 30 * 18);
    EXPECT_EQ(sim.get(engines::kExhaustTemperature[0]), engines::egt_units_of(kOutsideC));

    // One light-off command and nothing else: the engine catches 3 s
    // (54 ticks) later, though nothing moved in between.
    sim.send_key(engines::kLightOff[1], 0);
    ticks(sim, 53);
    EXPECT_EQ(sim.get(kEngineRunning[1]), 0.0);
    EXPECT_EQ(sim.get(kN2[1]), 0.0);
    sim.tick();
    EXPECT_EQ(sim.get(kEngineRunning[1]), 1.0);
}

}  // namespace
}  // namespace vorlan
