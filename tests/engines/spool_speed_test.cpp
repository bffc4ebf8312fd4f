// The spool-speed gauges: the classic and GE N2 gauges settling the N2 a
// start shows, and the GE N1 gauge with its counters and reference.
#include <vector>

#include "cockpit.h"
#include "record_rows.h"

namespace vorlan::engines {
namespace {

using testing::IsEmpty;

// The N2 needle's element number in each N2 gauge.
constexpr int kClassicNeedle = 3;
constexpr int kUnitsPointer  = 4;
constexpr int kGeNeedle      = 2;

// The GE N1 gauge's reference arrows.
constexpr MousePoint kReferenceDown = {270, 280};
constexpr MousePoint kReferenceUp   = {300, 280};

std::string classic(int engine) { return "N2E" + std::to_string(engine); }
std::string ge_n2(int engine) { return "GE_N2E" + std::to_string(engine); }
std::string ge_n1(int engine) { return "GE_N1E" + std::to_string(engine); }

int needle_of(const std::string& gauge) { return gauge.rfind("GE_", 0) == 0 ? kGeNeedle : kClassicNeedle; }

constexpr uint32_t kInstrument = 0x4003;  // lit from behind, redrawn, keyed

// The units pointer's own variable, which the host reads and nothing uses:
// engine 4's is its N2.
constexpr uint32_t kUnitsVariable[4] = {0x87, 0xAA, 0xCD, 0x2AA};

// A needle's variable, whether a function gives its value, its table's
// length and its turn limit.
auto needle_record(const ElementRecord& needle) {
    return std::make_tuple(needle.sources.at(0).sim_var, needle.sources.at(0).has_update, needle.table.size(),
                           needle.max_degrees_per_tick);
}

// Each family's records, the same for the four engines but for the variables
// each reads.
TEST(SpoolSpeedGauges, RecordsOfEachEnginesGauges) {
    for (int engine = 1; engine <= 4; ++engine) {
        SCOPED_TRACE(engine);
        const size_t e = static_cast<size_t>(engine - 1);
        Panel        panel;

        const GaugeRecords& n2 = panel.records(panel.place(classic(engine)));
        EXPECT_EQ(n2.has_service, engine != 1);  // engines 2 to 4: one that acts on no id
        // The dial and both needles are the bezel's.
        expect_elements(n2, {{KIND_STATIC_IMAGE, 6400, 1, 0, 0, 0, 0, 0x1, 0},
                             {KIND_STATIC_IMAGE, 6416, 1, 0, 0, 0, 0, kInstrument, 1},
                             {KIND_NEEDLE, 6448, 1, 174, 186, 0, 8, kInstrument, 1},
                             {KIND_NEEDLE, 6432, 1, 203, 123, 8, 5, kInstrument, 1}});
        EXPECT_EQ(needle_record(n2.elements[2]), std::make_tuple(kN2[e], true, size_t{5}, 6));
        EXPECT_EQ(needle_record(n2.elements[3]), std::make_tuple(kUnitsVariable[e], true, size_t{11}, 0));
        expect_mouse(n2, {parent_row(0), kEndParent, kEnd});

        const GaugeRecords& ge_n2_records = panel.records(panel.place(ge_n2(engine)));
        EXPECT_FALSE(ge_n2_records.has_service);
        expect_elements(ge_n2_records, {{KIND_STATIC_IMAGE, 17488, 1, 0, 0, 0, 0, 0x1, 0},
                                        {KIND_NEEDLE, 5936, 1, 189, 190, 8, 5, kInstrument, 1}});
        EXPECT_EQ(needle_record(ge_n2_records.elements[1]), std::make_tuple(kN2[e], true, size_t{13}, 8));
        expect_mouse(ge_n2_records, {parent_row(0xAB23), kEndParent, kEnd});

        const GaugeRecords& n1 = panel.records(panel.place(ge_n1(engine)));
        EXPECT_FALSE(n1.has_service);
        // Each element drawn on top of the one before; the needle alone is not backlit.
        expect_elements(n1, {{KIND_STATIC_IMAGE, 17408, 1, 0, 0, 0, 0, 0x1, 0},
                             {KIND_MOVING_IMAGE, 8240, 2, 141, 250, 0, 0, kInstrument, 1},
                             {KIND_MOVING_IMAGE, 8240, 2, 173, 250, 0, 0, kInstrument, 2},
                             {KIND_MOVING_IMAGE, 8240, 2, 206, 250, 0, 0, kInstrument, 3},
                             {KIND_MOVING_IMAGE, 17440, 2, 166, 97, 0, 0, kInstrument, 4},
                             {KIND_MOVING_IMAGE, 17440, 2, 187, 97, 0, 0, kInstrument, 5},
                             {KIND_MOVING_IMAGE, 17440, 2, 208, 97, 0, 0, kInstrument, 6},
                             {KIND_NEEDLE, 5936, 1, 187, 181, 16, 5, 0x3, 7},
                             {KIND_NEEDLE, 17424, 1, 187, 181, -98, 22, kInstrument, 8}});
        // The drums move in y only: the hundreds and tens over 0 .. 99, the units over 0 .. 9.99.
        for (size_t drum = 1; drum <= 6; ++drum) {
            const std::vector<SourceRecord>& axes = n1.elements[drum].sources;
            EXPECT_EQ(std::make_pair(axes.at(0).min, axes.at(0).max), std::make_pair(0.0, 0.0)) << drum;
            EXPECT_EQ(std::make_pair(axes.at(1).min, axes.at(1).max), std::make_pair(0.0, drum % 3 ? 99.0 : 9.99))
                << drum;
        }
        EXPECT_EQ(needle_record(n1.elements[7]), std::make_tuple(kN1[e], true, size_t{13}, 6));
        EXPECT_EQ(needle_record(n1.elements[8]), std::make_tuple(0u, true, size_t{13}, 0));  // the reference marker
        expect_mouse(n1, {parent_row(0),
                          {MOUSE_CHILD, 266, 275, 30, 30, CURSOR_DOWN, 0, 0x20200000, 0, true},
                          {MOUSE_CHILD, 296, 275, 30, 30, CURSOR_UP, 0, 0x20200000, 0, true},
                          kEndParent,
                          kEnd});

        // The drums stand at x 1.
        panel.start();
        panel.frame();
        for (int drum = 2; drum <= 7; ++drum) EXPECT_EQ(panel.element(ge_n1(engine), drum).x, 1.0) << drum;
    }
}

// Each table probed half-way between two of its rows, with the rows' points
// as the dials give them: the needles' turns, once settled.
TEST(SpoolSpeedGauges, NeedlesPointHalfWayBetweenTwoRows) {
    Panel panel;
    panel.sim().set_reactive(false);
    for (const char* gauge : {"N2E1", "N2E2", "GE_N2E1", "GE_N1E1"}) panel.place(gauge);
    panel.sim().set(kN2[0], 75.0);  // classic: between 50 and 100; GE: between 70 and 80
    panel.sim().set(kN2[1], 14.5);  // the units pointer at 4.5
    panel.sim().set(kN1[0], 45.0);
    panel.start();
    for (int n = 0; n < 3; ++n) panel.click("GE_N1E1", kReferenceDown);  // 85: between 80 and 90
    panel.frame(40);
    const MousePoint classic_pivot = {174, 186}, units_pivot = {203, 123}, ge_n2_pivot = {189, 190},
                     ge_n1_pivot   = {187, 181};
    EXPECT_NEAR(panel.element("N2E1", kClassicNeedle).degrees,
                halfway(bearing(classic_pivot, {164, 313}), bearing(classic_pivot, {49, 127})), 1e-9);
    EXPECT_NEAR(panel.element("N2E2", kUnitsPointer).degrees,
                halfway(bearing(units_pivot, {227, 149}), bearing(units_pivot, {207, 156})), 1e-9);
    EXPECT_NEAR(panel.element("GE_N2E1", kGeNeedle).degrees,
                halfway(bearing(ge_n2_pivot, {226, 82}), bearing(ge_n2_pivot, {259, 102})), 1e-9);
    EXPECT_NEAR(panel.element("GE_N1E1", 8).degrees,
                halfway(bearing(ge_n1_pivot, {103, 92}), bearing(ge_n1_pivot, {136, 70})), 1e-9);
    EXPECT_NEAR(panel.element("GE_N1E1", 9).degrees,
                halfway(bearing(ge_n1_pivot, {273, 85}), bearing(ge_n1_pivot, {298, 124})), 1e-9);
}

TEST(SpoolSpeedGauges, EachGaugeFollowsItsOwnEngine) {
    Panel panel;
    panel.sim().set_reactive(false);
    for (int engine = 1; engine <= 4; ++engine) {
        panel.place(classic(engine));
        panel.place(ge_n2(engine));
        panel.place(ge_n1(engine));
        panel.sim().set(kN2[engine - 1], 11.0 * engine + 0.5);
        panel.sim().set(kN1[engine - 1], 20.0 * engine + 0.25);
    }
    panel.start();
    panel.frame(2);
    for (int engine = 1; engine <= 4; ++engine) {
        SCOPED_TRACE(engine);
        EXPECT_DOUBLE_EQ(panel.value(classic(engine), kClassicNeedle), 11.0 * engine + 0.5);
        EXPECT_NEAR(panel.value(classic(engine), kUnitsPointer), engine + 0.5, 1e-9);
        EXPECT_DOUBLE_EQ(panel.value(ge_n2(engine), kGeNeedle), 11.0 * engine + 0.5);
        EXPECT_DOUBLE_EQ(panel.value(ge_n1(engine), 8), 20.0 * engine + 0.25);
        EXPECT_EQ(panel.value(ge_n1(engine), 3), 20.0 * engine);  // tens drum, a frame later
    }
}

struct RunningCase {
    const char* name;
    double      running;
    double      sim_n2;
    double      shown;
};

// Each case follows a frame of a stopped engine at 35 %.
TEST(N2Needles, ShowTheSimulatorsN2NeverBelow57OnceTheEngineRuns) {
    const RunningCase cases[] = {
        {"running at 40 %",                  1.0, 40.0,  57.0},
        {"running just under 57 %",          1.0, 56.9,  57.0},
        {"running at 75 %",                  1.0, 75.0,  75.0},
        {"running at 120 %",                 1.0, 120.0, 120.0},
        {"running above 120 % shows 0",      1.0, 120.5, 0.0},
        {"stopped, running down",            0.0, 12.5,  12.5},
        {"stopped, negative shows 0",        0.0, -2.0,  0.0},
        {"stopped, above 120 % shows 0",     0.0, 130.0, 0.0},
        {"flag at 2.0: the N2 stays as it was", 2.0, 80.0, 35.0},
        {"flag at 0.9999: likewise",          0.9999, 80.0, 35.0},
    };
    for (const RunningCase& c : cases) {
        for (const std::string& gauge : {classic(1), ge_n2(1)}) {
            SCOPED_TRACE(std::string(c.name) + " on " + gauge);
            Panel panel;
            panel.sim().set_reactive(false);
            panel.place(gauge);
            panel.start();
            panel.sim().set(kN2[0], 35.0);
            panel.frame();
            panel.sim().set(kEngineRunning[0], c.running);
            panel.sim().set(kN2[0], c.sim_n2);
            panel.frame();
            EXPECT_NEAR(panel.value(gauge, needle_of(gauge)), c.shown, 1e-4);
        }
    }
}

struct StarterCase {
    std::string gauge;
    int         engine;
    bool        power;   // kept after the click
    int         seconds;  // since the click
    double      shown;
};

// The starter alone, fuel lever closed.
TEST(N2Needles, HoldTheStarterAloneWhereEachGaugeDoes) {
    const StarterCase cases[] = {
        {classic(1), 1, true,  10,  10.0},
        {classic(1), 1, true,  30,  22.0},
        {classic(2), 2, true,  10,  10.0},
        {classic(2), 2, true,  30,  20.0},  // engine 2's gauge holds at 20 %
        {classic(3), 3, true,  30,  22.0},
        {classic(4), 4, true,  30,  22.0},
        {classic(1), 1, false, 30,  22.0},
        {classic(2), 2, false, 30,  20.0},
        {ge_n2(2),   2, true,  30,  22.0},  // the start panel's own hold
        {ge_n2(1),   1, false, 30,  30.0},  // nothing holds the GE gauge
        {ge_n2(1),   1, false, 120, 120.0},
        {ge_n2(1),   1, false, 121, 0.0},   // past 120 % it shows 0
    };
    for (const StarterCase& c : cases) {
        SCOPED_TRACE(c.gauge + (c.power ? " with power, " : " without power, ") + std::to_string(c.seconds) + " s");
        StartBench bench({c.gauge.c_str()});
        bench.engage(c.engine);
        bench.power(c.power);
        bench.panel.frame(c.seconds * kFramesPerPercent);
        EXPECT_EQ(bench.button(c.engine), kLit);
        EXPECT_NEAR(bench.panel.value(c.gauge, needle_of(c.gauge)), c.shown, 1e-4);
    }
}

// A button in without the starter: the classic gauge keeps the last N2 it
// showed, the GE gauge holds it at 30 %.
TEST(N2Needles, ButtonInWithoutTheStarterFreezesOrHolds) {
    const struct {
        std::string gauge;
        double      shown;
    } cases[] = {{classic(1), 80.0}, {ge_n2(1), 30.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gauge);
        StartBench bench({c.gauge.c_str()});
        bench.panel.sim().set(kN2[0], 80.0);
        bench.panel.frame();
        bench.press_start(1);  // not armed
        bench.panel.sim().set(kN2[0], 10.0);
        bench.panel.frame(5);
        EXPECT_EQ(bench.button(1), kPressed);
        EXPECT_NEAR(bench.panel.value(c.gauge, needle_of(c.gauge)), c.shown, 1e-4);
        bench.press_start(1);
        bench.panel.frame();
        EXPECT_NEAR(bench.panel.value(c.gauge, needle_of(c.gauge)), 10.0, 1e-4);  // off: the simulator's again
    }
}

// The starter pressed in again within one tick starts from an N2 of 0: the
// fuel timer is added only to an N2 above 0, so the needle shows 0.
TEST(N2Needles, AddTheFuelTimerOnlyToAnN2AboveZero) {
    StartBench bench({"N2E1"});
    bench.engage(1);
    bench.panel.frame(15 * kFramesPerPercent);
    bench.move_fuel_lever(1);
    bench.panel.frame(90);  // the timer at 10
    EXPECT_NEAR(bench.panel.value("N2E1", kClassicNeedle), 30.0, 1e-4);
    bench.press_start(1);  // out: with fuel in, the starter stays engaged
    bench.panel.set_frames_per_tick(1 << 30);  // the tick stands from here on
    bench.press_start(1);  // in again, the starter's N2 counting from this tick
    bench.panel.frame();
    EXPECT_EQ(bench.button(1), kLit);
    EXPECT_EQ(bench.panel.value("N2E1", kClassicNeedle), 0.0);
}

// An engine the simulator stops running with its fuel lever open, no starter
// engaged: the needle drops to the hold of a start with fuel.
TEST(N2Needles, HoldAnEngineThatStopsWithFuelInWithoutTheStarter) {
    const struct {
        std::string gauge;
        double      hold;
    } cases[] = {{classic(1), 62.0}, {ge_n2(1), 60.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gauge);
        Panel panel;
        panel.sim().set_reactive(false);
        panel.sim().set(kEngineRunning[0], 1.0);
        panel.sim().set(kFuelLeverPosition[0], 16383);
        panel.sim().set(kN2[0], 80.0);
        panel.place("THROTTLE_QUAD");
        panel.place(c.gauge);
        panel.start();
        panel.frame();
        EXPECT_EQ(panel.value(c.gauge, needle_of(c.gauge)), 80.0);
        panel.sim().set(kEngineRunning[0], 0.0);
        panel.frame();
        EXPECT_NEAR(panel.value(c.gauge, needle_of(c.gauge)), c.hold, 1e-4);
    }
}

struct StartCase {
    std::string gauge;
    int         engine;
    double      starter_shown;  // the starter alone, 22 s on
    double      fuel_hold;
};

// Starter to 22 %, fuel in: the gauge adds the fuel timer (2 a second) to
// the starter's N2 up to its hold, until the simulator runs the engine.
TEST(N2Needles, AStartAsThePilotSeesIt) {
    const StartCase cases[] = {
        {classic(1), 1, 22.0, 62.0},
        {classic(2), 2, 20.0, 62.0},
        {ge_n2(1),   1, 22.0, 60.0},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.gauge);
        StartBench bench({c.gauge.c_str()});
        auto shown = [&] { return bench.panel.value(c.gauge, needle_of(c.gauge)); };
        const int e = c.engine - 1;
        bench.engage(c.engine);
        bench.panel.frame(22 * kFramesPerPercent);
        EXPECT_NEAR(shown(), c.starter_shown, 1e-4);

        bench.move_fuel_lever(c.engine);
        bench.panel.frame(18);
        EXPECT_NEAR(shown(), 24.0, 1e-4);
        bench.panel.frame(162);
        EXPECT_NEAR(shown(), 42.0, 1e-4);
        if (c.gauge == classic(1)) {
            EXPECT_NEAR(bench.panel.value(c.gauge, kUnitsPointer), 2.0, 1e-4);
        }
        EXPECT_EQ(count_keys(bench.panel.sim().take_keys(), kLightOff[e]), 0);

        bench.panel.frame(200);  // the timer at 42.2: held, and light-off asked for
        EXPECT_NEAR(shown(), c.fuel_hold, 1e-4);
        EXPECT_GT(count_keys(bench.panel.sim().take_keys(), kLightOff[e]), 0);

        bench.panel.sim().set(kEngineRunning[e], 1.0);
        bench.panel.sim().set(kN2[e], 45.0);
        bench.panel.frame();
        EXPECT_NEAR(shown(), 57.0, 1e-4);
        bench.panel.sim().set(kN2[e], 63.5);
        bench.panel.frame();
        EXPECT_NEAR(shown(), 63.5, 1e-4);
        EXPECT_THAT(bench.panel.sim().take_keys(), IsEmpty());  // neither motoring nor light-off
    }
}

// The light-off phase, which keeps EGT at 320, is ended by the classic N2
// gauge alone once the simulator runs the engine above 63 %.
TEST(N2Needles, OnlyTheClassicGaugeEndsTheLightOffPhase) {
    const struct {
        std::string gauge;
        double      egt;  // shown with the simulator's 500 C
    } cases[] = {{classic(1), 500}, {ge_n2(1), 320}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gauge);
        StartBench bench({"EGT1", c.gauge.c_str()});
        bench.engage(1);
        bench.panel.frame(22 * kFramesPerPercent);
        bench.move_fuel_lever(1);
        bench.panel.frame(360);  // light-off commanded
        ASSERT_GT(count_keys(bench.panel.sim().take_keys(), kLightOff[0]), 0);
        bench.panel.sim().set(kEngineRunning[0], 1.0);
        bench.panel.sim().set(kN2[0], 70.0);
        bench.panel.sim().set(kExhaustTemperature[0], egt_units_of(500.0));
        bench.panel.frame(3);
        EXPECT_EQ(bench.panel.value("EGT1", 3), c.egt);
    }
}

// Fuel in, then the power goes: the fuel timer stops at 10, the starter's
// ramp runs on unheld.
TEST(N2Needles, FuelInWithoutPowerHoldsWhereEachGaugeDoes) {
    const struct {
        std::string gauge;
        int         engine;
        double      at_37_percent;  // ramp 37 % plus the timer's 10
        double      at_56_percent;
    } cases[] = {
        {classic(1), 1, 22.0, 22.0},
        {classic(2), 2, 20.0, 20.0},
        {ge_n2(1),   1, 47.0, 60.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gauge);
        StartBench bench({c.gauge.c_str()});
        bench.engage(c.engine);
        bench.panel.frame(22 * kFramesPerPercent);
        bench.move_fuel_lever(c.engine);
        bench.panel.frame(90);  // the timer at 10
        EXPECT_NEAR(bench.panel.value(c.gauge, needle_of(c.gauge)), 32.0, 1e-4);
        bench.power(false);
        bench.panel.frame(37 * kFramesPerPercent - 22 * kFramesPerPercent - 90);
        EXPECT_NEAR(bench.panel.value(c.gauge, needle_of(c.gauge)), c.at_37_percent, 1e-4);
        bench.panel.frame(19 * kFramesPerPercent);
        EXPECT_NEAR(bench.panel.value(c.gauge, needle_of(c.gauge)), c.at_56_percent, 1e-4);
    }
}

// ---------------------------------------------------------------- GE N1

// A three-drum counter's drums: hundreds, tens, units.
struct Counter {
    double hundreds, tens, units;
};

// The lower counter is elements 2 to 4, the upper one 5 to 7.
void expect_counter(const Panel& panel, const std::string& gauge, int first, Counter expected) {
    EXPECT_NEAR(panel.value(gauge, first), expected.hundreds, 1e-9) << "hundreds";
    EXPECT_NEAR(panel.value(gauge, first + 1), expected.tens, 1e-9) << "tens";
    EXPECT_NEAR(panel.value(gauge, first + 2), expected.units, 1e-9) << "units";
}

TEST(GeN1, NeedleAndLowerCounterShowTheSimulatorsN1From0To120) {
    const struct {
        double  n1;
        double  needle;
        Counter counter;  // whole percent
    } cases[] = {
        {87.6,  87.6,  {0, 80, 7}},
        {130.0, 120.0, {10, 20, 0}},
        {100.0, 100.0, {10, 0, 0}},
        {-5.0,  0.0,   {0, 0, 0}},
        {9.99,  9.99,  {0, 0, 9}},
        {120.0, 120.0, {10, 20, 0}},
    };
    Panel panel;
    panel.sim().set_reactive(false);
    panel.place("GE_N1E3");
    panel.start();
    panel.frame();
    Counter before = {0, 0, 0};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n1);
        panel.sim().set(kN1[2], c.n1);
        panel.frame();
        EXPECT_DOUBLE_EQ(panel.value("GE_N1E3", 8), c.needle);
        // The drums come before the needle: they show what it stored last frame.
        expect_counter(panel, "GE_N1E3", 2, before);
        panel.frame();
        expect_counter(panel, "GE_N1E3", 2, c.counter);
        before = c.counter;
    }
}

TEST(GeN1, ReferenceStepsBetween10And120AndRepeatsWhileHeld) {
    const std::string gauge = "GE_N1E1";
    Panel panel;
    panel.place(gauge);
    panel.start();
    panel.frame();
    EXPECT_EQ(panel.value(gauge, 9), 88.0);
    expect_counter(panel, gauge, 5, {0, 80, 8});

    ASSERT_TRUE(panel.press(gauge, kReferenceUp));
    panel.frame(3 * Panel::repeat_frames);
    panel.release();
    panel.frame(3 * Panel::repeat_frames);
    EXPECT_EQ(panel.value(gauge, 9), 92.0);  // the press and three repeats
    expect_counter(panel, gauge, 5, {0, 90, 2});

    for (int n = 0; n < 28; ++n) panel.click(gauge, kReferenceUp);
    panel.frame();
    EXPECT_EQ(panel.value(gauge, 9), 120.0);
    expect_counter(panel, gauge, 5, {10, 20, 0});
    for (int n = 0; n < 3; ++n) {
        panel.click(gauge, kReferenceUp);
        panel.frame();
        EXPECT_EQ(panel.value(gauge, 9), 120.0);
    }
    panel.click(gauge, kReferenceDown);
    panel.frame();
    EXPECT_EQ(panel.value(gauge, 9), 119.0);

    for (int n = 0; n < 120; ++n) panel.click(gauge, kReferenceDown);
    panel.frame();
    EXPECT_EQ(panel.value(gauge, 9), 10.0);
    expect_counter(panel, gauge, 5, {0, 10, 0});
    panel.click(gauge, kReferenceUp);
    panel.frame();
    EXPECT_EQ(panel.value(gauge, 9), 11.0);
    EXPECT_THAT(panel.sim().keys(), IsEmpty());
}

TEST(GeN1, EachEngineKeepsItsOwnReference) {
    Panel panel;
    for (int engine = 1; engine <= 4; ++engine) panel.place(ge_n1(engine));
    panel.start();
    for (int n = 0; n < 3; ++n) panel.click(ge_n1(2), kReferenceUp);
    panel.click(ge_n1(4), kReferenceDown);
    panel.frame();
    const double expected[] = {88, 91, 88, 87};
    for (int engine = 1; engine <= 4; ++engine) EXPECT_EQ(panel.value(ge_n1(engine), 9), expected[engine - 1]) << engine;
}

}  // namespace
}  // namespace vorlan::engines
