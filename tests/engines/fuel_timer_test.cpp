// The fuel side of an engine start: the fuel timer that the fuel lever
// starts, the light-off command past 38, the spool-up sound, the shutdown
// that closing the lever commands, and a whole start against the
// simulator stand-in's engine.
#include "cockpit.h"

namespace vorlan::engines {
namespace {

using testing::IsEmpty;

// Frames until the first one in which the engine's light-off command goes
// out, or -1 if none does within limit frames.
int frames_until_lightoff(StartBench& bench, int engine, int limit) {
    bench.panel.sim().take_keys();
    return bench.frames_until([&] { return count_keys(bench.panel.sim().take_keys(), kLightOff[engine - 1]) > 0; },
                              limit);
}

struct TimerCase {
    const char* name;
    void (*setup)(StartBench&);
    int frames;  // from the end of the setup to the first light-off
};

TEST(FuelTimer, RunsFromTheLeversOpeningOnceN2IsAbove14WithPower) {
    const TimerCase cases[] = {
        // 38 units are 342 ticks: the command goes out on the 343rd.
        {"fuel in as the starter engages",
         [](StartBench& b) { b.engage(1); b.move_fuel_lever(1); }, 343},
        // Counted from the opening as soon as N2 passes 14 % (252 ticks is exactly 14).
        {"fuel in well before the starter turns",
         [](StartBench& b) { b.move_fuel_lever(1); b.panel.frame(400); b.engage(1); }, 253},
        // Without power the opening takes no tick: the timer counts from 0.
        {"fuel in without power",
         [](StartBench& b) {
             b.panel.frame(400);
             b.power(false);
             b.panel.frame();
             b.move_fuel_lever(1);
             b.power(true);
             b.panel.frame();
             b.engage(1);
         }, 253},
        // ... or from an earlier opening with power, whose tick (201) is kept:
        // 201 + 343 is 243 frames after tick 301.
        {"fuel in without power after an earlier opening",
         [](StartBench& b) {
             b.panel.frame(200);
             b.engage(1);
             b.move_fuel_lever(1);
             b.panel.service("THROTTLE_QUAD", SVC_INIT);  // closes engine 1's lever
             b.power(false);
             b.panel.frame(100);
             b.move_fuel_lever(1);
             b.power(true);
         }, 243},
        {"no starter turning: no N2, no light-off",
         [](StartBench& b) { b.move_fuel_lever(1); }, -1},
    };
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartBench bench;
        c.setup(bench);
        EXPECT_EQ(frames_until_lightoff(bench, 1, 1000), c.frames);
    }
}

TEST(FuelTimer, StandsStillWithoutPower) {
    StartBench bench;
    bench.engage(2);
    bench.move_fuel_lever(2);
    bench.power(false);
    EXPECT_EQ(frames_until_lightoff(bench, 2, 600), -1);
    bench.power(true);  // the timer takes up the whole time since the opening
    EXPECT_EQ(frames_until_lightoff(bench, 2, 1), 1);
}

TEST(FuelTimer, LightOffIsCommandedEveryFrameUntilTheEngineRuns) {
    StartBench bench;
    bench.engage(4);
    bench.panel.frame(20 * kFramesPerPercent);
    bench.move_fuel_lever(4);
    bench.panel.frame(342);
    EXPECT_EQ(count_keys(bench.panel.sim().take_keys(), kLightOff[3]), 0);
    bench.panel.frame(5);
    const Keys keys = bench.panel.sim().take_keys();
    EXPECT_EQ(count_keys(keys, kLightOff[3]), 5);
    for (int other = 0; other < 3; ++other) EXPECT_EQ(count_keys(keys, kLightOff[other]), 0) << other + 1;
    bench.panel.sim().set(kEngineRunning[3], 1.0);
    bench.panel.frame(5);
    EXPECT_EQ(count_keys(bench.panel.sim().take_keys(), kLightOff[3]), 0);
    bench.panel.sim().set(kEngineRunning[3], 0.0);  // the simulator lost it again
    bench.panel.frame();
    EXPECT_EQ(count_keys(bench.panel.sim().take_keys(), kLightOff[3]), 1);
}

TEST(FuelLever, SpoolUpIsHeardWhenFuelMeetsTheTurningStarterAbove15Percent) {
    struct Case {
        const char* name;
        int         starter_frames;
        bool        powered;
        bool        heard;
    };
    const Case cases[] = {
        {"N2 above 15",           15 * kFramesPerPercent + 1, true,  true},
        {"N2 exactly 15",         15 * kFramesPerPercent,     true,  false},
        {"N2 above 15, no power", 20 * kFramesPerPercent,     false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartBench bench;
        bench.engage(3);
        bench.panel.frame(c.starter_frames);
        if (!c.powered) {
            bench.power(false);
            bench.panel.frame();
        }
        bench.panel.take_sound_calls();
        bench.move_fuel_lever(3);
        EXPECT_EQ(bench.panel.sounds(), (c.heard ? std::vector<Play>{{kSpoolUp, 0}} : std::vector<Play>{}));
    }
}

TEST(FuelLever, ClosingShutsTheEngineDownAndEndsItsStart) {
    StartBench bench({"N2E2"});
    bench.engage(2);
    bench.move_fuel_lever(2);
    bench.panel.frame(400);  // light-off is being commanded
    ASSERT_GT(count_keys(bench.panel.sim().take_keys(), kLightOff[1]), 0);
    bench.panel.sim().set(kN2[1], 5.0);

    bench.move_fuel_lever(2);
    EXPECT_EQ(bench.panel.sim().take_keys(), (Keys{{kShutdown[1], 0}}));
    bench.panel.frame(5);
    EXPECT_THAT(bench.panel.sim().take_keys(), IsEmpty());  // no light-off, no motoring
    EXPECT_EQ(bench.panel.element("THROTTLE_QUAD", 18).image, 9216);
    EXPECT_EQ(bench.button(2), kDark);
    EXPECT_EQ(bench.panel.value("N2E2", 3), 5.0);  // the simulator's N2 again

    // The timer is back at 0: a new start given up before fuel turns the starter off.
    bench.press_start(2);
    bench.press_start(2);
    EXPECT_EQ(bench.panel.sim().take_keys(), (Keys{{kStarterOff[1], 0}}));
}

// With the simulator stand-in answering: light-off, then the engine runs a
// few seconds later and spools up to idle; closing the lever stops it.
TEST(EngineStart, TheSimulatorsEngineLightsRunsAndStopsAgain) {
    StartBench bench({"N2E1"});
    Sim& sim = bench.panel.sim();
    sim.set_reactive(true);
    bench.engage(1);
    bench.move_fuel_lever(1);
    bench.panel.frame(342);
    Keys keys = sim.take_keys();
    EXPECT_EQ(count_keys(keys, kLightOff[0]), 0);
    EXPECT_GT(count_keys(keys, kMotoring[0]), 0);
    EXPECT_GT(sim.get(kN2[0]), 0.0);  // motored

    // The command goes out every frame until the engine catches 54 ticks later.
    int frames = 0;
    while (sim.get(kEngineRunning[0]) != 1.0 && frames < 18 * 10) {
        bench.panel.frame();
        ++frames;
    }
    EXPECT_EQ(frames, 55);
    EXPECT_EQ(count_keys(sim.take_keys(), kLightOff[0]), 54);
    bench.panel.frame(18 * 30);
    EXPECT_EQ(count_keys(sim.take_keys(), kLightOff[0]), 0);
    EXPECT_EQ(sim.get(kN2[0]), 66.0);  // idle
    EXPECT_EQ(bench.panel.value("N2E1", 3), 66.0);

    bench.move_fuel_lever(1);
    EXPECT_EQ(sim.get(kEngineRunning[0]), 0.0);
    bench.panel.frame(18 * 5);
    const double n2 = sim.get(kN2[0]);
    EXPECT_LT(n2, 66.0);  // running down
    EXPECT_NEAR(bench.panel.value("N2E1", 3), n2, 1e-4);  // shown as the module's float
}

}  // namespace
}  // namespace vorlan::engines
