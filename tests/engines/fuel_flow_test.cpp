// The fuel-flow gauges and the FUEL USED RESET button: the flow shown, the
// fuel used counted on the drums at the simulation rate, and the reset that
// zeroes all four totals when the button pops out.
#include <string>
#include <vector>

#include "engines/instrument_bench.h"

namespace vorlan::engines {
namespace {

// Elements in tree order: the fuel-used drums from ten-thousands to units,
// then the needle.
constexpr int kTenThousands = 3;
constexpr int kUnits        = 7;
constexpr int kNeedle       = 8;

// A flow that adds exactly one pound to the total each update at rate 1.
constexpr double kPoundAnUpdate = 64250.0;

std::string fffu(int engine) { return "FFFU" + std::to_string(engine); }

// The five drums, ten-thousands first.
struct Drums {
    double ten_thousands, thousands, hundreds, tens, units;
};

void expect_drums(const Panel& panel, const std::string& gauge, Drums expected) {
    const double drums[] = {expected.ten_thousands, expected.thousands, expected.hundreds, expected.tens,
                            expected.units};
    for (int n = kTenThousands; n <= kUnits; ++n)
        EXPECT_NEAR(panel.value(gauge, n), drums[n - kTenThousands], 1e-9) << "drum " << n;
}

struct FlowCase {
    const char* name;
    double      running;
    double      sim_pph;
    double      shown;
};

TEST(FuelFlow, ShowsTheSimulatorsFlowFrom300To12000) {
    const FlowCase cases[] = {
        {"299 pph shows 0",                0.0, 299.0,   0},
        {"300 pph shows 300",              1.0, 300.0,   300},
        {"fractions dropped",              1.0, 4500.9,  4500},
        {"12000 pph",                      1.0, 12000.0, 12000},
        {"above 12000 shows 12000",        1.0, 12000.5, 12000},
        {"far above",                      1.0, 50000.0, 12000},
        {"beyond 32 bits: still 12000",    1.0, 3e9,     12000},
        {"a stopped engine's flow, as is", 0.0, 1500.0,  1500},
    };
    for (const FlowCase& c : cases) {
        SCOPED_TRACE(c.name);
        InstrumentBench bench({"FFFU1"});
        bench.panel.sim().set(kEngineRunning[0], c.running);
        bench.panel.sim().set(kFuelFlow[0], c.sim_pph);
        bench.panel.frame();
        EXPECT_EQ(bench.panel.value("FFFU1", kNeedle), c.shown);
    }
}

TEST(FuelFlow, Shows600WhileTheModuleRunsAStart) {
    StartBench bench({"FFFU2"});
    auto shown = [&] { return bench.panel.value("FFFU2", kNeedle); };
    bench.panel.sim().set(kFuelFlow[1], 4000.0);
    bench.engage(2);
    bench.move_fuel_lever(2);  // the fuel timer runs once N2 passes 14 %
    bench.panel.frame(14 * kFramesPerPercent);
    EXPECT_EQ(shown(), 4000);
    bench.panel.frame();
    EXPECT_EQ(shown(), 600);
    for (double sim_pph : {0.0, 250.0, 20000.0}) {
        bench.panel.sim().set(kFuelFlow[1], sim_pph);
        bench.panel.frame();
        EXPECT_EQ(shown(), 600) << sim_pph;
    }
    // The simulator runs the engine: its own flow again.
    bench.panel.sim().set(kEngineRunning[1], 1.0);
    bench.panel.sim().set(kFuelFlow[1], 1200.0);
    bench.panel.frame();
    EXPECT_EQ(shown(), 1200);
    // Shut down: the fuel timer is 0 again.
    bench.move_fuel_lever(2);
    bench.panel.sim().set(kEngineRunning[1], 0.0);
    bench.panel.sim().set(kFuelFlow[1], 0.0);
    bench.panel.frame();
    EXPECT_EQ(shown(), 0);
}

struct RateCase {
    const char* name;
    double      rate;
    int         frames_per_tick;
    double      pounds;  // after 10 updates of one pound's flow: 0 to 90
};

// The drums come before the needle: they show the total of the updates
// before this frame's. The stand-in runs at simulation rate 1 unless told
// otherwise.
TEST(FuelUsed, CountsTheFlowOfEachUpdateTimesTheWholeSimulationRate) {
    const RateCase cases[] = {
        {"rate 1",                          1.0,  1, 10},
        {"rate 2 counts twice as fast",     2.0,  1, 20},
        {"rate 1.5 counts as 1",            1.5,  1, 10},
        {"rate 4",                          4.0,  1, 40},
        {"a rate below 1 counts nothing",   0.5,  1, 0},
        {"per update, not per tick",        1.0,  2, 10},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.name);
        InstrumentBench bench({"FFFU3"});
        bench.panel.set_frames_per_tick(c.frames_per_tick);
        bench.panel.sim().set(kSimulationRate, c.rate);
        bench.panel.sim().set(kEngineRunning[2], 1.0);
        bench.panel.sim().set(kFuelFlow[2], kPoundAnUpdate);
        bench.panel.frame(11);
        expect_drums(bench.panel, "FFFU3", {0, 0, 0, c.pounds, 0});
    }
}

TEST(FuelUsed, TheDrumsRollLikeAMechanicalCounter) {
    const struct {
        int    updates;
        double pph;
        Drums  drums;
    } cases[] = {
        {79,   kPoundAnUpdate / 2,   {0, 0, 0, 35, 9.5}},   // 39.5 lb: the tens drum half-way from 3 to 4
        {20,   kPoundAnUpdate * 5,   {0, 0, 10, 0, 0}},    // 100 lb, whole: no drum between digits
        {999,  kPoundAnUpdate / 2,   {0, 0, 45, 95, 9.5}},  // 499.5 lb
        {2857, kPoundAnUpdate * 3.5, {5, 95, 95, 95, 9.5}}, // 9999.5 lb: every drum rolling together
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.updates);
        InstrumentBench bench({"FFFU4"});
        bench.panel.sim().set(kFuelFlow[3], c.pph);
        bench.panel.frame(c.updates + 1);
        expect_drums(bench.panel, "FFFU4", c.drums);
    }
}

// The total counts the simulator's flow, not what the needle shows: a flow
// below 300 that shows 0 still counts, and the 600 of a start does not.
TEST(FuelUsed, CountsTheSimulatorsFlowNotTheFlowShown) {
    InstrumentBench low({"FFFU1"});
    low.panel.sim().set(kFuelFlow[0], kPoundAnUpdate / 250);  // 257 pph
    low.panel.frame(251);
    EXPECT_EQ(low.panel.value("FFFU1", kNeedle), 0);
    EXPECT_NEAR(low.panel.value("FFFU1", kUnits), 1.0, 1e-9);

    StartBench start({"FFFU1"});
    start.engage(1);
    start.panel.frame(15 * kFramesPerPercent);
    start.move_fuel_lever(1);
    start.panel.frame(100);
    EXPECT_EQ(start.panel.value("FFFU1", kNeedle), 600);
    expect_drums(start.panel, "FFFU1", {0, 0, 0, 0, 0});
}

TEST(FuelUsed, EachEngineCountsItsOwnFlow) {
    InstrumentBench bench({"FFFU1", "FFFU2", "FFFU3", "FFFU4"});
    for (int engine = 1; engine <= 4; ++engine) bench.panel.sim().set(kFuelFlow[engine - 1], engine * kPoundAnUpdate);
    bench.panel.frame(3);
    for (int engine = 1; engine <= 4; ++engine)
        EXPECT_NEAR(bench.panel.value(fffu(engine), kUnits), 2.0 * engine, 1e-9) << engine;
}

// ---------------------------------------------------------------- reset

constexpr MousePoint kResetButton = {25, 80};

// All four fuel-flow gauges counting, and the reset button.
struct ResetBench : InstrumentBench {
    ResetBench() : InstrumentBench({"FFFU1", "FFFU2", "FFFU3", "FFFU4", "FU_RESET"}) {
        for (int engine = 1; engine <= 4; ++engine) panel.sim().set(kFuelFlow[engine - 1], kPoundAnUpdate);
        panel.frame(6);
    }
    int64_t button() const { return panel.element("FU_RESET", 2).image; }
    // Each engine's total, whole pounds under 100: its tens drum (10 x the
    // digit) and its units drum.
    std::vector<double> totals() const {
        std::vector<double> shown;
        for (int engine = 1; engine <= 4; ++engine)
            shown.push_back(panel.value(fffu(engine), kUnits - 1) + panel.value(fffu(engine), kUnits));
        return shown;
    }
};

using Totals = std::vector<double>;

TEST(FuelUsedReset, APressZeroesAllFourTotalsWhenTheButtonPopsOutSixTicksLater) {
    ResetBench bench;
    EXPECT_EQ(bench.button(), kResetOut);
    EXPECT_EQ(bench.totals(), (Totals{5, 5, 5, 5}));
    ASSERT_TRUE(bench.panel.click("FU_RESET", kResetButton));
    bench.panel.frame(6);  // the release tick is the press tick plus 6
    EXPECT_EQ(bench.button(), kResetPressed);
    EXPECT_EQ(bench.totals(), (Totals{11, 11, 11, 11}));
    bench.panel.frame();  // the first update past it
    EXPECT_EQ(bench.button(), kResetOut);
    EXPECT_EQ(bench.totals(), (Totals{0, 0, 0, 0}));
    bench.panel.frame(3);
    EXPECT_EQ(bench.totals(), (Totals{3, 3, 3, 3}));  // counting on from zero, not zeroed again
    EXPECT_THAT(bench.panel.sim().keys(), testing::IsEmpty());
    EXPECT_THAT(bench.panel.sounds(), testing::IsEmpty());
}

TEST(FuelUsedReset, ASecondPressLetsTheButtonOutAtOnceWithoutAReset) {
    ResetBench bench;
    bench.panel.click("FU_RESET", kResetButton);
    bench.panel.frame(3);
    bench.panel.click("FU_RESET", kResetButton);
    bench.panel.frame();
    EXPECT_EQ(bench.button(), kResetOut);
    bench.panel.frame(10);
    EXPECT_EQ(bench.totals(), (Totals{19, 19, 19, 19}));
    // Pressed again, it waits its six ticks afresh.
    bench.panel.click("FU_RESET", kResetButton);
    bench.panel.frame(6);
    EXPECT_EQ(bench.button(), kResetPressed);
    bench.panel.frame();
    EXPECT_EQ(bench.totals(), (Totals{0, 0, 0, 0}));
}

TEST(FuelUsedReset, TheButtonTakesClicksInItsAreaOnly) {
    const struct {
        MousePoint point;
        bool       hits;
    } cases[] = {
        {{0, 50}, true},  {{49, 109}, true}, {{50, 80}, false},
        {{25, 49}, false}, {{25, 110}, false}, {{-1, 80}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        Panel panel;
        panel.place("FU_RESET");
        panel.start();
        EXPECT_EQ(panel.click("FU_RESET", c.point), c.hits);
        panel.frame();
        EXPECT_EQ(panel.element("FU_RESET", 2).image, c.hits ? kResetPressed : kResetOut);
    }
}

}  // namespace
}  // namespace vorlan::engines
