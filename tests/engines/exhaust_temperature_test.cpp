// The EGT gauges: the simulator's exhaust temperature converted, and what
// the module's start shows in its place while the simulator does not yet
// run the engine.
#include <string>

#include "engines/instrument_bench.h"

namespace vorlan::engines {
namespace {

constexpr int kNeedle = 3;

std::string egt(int engine) { return "EGT" + std::to_string(engine); }

struct ConversionCase {
    const char* name;
    double      running;
    double      sim_units;
    double      shown;
};

// No start under way: the simulator's temperature, (E - 95) / 19.05 taken
// whole, between 0 and 800.
TEST(ExhaustTemperature, ShowsTheSimulatorsTemperatureInWholeDegreesUpTo800) {
    const ConversionCase cases[] = {
        {"stopped engine, 500 C",               0.0, egt_units_of(500.0),  500},
        {"running engine, 500 C",               1.0, egt_units_of(500.0),  500},
        {"fractions of a degree are dropped",   1.0, egt_units_of(420.97), 420},
        {"at 95 units: 0 C",                    0.0, 95.0,                 0},
        {"below 95 units: not below 0",         0.0, 0.0,                  0},
        {"at 800 C",                            1.0, egt_units_of(800.0),  800},
        {"above 800 C shows 800",               1.0, egt_units_of(950.0),  800},
        {"beyond 32 bits: still 800",           1.0, 1e12,                 800},
        {"stopped, beyond 32 bits: 800",        0.0, 1e12,                 800},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.name);
        InstrumentBench bench({"EGT1"});
        Panel&          panel = bench.panel;
        panel.sim().set(kEngineRunning[0], c.running);
        panel.sim().set(kExhaustTemperature[0], c.sim_units);
        panel.frame();
        EXPECT_EQ(panel.value("EGT1", kNeedle), c.shown);
    }
}

// A running flag that is neither exactly 0.0 nor exactly 1.0 names no rule:
// the needle keeps what it showed.
TEST(ExhaustTemperature, KeepsItsValueWhileTheRunningFlagIsNeitherOffNorOn) {
    for (double flag : {0.5, 2.0, 0.9999}) {
        SCOPED_TRACE(flag);
        InstrumentBench bench({"EGT2"});
        Panel&          panel = bench.panel;
        panel.sim().set(kExhaustTemperature[1], egt_units_of(300.0));
        panel.frame();
        panel.sim().set(kEngineRunning[1], flag);
        panel.sim().set(kExhaustTemperature[1], egt_units_of(600.0));
        panel.frame(3);
        EXPECT_EQ(panel.value("EGT2", kNeedle), 300);
    }
}

TEST(ExhaustTemperature, EachGaugeReadsItsOwnEngine) {
    InstrumentBench bench({egt(1), egt(2), egt(3), egt(4)});
    Panel&          panel = bench.panel;
    for (int engine = 1; engine <= 4; ++engine)
        panel.sim().set(kExhaustTemperature[engine - 1], egt_units_of(100.0 * engine + 5));
    panel.frame();
    for (int engine = 1; engine <= 4; ++engine)
        EXPECT_EQ(panel.value(egt(engine), kNeedle), 100 * engine + 5) << engine;
    // Where no rule applies each keeps what it showed itself.
    for (int engine = 1; engine <= 4; ++engine) {
        panel.sim().set(kEngineRunning[engine - 1], 2.0);
        panel.sim().set(kExhaustTemperature[engine - 1], egt_units_of(700.0));
    }
    panel.frame();
    for (int engine = 1; engine <= 4; ++engine)
        EXPECT_EQ(panel.value(egt(engine), kNeedle), 100 * engine + 5) << engine;
}

// A start on the bench, the EGT gauge drawn before the N2 gauge: it sees the
// starter's N2 as the start panel's update left it, 22 % once the starter
// has turned the engine 22 seconds.
struct StartOnTheBench : StartBench {
    explicit StartOnTheBench(int engine)
        : StartBench({egt(engine).c_str(), ("N2E" + std::to_string(engine)).c_str()}), engine(engine) {
        panel.sim().set(kExhaustTemperature[engine - 1], egt_units_of(150.0));
        panel.frame();
    }
    double shown() const { return panel.value(egt(engine), kNeedle); }
    void   set_sim_temperature(double celsius) {
        panel.sim().set(kExhaustTemperature[engine - 1], egt_units_of(celsius));
    }
    // Starter engaged and at 22 %, then the fuel lever opened.
    void starter_then_fuel() {
        engage(engine);
        panel.frame(22 * kFramesPerPercent);
        move_fuel_lever(engine);
    }
    int engine;
};

TEST(ExhaustTemperature, DuringAStartShowsN2PlusFuelTimerTimesTheStartFactor) {
    const struct {
        int    engine;
        double at_timer_10;  // (22 + 10) x factor
        double at_timer_42;  // (22 + 380 / 9) x factor
    } cases[] = {
        {1, 108, 218},  // 3.4: 108.8 and 218.36
        {3, 108, 218},
        {4, 102, 205},  // engine 4's 3.2: 102.4 and 205.51
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.engine);
        StartOnTheBench bench(c.engine);
        EXPECT_EQ(bench.shown(), 150);
        // The starter turns the engine before fuel: the needle stays where it was.
        bench.engage(c.engine);
        bench.set_sim_temperature(40.0);
        bench.panel.frame(22 * kFramesPerPercent);
        EXPECT_EQ(bench.shown(), 150);
        bench.move_fuel_lever(c.engine);
        bench.panel.frame(90);
        EXPECT_EQ(bench.shown(), c.at_timer_10);
        bench.panel.frame(290);  // light-off is being asked for: still no running engine
        EXPECT_EQ(bench.shown(), c.at_timer_42);
        EXPECT_GT(count_keys(bench.panel.sim().keys(), kLightOff[c.engine - 1]), 0);
    }
}

TEST(ExhaustTemperature, AStartThatNeverLightsStopsAt800) {
    StartOnTheBench bench(2);
    bench.starter_then_fuel();
    // (22 + t) x 3.4 with the timer t at 1919 / 9 is 799.76; 1930 ticks
    // would give 803.9.
    bench.panel.frame(1919);
    EXPECT_EQ(bench.shown(), 799);
    bench.panel.frame(11);
    EXPECT_EQ(bench.shown(), 800);
}

TEST(ExhaustTemperature, Shows320WhileLightOffIsCommandedThenTheSimulators) {
    StartOnTheBench bench(1);
    bench.starter_then_fuel();
    bench.panel.frame(360);  // light-off commanded
    const double start_temperature = bench.shown();
    bench.panel.sim().set(kEngineRunning[0], 2.0);  // neither stopped nor running: no rule
    bench.panel.frame();
    EXPECT_EQ(bench.shown(), start_temperature);
    bench.panel.sim().set(kEngineRunning[0], 1.0);
    bench.panel.sim().set(kN2[0], 50.0);
    bench.set_sim_temperature(500.0);
    bench.panel.frame();
    EXPECT_EQ(bench.shown(), 320);
    bench.panel.sim().set(kN2[0], 63.0);  // the N2 gauge ends light-off above 63 % only
    bench.panel.frame(5);
    EXPECT_EQ(bench.shown(), 320);
    bench.panel.sim().set(kN2[0], 63.5);
    bench.panel.frame();  // the N2 gauge, drawn after this one, ends it now
    EXPECT_EQ(bench.shown(), 320);
    bench.panel.frame();
    EXPECT_EQ(bench.shown(), 500);
    bench.set_sim_temperature(520.0);
    bench.panel.frame();
    EXPECT_EQ(bench.shown(), 520);
}

// The fuel lever closed while the simulator still reports the engine
// running in its light-off phase: no rule applies and the needle keeps 320,
// until the engine is reported stopped and the needle follows it down.
TEST(ExhaustTemperature, AfterAShutdownFollowsTheSimulatorDown) {
    StartOnTheBench bench(3);
    bench.starter_then_fuel();
    bench.panel.frame(360);
    bench.panel.sim().set(kEngineRunning[2], 1.0);
    bench.panel.sim().set(kN2[2], 50.0);
    bench.set_sim_temperature(450.0);
    bench.panel.frame();
    EXPECT_EQ(bench.shown(), 320);
    bench.move_fuel_lever(3);  // closed: the starter is no longer engaged
    bench.panel.frame(3);
    EXPECT_EQ(bench.shown(), 320);
    bench.panel.sim().set(kEngineRunning[2], 0.0);
    bench.panel.frame();
    EXPECT_EQ(bench.shown(), 450);
    bench.set_sim_temperature(200.0);
    bench.panel.frame();
    EXPECT_EQ(bench.shown(), 200);
    // The simulator runs the engine again of its own. The light-off phase
    // is not over (the N2 gauge ends it above 63 %) and the starter is not
    // engaged: no rule applies and the needle keeps 200, until the phase
    // ends.
    bench.panel.sim().set(kEngineRunning[2], 1.0);
    bench.panel.sim().set(kN2[2], 60.0);
    bench.set_sim_temperature(300.0);
    bench.panel.frame(3);
    EXPECT_EQ(bench.shown(), 200);
    bench.panel.sim().set(kN2[2], 64.0);
    bench.panel.frame(2);
    EXPECT_EQ(bench.shown(), 300);
}

}  // namespace
}  // namespace vorlan::engines
