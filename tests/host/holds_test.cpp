// Holding a variable: --hold on the command line and hold/release in a
// scenario pin it against the simulator stand-in's models and its answers
// to key events, until it is released.
#include "panelhost_run.h"
#include "support.h"
#include "vocabulary/engines.h"

namespace vorlan {
namespace {

using testing::HasSubstr;

constexpr double EGT_400_C = 400 * 19.05 + 95;  // the simulator's units

void ticks(Sim& sim, int count) {
    for (int n = 0; n < count; ++n) sim.tick();
}

TEST(Holds, AHeldVariableStaysWhateverTheModelsAndKeyEventsDo) {
    Sim sim;
    sim.set(kEngineRunning[2], 1.0);
    sim.hold(engines::kExhaustTemperature[2], EGT_400_C);
    sim.hold(kThrottle[2], 8000);
    sim.send_key(engines::kThrottleSet[2], 16383);
    ticks(sim, 100);
    EXPECT_EQ(sim.get(engines::kExhaustTemperature[2]), EGT_400_C);
    EXPECT_EQ(sim.get(kThrottle[2]), 8000);
    EXPECT_GT(sim.get(kN2[2]), 0.0);  // what is not held goes on

    // A value by hand moves the pin; a set from elsewhere does not.
    sim.set_by_hand(kThrottle[2], 4000);
    sim.set(kThrottle[2], 0);
    EXPECT_EQ(sim.get(kThrottle[2]), 4000);

    // Released, the models take it on from where it was held.
    EXPECT_TRUE(sim.release(engines::kExhaustTemperature[2]));
    EXPECT_FALSE(sim.release(engines::kExhaustTemperature[2]));
    sim.tick();
    EXPECT_NE(sim.get(engines::kExhaustTemperature[2]), EGT_400_C);
    sim.send_key(engines::kThrottleSet[0], 100);
    EXPECT_EQ(sim.get(kThrottle[0]), 100);

    // The tick counter is the host's clock.
    sim.hold(kTick, 5);
    const uint32_t before = sim.ticks();
    sim.tick();
    EXPECT_EQ(sim.ticks(), before + 1);
}

// An exhaust temperature given on the command line: set, the running
// engine's model takes it back toward its own; held, it stays.
TEST(Holds, HoldOnTheCommandLinePinsAVariableThatSetLeavesToTheModels) {
    const std::string engine = "run --frames 10 --set engine3_running=1 --set engine3_throttle=0 ";
    const Result      set    = panelhost(words(engine + "--set engine3_egt=400C EGT3"));
    const Result      held   = panelhost(words(engine + "--hold engine3_egt=400C EGT3"));
    ASSERT_EQ(set.status, 0) << set.err;
    ASSERT_EQ(held.status, 0) << held.err;
    EXPECT_THAT(set.out, Not(HasSubstr("frames 2 to 10 (ticks 2 to 10): each as frame 1")));
    EXPECT_THAT(held.out, HasSubstr("EGT3  3 needle  6256 value 400"));
    EXPECT_THAT(held.out, HasSubstr("frames 2 to 10 (ticks 2 to 10): each as frame 1"));

    const Result clock = panelhost(words("run --hold tick_count=5 CLOCK"));
    EXPECT_EQ(clock.status, 2);
    EXPECT_THAT(clock.err, HasSubstr("--hold: the tick counter is the host's clock, and is not held"));
}

}  // namespace
}  // namespace vorlan
