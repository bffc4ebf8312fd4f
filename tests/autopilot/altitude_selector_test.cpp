// The altitude selectors and alert: one selected altitude on both selector
// variants, its drum counter, the three lamps and each selector's aural
// alert.
#include <cmath>
#include <string>
#include <vector>

#include "autopilot/autopilot_cockpit.h"

namespace vorlan::autopilot {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The selectors and the lamp on one panel, CLOCK giving power from the
// battery master, the simulator played by hand.
struct SelectorBench : AutopilotBench {
    // Placing both selectors and the lamp on one panel lets a knob turned on one gauge be checked
    // on the others. The base class has already started the panel, drawn a frame and dropped the
    // start-up keys and sounds, with the selection still at 0.
    SelectorBench() : AutopilotBench({"CLOCK", "ALT_SEL", "ALT_SEL60", "ALT_WARN"}) {}
};

const char* const kSelectors[] = {"ALT_SEL", "ALT_SEL60"};

TEST(AltitudeSelector, BothVariantsDrawTheFaceTheZerosTheLampAndThreeDrums) {
    const struct {
        const char*                 gauge;
        std::vector<uint32_t>       bitmaps;
    } variants[] = {
        {"ALT_SEL", {9728, 9744, 9760, 9808, 9792, 9776}},
        {"ALT_SEL60", {10304, 10320, 10336, 10384, 10368, 10352}},
    };
    // Both variants share this element order, and the bench's readings depend on it: 3 is the
    // selector's lamp, while 4, 5 and 6 are the ten-thousands, thousands and hundreds drums.
    const uint32_t kinds[] = {KIND_STATIC_IMAGE, KIND_STATIC_IMAGE, KIND_ICON,
                              KIND_MOVING_IMAGE, KIND_MOVING_IMAGE, KIND_MOVING_IMAGE};
    SelectorBench bench;
    for (const auto& v : variants) {
        SCOPED_TRACE(v.gauge);
        ASSERT_EQ(bench.panel.element_count(v.gauge), 6);
        for (int n = 1; n <= 6; ++n) {
            EXPECT_EQ(bench.panel.element(v.gauge, n).kind, kinds[n - 1]) << n;
            EXPECT_EQ(bench.panel.element(v.gauge, n).bitmap_id, v.bitmaps[n - 1]) << n;
        }
        // The drums slide in y alone, so their x holds at 1.0.
        for (int drum = 4; drum <= 6; ++drum) EXPECT_EQ(bench.panel.element(v.gauge, drum).x, 1.0) << drum;
    }
    ASSERT_EQ(bench.panel.element_count("ALT_WARN"), 2);
    EXPECT_EQ(bench.panel.element("ALT_WARN", 1).bitmap_id, 16704u);
    EXPECT_EQ(bench.panel.element("ALT_WARN", 2).kind, KIND_ICON);
    EXPECT_FALSE(bench.panel.click("ALT_WARN", {10, 10}));
}

// ---------------------------------------------------------------- the counter

struct CounterCase {
    int    selected;
    // This drum stops at 5 while the lower ones keep turning, which is why 61000 reads like 51000.
    double ten_thousands;
    // A whole digit: at 950 it still shows 0 and steps to 1 only at 1000.
    double thousands;
    // The one drum that rests between digits, since the knobs step by 50: 12350 leaves 350 ft, or
    // 3.5.
    double hundreds;
};

TEST(AltitudeSelector, TheCounterReadsTheSelectionOnBothVariants) {
    const CounterCase cases[] = {
        {0,     0, 0, 0.0},  // at load: a blank, 0, 0 and the fixed 00
        {12350, 1, 2, 3.5},  // half-way between 3 and 4
        {950,   0, 0, 9.5},
        {1000,  0, 1, 0.0},
        {9950,  0, 9, 9.5},
        {10000, 1, 0, 0.0},
        {59950, 5, 9, 9.5},
        {60000, 5, 0, 0.0},  // reads 50,000
        {61000, 5, 1, 0.0},  // reads 51,000
        {70050, 5, 0, 0.5},
    };
    for (const CounterCase& c : cases) {
        for (const char* dialled_on : kSelectors) {
            SCOPED_TRACE(std::to_string(c.selected) + " dialled on " + dialled_on);
            // A fresh bench for each dialling, because select() only adds clicks and so needs a
            // selection of 0. For 12350 it makes 12 clicks of 1000 and 7 of 50.
            SelectorBench bench;
            bench.select(c.selected, dialled_on);
            bench.panel.frame();
            for (const char* gauge : kSelectors) {
                SCOPED_TRACE(gauge);
                EXPECT_EQ(bench.ten_thousands(gauge), c.ten_thousands);
                EXPECT_EQ(bench.thousands(gauge), c.thousands);
                EXPECT_NEAR(bench.hundreds(gauge), c.hundreds, 1e-9);
            }
        }
    }
}

TEST(AltitudeSelector, KnobsStepBy50And1000NeverBelowZero) {
    SelectorBench bench;
    // The counter's reading in thousands of feet.
    auto reading = [&] {
        // The drums report what was last drawn, so a click shows in the reading only after another
        // frame.
        bench.panel.frame();
        return 10 * bench.ten_thousands() + bench.thousands() + bench.hundreds() / 10;
    };
    bench.select_up_50(10);  // 500
    EXPECT_NEAR(reading(), 0.5, 1e-9);
    bench.select_down_1000();  // 500 - 1000 gives 0, not -500
    EXPECT_NEAR(reading(), 0.0, 1e-9);
    bench.select_down_50();
    EXPECT_NEAR(reading(), 0.0, 1e-9);
    // This also proves that zero is stored and not merely displayed: 3000 - 150 gives 2850,
    // whereas a hidden -550 left by the earlier clicks would give 2300.
    bench.select_up_1000(3);
    bench.select_down_50(3);  // 2850
    EXPECT_NEAR(reading(), 2.85, 1e-9);
    // Turning the other variant's knobs moves the same selection, still read here from ALT_SEL.
    bench.select_down_1000(1, "ALT_SEL60");  // 1850
    bench.select_up_50(1, "ALT_SEL60");      // 1900
    EXPECT_NEAR(reading(), 1.9, 1e-9);
    bench.select_up_1000(98);  // no upper limit: 99,900 reads 59,900
    EXPECT_NEAR(reading(), 59.9, 1e-9);
}

// Each variant's knob boxes, as its record lays them out, with the step each
// takes; the 1000 ft boxes of each variant touch.
struct KnobBox {
    // Half-open, as holds() tests it: the last pixel inside is x + width - 1, y + height - 1.
    Area area;
    int  step;
};

struct Variant {
    const char* gauge;
    // In the order +50, -50, +1000, -1000, for both variants.
    KnobBox     knobs[4];
};

// clang-format off
const Variant kVariants[] = {
    {"ALT_SEL",   {{{53, 15, 42, 92}, 50},  {{10, 15, 42, 92}, -50},  {{130, 45, 40, 30}, 1000}, {{130, 75, 40, 30}, -1000}}},
    {"ALT_SEL60", {{{218, 76, 40, 55}, 50}, {{165, 76, 52, 55}, -50}, {{98, 60, 40, 35}, 1000},  {{98, 95, 40, 35}, -1000}}},
};
// clang-format on

// The selection, read off the counter, in feet.
int selection(AutopilotCockpit& cockpit, const char* gauge) {
    cockpit.panel.frame();
    // Rounding matters because the hundreds drum holds a fraction; a plain cast could lose a foot
    // to floating-point error. The result equals the selection only below 60,000 ft, where the top
    // drum stops.
    return static_cast<int>(std::lround(10000 * cockpit.ten_thousands(gauge) + 1000 * cockpit.thousands(gauge) +
                                        100 * cockpit.hundreds(gauge)));
}

// The step of the knob whose box holds the point, or 0.
int step_at(const Variant& v, MousePoint p) {
    for (const KnobBox& k : v.knobs)
        if (k.area.holds(p)) return k.step;
    // A point outside every box must leave the selection as it was, so it adds nothing to the
    // expected value.
    return 0;
}

TEST(AltitudeSelector, EachKnobTakesClicksOnItsOwnBoxEdgesIncluded) {
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.gauge);
        SelectorBench bench;
        // Far from both zero and 60,000, so that neither the floor nor the stopped top drum can
        // hide a step. The clicks below keep the selection between 29,000 and 34,000.
        bench.select(30000);
        int expected = 30000;
        for (const KnobBox& k : v.knobs) {
            for (const auto& points : {k.area.corners(), k.area.beside()}) {
                for (MousePoint p : points) {
                    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
                    bench.panel.click(v.gauge, p);
                    // A point beside one box may lie in its neighbour, so the step is looked up
                    // and not assumed to be 0. For ALT_SEL's +1000 box the point under its last
                    // corner is (169,75), the top row of the -1000 box, and takes 1000 off.
                    expected += step_at(v, p);
                    EXPECT_EQ(selection(bench, v.gauge), expected);
                }
            }
        }
    }
}

TEST(AltitudeSelector, EveryKnobRepeatsWhileHeld) {
    for (const Variant& v : kVariants) {
        for (const KnobBox& k : v.knobs) {
            SCOPED_TRACE(std::string(v.gauge) + " " + std::to_string(k.step));
            SelectorBench bench;
            bench.select(30000);
            bench.panel.press(v.gauge, {k.area.x + 1, k.area.y + 1});
            // The press takes one step at once and each repeat interval adds another, so three
            // intervals make four steps: a +1000 knob ends at 34,000, a -1000 knob at 26,000.
            bench.panel.frame(3 * Panel::repeat_frames);
            bench.panel.release();
            // Reading the counter draws one more frame after the release, which must not add a
            // step.
            EXPECT_EQ(selection(bench, v.gauge), 30000 + 4 * k.step);
        }
    }
}

// ---------------------------------------------------------------- lamps

struct LampCase {
    double altitude;
    bool   lit;
};

// Selected 10,000 ft: lit while 300 to 1000 ft off, bounds outside, the
// deviation truncated.
TEST(AltitudeLamps, LightInTheWindowAndTheSelectorsLampAlsoWithoutPower) {
    const LampCase cases[] = {
        {9300.0, true},      // 700 below
        {9700.0, false},     // 300 is not above 300
        {9699.5, false},     // 300.5 truncates to 300
        {9699.0, true},      // 301
        {9000.0, false},     // 1000 is not below 1000
        {9000.5, true},      // 999.5 truncates to 999
        {10999.5, true},     // -999.5 truncates to -999
        {11000.0, false},
        {10300.0, false},
        {10301.0, true},
        {10000.0, false},
    };
    // Power separates the lamps: the one in ALT_SEL follows the deviation alone, while those in
    // ALT_SEL60 and ALT_WARN need power as well.
    for (bool power : {true, false}) {
        for (const LampCase& c : cases) {
            SCOPED_TRACE(std::to_string(c.altitude) + (power ? " with power" : " without power"));
            SelectorBench bench;
            bench.select(10000);
            bench.power(power);
            // Level flight, since the lamps depend on distance only and not on the direction of
            // movement.
            bench.fly(c.altitude);
            bench.panel.frame();
            EXPECT_EQ(bench.lamp_lit("ALT_SEL"), c.lit);
            EXPECT_EQ(bench.lamp_lit("ALT_SEL60"), c.lit && power);
            EXPECT_EQ(bench.lamp_lit("ALT_WARN"), c.lit && power);
        }
    }
}

TEST(AltitudeLamps, WithTheSelectionAtZeroLightBetween301And999Feet) {
    // Nothing is dialled, so the deviation is the altitude negated: 300.5 truncates to -300 and
    // stays dark, 999.9 to -999 and lights.
    const LampCase cases[] = {{300.5, false}, {301.0, true}, {650.0, true}, {999.9, true}, {1000.0, false}};
    for (const LampCase& c : cases) {
        SCOPED_TRACE(c.altitude);
        SelectorBench bench;
        bench.power(true);
        bench.fly(c.altitude);
        bench.panel.frame();
        for (const char* gauge : {"ALT_SEL", "ALT_SEL60", "ALT_WARN"}) EXPECT_EQ(bench.lamp_lit(gauge), c.lit) << gauge;
    }
}

TEST(AltitudeLamps, ALampAloneOnThePanelReadsTheAltitudeItself) {
    // With no selector on the panel, no other gauge's update can supply the altitude, and the
    // selection stays at its initial 0.
    AutopilotBench bench({"CLOCK", "ALT_WARN"});
    bench.power(true);
    bench.fly(500.0);
    bench.panel.frame();
    EXPECT_TRUE(bench.lamp_lit("ALT_WARN"));
    // A second altitude shows that the lamp reads it again on later updates: 500 ft off lights it,
    // 1500 ft off puts it out.
    bench.fly(1500.0);
    bench.panel.frame();
    EXPECT_FALSE(bench.lamp_lit("ALT_WARN"));
}

// ---------------------------------------------------------------- the aural alert

struct AlertCase {
    const char* name;
    double      altitude;
    int         fpm;  // the vertical speed's sign is all that counts
    bool        sounds;
};

// Selected 10,000 ft, ALT_SEL alone with its slot loaded, the aircraft at
// the same altitude at the update before: nothing passed over.
TEST(AltitudeAlert, SoundsInItsFourFootBandsMovingTheRightWay) {
    const AlertCase cases[] = {
        {"climbing through 9,002 toward it",             9002.0,  1500,  true},
        {"descending through 9,002",                     9002.0,  -1500, false},
        {"level at 9,002",                               9002.0,  0,     false},
        {"climbing at 9,000: 1000 off is outside",       9000.0,  1500,  false},
        {"climbing at 9,000.1",                          9000.1,  1500,  true},
        {"climbing at 9,003.9",                          9003.9,  1500,  true},
        {"climbing at 9,004: 996 off is outside",        9004.0,  1500,  false},
        {"descending through 10,998 toward it",          10998.0, -1500, true},
        {"climbing through 10,998",                      10998.0, 1500,  false},
        {"level at 10,998",                              10998.0, 0,     false},
        {"descending through 9,702, drifting away",      9702.0,  -500,  true},
        {"climbing through 9,702",                       9702.0,  500,   false},
        {"level at 9,702",                               9702.0,  0,     false},
        {"at 9,700: 300 off is outside",                 9700.0,  -500,  false},
        {"at 9,704: 296 off is outside",                 9704.0,  -500,  false},
        {"at 9,703.9: 296.1 off",                        9703.9,  -500,  true},
        {"at 9,700.1: 299.9 off",                        9700.1,  -500,  true},
        {"climbing through 10,298, drifting away",       10298.0, 500,   true},
        {"descending through 10,298",                    10298.0, -500,  false},
        {"level at 10,298",                              10298.0, 0,     false},
        {"at 9,500: between the bands",                  9500.0,  1500,  false},
    };
    for (const AlertCase& c : cases) {
        SCOPED_TRACE(c.name);
        AutopilotBench bench({"ALT_SEL"});
        bench.select(10000);
        bench.fly(c.altitude, c.fpm);
        bench.panel.frame();
        bench.forget();
        bench.panel.frame();
        const std::vector<Play> heard = c.sounds ? std::vector<Play>{{kAltitudeAlert, 0}} : std::vector<Play>{};
        EXPECT_EQ(bench.panel.sounds(), heard);
    }
}

// Faster than a band's 4 ft a tick (4,320 ft/min) the altitude can pass
// over a band between two updates: the alert sounds once, at the update
// after it passed, as it would have inside the band.
struct PassCase {
    const char* name;
    double      before;  // the altitude at the update before
    double      after;
    int         fpm;
    int         plays;  // at the update after
};

TEST(AltitudeAlert, SoundsOnceWhenTheAltitudePassedOverItsBandBetweenUpdates) {
    const PassCase cases[] = {
        {"climbing 5 ft a tick over the approach band",       9000.0,  9005.0,  5000,  1},
        {"from exactly 1000 off to exactly 996 off",          9000.0,  9004.0,  5000,  1},
        {"descending over the approach band from above",      11000.0, 10995.0, -5000, 1},
        {"descending 6 ft a tick over the deviation band",    9705.0,  9699.0,  -6000, 1},
        {"from exactly 296 off to exactly 300 off",           9704.0,  9700.0,  -5000, 1},
        {"climbing over the deviation band from above",       10295.0, 10301.0, 6000,  1},
        {"into the band itself: sounds as before",            9000.0,  9002.0,  5000,  1},
        {"out of the band: it sounded there already",         9002.0,  9006.0,  5000,  0},
        {"short of the band",                                 8990.0,  8995.0,  5000,  0},
        {"over the approach band the wrong way",              9005.0,  9000.0,  -5000, 0},
        {"over the deviation band toward the selection",      9699.0,  9705.0,  6000,  0},
        {"level after the jump",                              9000.0,  9005.0,  0,     0},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.name);
        AutopilotBench bench({"ALT_SEL"});
        bench.select(10000);
        bench.fly(c.before, c.fpm);
        bench.panel.frame();
        bench.fly(c.after, c.fpm);
        bench.forget();
        bench.panel.frame();
        EXPECT_EQ(count_calls(bench.panel.sound_calls(), SOUND_PLAY, kAltitudeAlert), c.plays);
        bench.fly(2 * c.after - c.before, c.fpm);  // on at the same rate: nothing more is passed
        bench.forget();
        bench.panel.frame();
        EXPECT_EQ(count_calls(bench.panel.sound_calls(), SOUND_PLAY, kAltitudeAlert), 0);
    }
}

// What is passed over is the altitude, not the selection: a turn of the
// knobs that puts the aircraft inside 996 ft at once is no approach.
TEST(AltitudeAlert, ATurnOfTheKnobsPassesOverNothing) {
    AutopilotBench bench({"ALT_SEL"});
    bench.select(11000);
    bench.fly(9000.0, 5000);
    bench.panel.frame();  // 2000 ft below
    bench.select_down_1000();
    bench.select_down_50(1);  // 950 ft below
    bench.forget();
    bench.panel.frame();
    EXPECT_THAT(bench.panel.sounds(), IsEmpty());
}

TEST(AltitudeAlert, SoundsAgainOnEveryUpdateInTheBandAndWithoutPower) {
    AutopilotBench bench({"CLOCK", "ALT_SEL"});
    bench.power(false);
    bench.select(10000);
    bench.fly(9001.0, 1000);
    bench.forget();
    // Nothing latches the alert: 9,001 is 999 ft off and climbing, so each of the three frames
    // plays it again.
    bench.panel.frame(3);
    EXPECT_EQ(count_calls(bench.panel.sound_calls(), SOUND_PLAY, kAltitudeAlert), 3);
}

// Each selector plays its own slot: the two plays of one update go to two
// handles, each the one its gauge frees on disconnect (in reverse order).
TEST(AltitudeAlert, BothSelectorsSoundTheirOwnSlotInOneUpdate) {
    // A bare panel, because the bench's constructor discards the start-up sound calls and the
    // loads are checked here.
    Panel panel;
    panel.sim().set_reactive(false);
    // Placing order matters: the plays come in this order and the frees in reverse, which is how
    // the handles are matched at the end.
    panel.place("ALT_SEL");
    panel.place("ALT_SEL60");
    panel.start();
    EXPECT_EQ(ops_of(panel.take_sound_calls()), (Calls{{SOUND_LOAD, kAltitudeAlert}, {SOUND_LOAD, kAltitudeAlert}}));

    panel.sim().set(kAltitude, 998.0);  // 998 above the selection at 0, descending toward it
    panel.sim().set(kVerticalSpeed, -100.0);
    panel.frame();
    // Taking the calls also empties the list, so after stop() it holds the frees alone.
    const std::vector<SoundCall> plays = panel.take_sound_calls();
    // ASSERT and not EXPECT, as the lines below index both entries.
    ASSERT_EQ(ops_of(plays), (Calls{{SOUND_PLAY, kAltitudeAlert}, {SOUND_PLAY, kAltitudeAlert}}));
    EXPECT_NE(plays[0].handle, plays[1].handle);

    panel.stop();
    const std::vector<SoundCall> frees = panel.take_sound_calls();
    ASSERT_EQ(ops_of(frees), (Calls{{SOUND_FREE, kAltitudeAlert}, {SOUND_FREE, kAltitudeAlert}}));
    EXPECT_EQ(frees[0].handle, plays[1].handle);  // ALT_SEL60's
    EXPECT_EQ(frees[1].handle, plays[0].handle);  // ALT_SEL's
}

}  // namespace
}  // namespace vorlan::autopilot
