// The pressure-ratio gauges: the needle showing N1 corrected for the total
// air temperature between its stops, and the reference each gauge keeps,
// stepped by its arrows within its dial's limits.
#include <cmath>
#include <string>
#include <vector>

#include "engines/instrument_bench.h"
#include "record_rows.h"

namespace vorlan::engines {
namespace {

using testing::IsEmpty;

// Elements in tree order.
constexpr int kHundreds = 3;
// Element numbers count from 1, as the panel's value and element calls do. The tens and units
// drums follow the hundreds as 4 and 5, which expect_reference relies on.
constexpr int kNeedle   = 6;
constexpr int kMarker   = 7;

// What the tests need to know of each dial.
struct Dial {
    // The limits are in hundredths of a ratio, like the reference itself: 100 to 260 is 1.00 to
    // 2.60 on the newer dial, and 95 to 350 is 0.95 to 3.50 on the old one. The two points must
    // lie inside the arrow areas of the dial's mouse records, where the old dial has up on the
    // left.
    std::string prefix;  // the gauge is prefix + engine number
    MousePoint  down;    // a point in each arrow area
    MousePoint  up;
    double      min, max;
};

const Dial kEpr    = {"EPR", {240, 270}, {270, 270}, 100, 260};
const Dial kOldEpr = {"OLD_EPR", {60, 280}, {30, 280}, 95, 350};

std::string gauge_of(const Dial& dial, int engine) { return dial.prefix + std::to_string(engine); }

// The total air temperature as the simulator holds it: units of 256 C.
double air_at(double celsius) { return celsius / 256.0; }

// The value expected is the needle's own, N1 after correction and stops, not the ratio printed on
// the dial.
struct CorrectionCase {
    const char* name;
    const Dial* dial;
    double      celsius;
    double      n1;
    double      shown;
};

// On the EPR dial N1 is divided by 1 + C / 500. At 50 C that is 1.1, at -30 C 0.94, and at -50 C
// 100 / 0.9 makes 111.1, which the upper stop cuts to 110. At -600 C the divisor is -0.2 and 50
// becomes -250, so the lower stop holds it at 22. The old dial corrects less, by 1.06 at 50 C.
TEST(PressureRatio, NeedleShowsN1CorrectedForTheAirsWarmthBetween22And110) {
    const CorrectionCase cases[] = {
        {"at 0 C the needle shows N1",          &kEpr,    0.0,    80.0,  80.0},
        {"old dial, likewise",                  &kOldEpr, 0.0,    80.0,  80.0},
        {"+50 C: 100 % shows 90.9",             &kEpr,    50.0,   100.0, 100.0 / 1.1},
        {"+50 C on the old dial: about 94.3",   &kOldEpr, 50.0,   100.0, 100.0 / 1.06},
        {"cold air raises it",                  &kEpr,    -30.0,  80.0,  80.0 / 0.94},
        {"an engine at rest shows 22 (1.00)",   &kEpr,    0.0,    0.0,   22.0},
        {"old dial at rest, 22 too",            &kOldEpr, 15.0,   0.0,   22.0},
        {"just under the lower stop",           &kEpr,    0.0,    21.99, 22.0},
        {"at the upper stop",                   &kEpr,    0.0,    110.0, 110.0},
        {"past the upper stop",                 &kEpr,    0.0,    110.01, 110.0},
        {"pushed past it by cold air",          &kEpr,    -50.0,  100.0, 110.0},
        {"the old dial stops at 110 as well",   &kOldEpr, 0.0,    115.0, 110.0},
        // No air is at -500 C; there the correction would divide by zero.
        {"-500 C: the needle rests at 22",      &kEpr,    -500.0, 50.0,  22.0},
        {"colder still turns it negative: 22",  &kEpr,    -600.0, 50.0,  22.0},
    };
    for (const CorrectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string gauge = gauge_of(*c.dial, 1);
        InstrumentBench bench({gauge});
        bench.panel.sim().set(kTotalAirTemperature, air_at(c.celsius));
        bench.panel.sim().set(kN1[0], c.n1);
        bench.panel.frame();
        EXPECT_NEAR(bench.panel.value(gauge, kNeedle), c.shown, 1e-9);
    }
}

TEST(PressureRatio, EachGaugeFollowsItsOwnEnginesN1AndTheAirAsItIsNow) {
    std::vector<std::string> gauges;
    for (const Dial* dial : {&kEpr, &kOldEpr})
        for (int engine = 1; engine <= 4; ++engine) gauges.push_back(gauge_of(*dial, engine));
    InstrumentBench bench(gauges);
    // The engines get 40, 50, 60 and 70, all different, so a gauge reading its neighbour's N1
    // would show up. Only the temperature changes before the second frame: engine 1 then reads
    // 36.4 on the new dial and 37.7 on the old.
    for (int engine = 1; engine <= 4; ++engine) bench.panel.sim().set(kN1[engine - 1], 30.0 + 10 * engine);
    bench.panel.frame();
    bench.panel.sim().set(kTotalAirTemperature, air_at(50.0));  // each needle reads it afresh
    bench.panel.frame();
    for (int engine = 1; engine <= 4; ++engine) {
        SCOPED_TRACE(engine);
        const double n1 = 30.0 + 10 * engine;
        EXPECT_NEAR(bench.panel.value(gauge_of(kEpr, engine), kNeedle), n1 / 1.1, 1e-9);
        EXPECT_NEAR(bench.panel.value(gauge_of(kOldEpr, engine), kNeedle), n1 / 1.06, 1e-9);
    }
}

// A three-drum counter: hundreds, tens, units.
struct Counter {
    double hundreds, tens, units;
};

void expect_reference(const Panel& panel, const std::string& gauge, double reference, Counter drums) {
    EXPECT_EQ(panel.value(gauge, kMarker), reference);
    EXPECT_EQ(panel.value(gauge, kHundreds), drums.hundreds) << "hundreds";
    EXPECT_EQ(panel.value(gauge, kHundreds + 1), drums.tens) << "tens";
    EXPECT_NEAR(panel.value(gauge, kHundreds + 2), drums.units, 1e-9) << "units";
}

// The drums of a whole number of hundredths never stand between digits.
Counter drums_of(int reference) {
    // The integer divisions cut off the lower digits before scaling: 259 gives 20, 50 and 9.
    // Dividing as double would leave the drums between digits.
    return {10.0 * (reference / 100), 10.0 * (reference / 10 % 10), double(reference % 10)};
}

TEST(PressureRatio, ReferenceStartsAt180AndStopsAtEachDialsLimits) {
    for (const Dial* dial : {&kEpr, &kOldEpr}) {
        const std::string gauge = gauge_of(*dial, 1);
        SCOPED_TRACE(gauge);
        InstrumentBench bench({gauge});
        Panel& panel = bench.panel;
        panel.frame();
        expect_reference(panel, gauge, 180, {10, 80, 0});  // 1.80

        // Clicking stops one short of the limit, so the last step is seen to count: 79 clicks take
        // the EPR from 180 to 259, and 169 take the old dial to 349.
        const int to_max = int(dial->max) - 180;
        for (int n = 0; n < to_max - 1; ++n) panel.click(gauge, dial->up);
        panel.frame();
        expect_reference(panel, gauge, dial->max - 1, drums_of(int(dial->max) - 1));
        panel.click(gauge, dial->up);
        panel.click(gauge, dial->up);  // already at the stop
        panel.frame();
        expect_reference(panel, gauge, dial->max, drums_of(int(dial->max)));

        // Counted from the maximum, which also shows that the extra click at the stop was dropped
        // and not stored. Had it counted, 159 clicks down would leave the EPR at 102, not 101.
        const int to_min = int(dial->max - dial->min);
        for (int n = 0; n < to_min - 1; ++n) panel.click(gauge, dial->down);
        panel.frame();
        expect_reference(panel, gauge, dial->min + 1, drums_of(int(dial->min) + 1));
        panel.click(gauge, dial->down);
        panel.click(gauge, dial->down);
        panel.frame();
        expect_reference(panel, gauge, dial->min, drums_of(int(dial->min)));
        // The first click back from the stop must move the reference at once. If the surplus click
        // down had been kept and only hidden, this one would merely make up for it.
        panel.click(gauge, dial->up);
        panel.frame();
        EXPECT_EQ(panel.value(gauge, kMarker), dial->min + 1);
        EXPECT_THAT(panel.sim().keys(), IsEmpty());
    }
}

TEST(PressureRatio, AHeldArrowRepeats) {
    for (const Dial* dial : {&kEpr, &kOldEpr}) {
        const std::string gauge = gauge_of(*dial, 2);
        SCOPED_TRACE(gauge);
        InstrumentBench bench({gauge});
        Panel& panel = bench.panel;
        ASSERT_TRUE(panel.press(gauge, dial->up));
        // The press itself steps once and each full repeat interval once more, so 180 becomes 185.
        // The frames after the release add nothing. Holding the down arrow for two intervals then
        // takes off three.
        panel.frame(4 * Panel::repeat_frames);
        panel.release();
        panel.frame(2 * Panel::repeat_frames);
        EXPECT_EQ(panel.value(gauge, kMarker), 185);  // the press and four repeats
        ASSERT_TRUE(panel.press(gauge, dial->down));
        panel.frame(2 * Panel::repeat_frames);
        panel.release();
        panel.frame();
        EXPECT_EQ(panel.value(gauge, kMarker), 182);
    }
}

// The dials of one engine are separate too: two clicks on OLD_EPR1 leave EPR1 at 180.
TEST(PressureRatio, EachGaugeKeepsItsOwnReference) {
    InstrumentBench bench({"EPR1", "EPR2", "OLD_EPR1", "OLD_EPR2"});
    bench.panel.click("EPR2", kEpr.up);
    bench.panel.click("OLD_EPR1", kOldEpr.down);
    bench.panel.click("OLD_EPR1", kOldEpr.down);
    bench.panel.frame();
    EXPECT_EQ(bench.panel.value("EPR1", kMarker), 180);
    EXPECT_EQ(bench.panel.value("EPR2", kMarker), 181);
    EXPECT_EQ(bench.panel.value("OLD_EPR1", kMarker), 178);
    EXPECT_EQ(bench.panel.value("OLD_EPR2", kMarker), 180);
}

TEST(PressureRatio, NeedleAndMarkerPointAtTheirDialsRatios) {
    // N1 61 lies midway between the rows for 52 and 70, and with no temperature set the needle
    // shows N1 unchanged. On the old dial N1 96 and reference 175 fall between the same two
    // points, as needle and marker share that scale.
    const struct {
        const Dial* dial;
        MousePoint  centre;
        double      n1;  // half-way between two rows of the needle's table
        MousePoint  n1_rows[2];
        double      reference;  // half-way between two rows of the marker's
        MousePoint  reference_rows[2];
    } cases[] = {
        {&kEpr,    {167, 174}, 61.0, {{266, 255}, {198, 303}}, 190, {{57, 236}, {50, 153}}},
        {&kOldEpr, {169, 184}, 96.0, {{88, 301}, {30, 185}},   175, {{88, 301}, {30, 185}}},
    };
    for (const auto& c : cases) {
        const std::string gauge = gauge_of(*c.dial, 3);
        SCOPED_TRACE(gauge);
        InstrumentBench bench({gauge});
        bench.panel.sim().set(kN1[2], c.n1);
        // The sign picks the loop: 190 gives 10 clicks up and 175 gives 5 down, while the other
        // loop does not run at all.
        const double reference_clicks = c.reference - 180;
        for (int n = 0; n > reference_clicks; --n) bench.panel.click(gauge, c.dial->down);
        for (int n = 0; n < reference_clicks; ++n) bench.panel.click(gauge, c.dial->up);
        bench.panel.frame();
        EXPECT_EQ(bench.panel.value(gauge, kMarker), c.reference);
        EXPECT_NEAR(bench.panel.element(gauge, kNeedle).degrees,
                    halfway(bearing(c.centre, c.n1_rows[0]), bearing(c.centre, c.n1_rows[1])), 1e-6);
        EXPECT_NEAR(bench.panel.element(gauge, kMarker).degrees,
                    halfway(bearing(c.centre, c.reference_rows[0]), bearing(c.centre, c.reference_rows[1])), 1e-6);
    }
}

TEST(PressureRatio, NeedleTurnsAtMost9DegreesATick) {
    InstrumentBench bench({"EPR4"});
    // This frame is needed before N1 changes, since a needle drawn for the first time is not held
    // to its limit.
    bench.panel.frame();  // at rest: 22, ratio 1.00
    const double start = bench.panel.element("EPR4", kNeedle).degrees;
    bench.panel.sim().set(kN1[3], 52.0);  // ratio 1.20, 39 degrees on clockwise
    bench.panel.frame();
    EXPECT_NEAR(bench.panel.element("EPR4", kNeedle).degrees, start + 9.0, 1e-9);
    // The 39 degrees take five frames: four of 9 reach 36, and the fifth covers the remaining 3
    // and stops at the bearing without overshooting.
    bench.panel.frame(3);
    EXPECT_NEAR(bench.panel.element("EPR4", kNeedle).degrees, start + 36.0, 1e-9);
    bench.panel.frame();
    EXPECT_NEAR(bench.panel.element("EPR4", kNeedle).degrees, bearing({167, 174}, {266, 255}), 1e-9);
    // The marker has no limit: a step far round the dial is drawn at once.
    const double marker = bench.panel.element("EPR4", kMarker).degrees;
    // Sixty clicks take the reference from 180 to 240, still below the stop at 260, so each one
    // moves the marker.
    for (int n = 0; n < 60; ++n) bench.panel.click("EPR4", kEpr.up);
    bench.panel.frame();
    EXPECT_GT(std::abs(bench.panel.element("EPR4", kMarker).degrees - marker), 50.0);
}

}  // namespace
}  // namespace vorlan::engines
