// The radio altimeter: the height it shows, the decision height and its
// lamps, the warning flag, the self-test, and the height callouts of an
// approach.
#include "warnings/warnings_bench.h"

namespace vorlan::warnings {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Heard = std::vector<Play>;

Heard once(const std::string& path) { return {{path, 0}}; }

TEST(RadioAltimeter, ShowsTheRadioHeightInWholeFeetFromZeroTo3000) {
    struct Case {
        double metres;
        double shown;
    };
    const Case cases[] = {
        {metres_for(1234), 1234},
        {100.0, 328},  // 328.0 ft
        {0.3, 0},      // 0.984 ft
        {metres_for(3000), 3000},
        {1000.0, 3000},  // 3280 ft
        {1e6, 3000},
        {1e9, 3000},  // beyond 32 bits in feet
        {-0.1, 0},
        {-1e6, 0},
    };
    WarningsBench bench;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metres);
        bench.panel.sim().set(kRadioHeight, c.metres);
        bench.panel.frame();
        EXPECT_EQ(bench.altitude_shown(), c.shown);
        EXPECT_FALSE(bench.flag_shown());
    }
}

TEST(RadioAltimeter, WithoutPowerShowsZeroAndTheFlag) {
    WarningsBench bench({"DH_WARN"}, /*powered=*/false);
    bench.set_decision_height(200);
    bench.fly(150, kDescending);
    bench.panel.frame();
    EXPECT_EQ(bench.altitude_shown(), 0);
    EXPECT_TRUE(bench.flag_shown());
    EXPECT_FALSE(bench.dh_lamp_lit());
    EXPECT_FALSE(bench.dh_warn_lit());
    EXPECT_EQ(bench.panel.element("RADALT1", kDhLamp).image, kDhLampUnlit);

    bench.power(true);
    bench.panel.frame(2);  // CLOCK sees it, then the pointer
    EXPECT_EQ(bench.altitude_shown(), 150);
    EXPECT_FALSE(bench.flag_shown());
    EXPECT_TRUE(bench.dh_lamp_lit());
    EXPECT_TRUE(bench.dh_warn_lit());
}

// Both DH lamps light below the decision height, only for one above 10 ft.
TEST(DecisionHeight, LightsBothLampsBelowADecisionHeightAbove10Feet) {
    struct Case {
        int  decision_height;
        int  feet;
        bool lit;
    };
    const Case cases[] = {
        {0, 0, false},    {10, 0, false},   {10, 9, false},  {20, 19, true},   {20, 20, false},
        {20, 0, true},    {200, 199, true}, {200, 200, false}, {-50, 0, false}, {3000, 2999, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "DH " << c.decision_height << " at " << c.feet << " ft");
        WarningsBench bench({"DH_WARN"});
        bench.set_decision_height(c.decision_height);
        bench.fly(c.feet, kDescending);
        bench.panel.frame(2);  // the altimeter's lamp draws before its pointer
        EXPECT_EQ(bench.dh_lamp_lit(), c.lit);
        EXPECT_EQ(bench.dh_warn_lit(), c.lit);
        // The altimeter's lamp has an unlit image; DH_WARN shows nothing unlit.
        EXPECT_EQ(bench.panel.element("RADALT1", kDhLamp).image, c.lit ? kDhLampLit : kDhLampUnlit);
        EXPECT_EQ(bench.panel.value("DH_WARN", 2), c.lit ? 0.0 : -1.0);
    }
}

TEST(DecisionHeight, ArrowsStepTenFeetBetween50BelowAnd3000) {
    WarningsBench bench;
    EXPECT_EQ(bench.decision_height(), 0);
    for (int n = 0; n < 4; ++n) bench.panel.click("RADALT1", kDhDownArrow);
    EXPECT_EQ(bench.decision_height(), -40);
    bench.panel.click("RADALT1", kDhDownArrow);
    bench.panel.click("RADALT1", kDhDownArrow);
    EXPECT_EQ(bench.decision_height(), -50);
    for (int n = 0; n < 305; ++n) bench.panel.click("RADALT1", kDhUpArrow);
    EXPECT_EQ(bench.decision_height(), 3000);
    bench.panel.click("RADALT1", kDhUpArrow);
    EXPECT_EQ(bench.decision_height(), 3000);
}

TEST(DecisionHeight, HeldArrowsRepeatTheirStep) {
    WarningsBench bench;
    bench.panel.press("RADALT1", kDhUpArrow);
    bench.panel.frame(3 * Panel::repeat_frames);
    bench.panel.release();
    EXPECT_EQ(bench.decision_height(), 40);  // the press and three repeats
    bench.panel.press("RADALT1", kDhDownArrow);
    bench.panel.frame(Panel::repeat_frames);
    bench.panel.release();
    EXPECT_EQ(bench.decision_height(), 20);
}

TEST(DecisionHeight, MarkerTurnsAtOnceOnTheDialOfThePointer) {
    WarningsBench bench;
    auto marker_at = [&](double feet) {
        bench.set_decision_height(feet);
        return bench.panel.element("RADALT1", kDhMarker).degrees;
    };
    // 450 ft lies halfway between the rows for 400 and 500.
    const double at_400 = marker_at(400), at_500 = marker_at(500);
    EXPECT_NEAR(marker_at(450), (at_400 + at_500) / 2, 1e-9);
    EXPECT_NEAR(marker_at(0), marker_at(3000), 1e-9);  // 0 and 3000 share the top of the dial
    // Below the first row the marker goes on back from 0 at the rate of the
    // 0 to 40 ft segment, short of the top: not at 0, which is also 3000.
    const double per_foot = (marker_at(40) - marker_at(0)) / 40;
    EXPECT_GT(per_foot, 0.0);
    EXPECT_NEAR(marker_at(-50), marker_at(0) - 50 * per_foot, 1e-9);
    EXPECT_NEAR(marker_at(-20), marker_at(0) - 20 * per_foot, 1e-9);

    // The pointer, turning at most 6 degrees a tick, settles where the marker
    // stands for the same height.
    const double marker_1250 = marker_at(1250);
    bench.fly(1250, 0);
    bench.panel.frame(60);
    EXPECT_NEAR(bench.panel.element("RADALT1", kPointer).degrees, marker_1250, 1e-9);
}

TEST(RadioAltimeter, PointerTurnsAtMostSixDegreesATick) {
    WarningsBench bench;
    const double from = bench.panel.element("RADALT1", kPointer).degrees;
    bench.fly(100, 0);  // some 50 degrees clockwise of 0 ft
    bench.panel.frame();
    EXPECT_NEAR(bench.panel.element("RADALT1", kPointer).degrees, from + 6, 1e-9);
    bench.panel.frame();
    EXPECT_NEAR(bench.panel.element("RADALT1", kPointer).degrees, from + 12, 1e-9);
    EXPECT_EQ(bench.altitude_shown(), 100);  // the value is not held back
}

// ---------------------------------------------------------------- self-test

class SelfTest : public testing::Test {
  protected:
    // The test reports 2500 ft to every reader: the warnings see it too.
    WarningsBench bench{{"DH_WARN", "GPWS", "BELOW_GS"}};
    void SetUp() override {
        bench.panel.sim().set(kClockSeconds, 10.0);  // an even second: BELOW G/S may show
        bench.panel.sim().set(kGlideslopeDeviation, -200.0);
        bench.fly(500, -3000.0);
        bench.panel.frame();
    }
    bool pull_up_lit() const { return bench.panel.element("GPWS", 2).image == kPullUpLight; }
    bool below_gs_lit() const { return bench.panel.element("BELOW_GS", 2).image == kBelowGlideslopeLight; }
};

TEST_F(SelfTest, Reports2500FeetLightsTheLampsAndEndsAtItsTick) {
    ASSERT_TRUE(pull_up_lit());
    ASSERT_TRUE(below_gs_lit());
    const uint32_t pressed = bench.panel.sim().ticks();
    bench.press_self_test();
    // The first frame's updates still act on the 500 ft drawn before the press.
    bench.panel.frame();
    bench.panel.take_sounds();
    bench.panel.frame(16);
    EXPECT_EQ(bench.panel.sim().ticks(), pressed + 17);
    EXPECT_EQ(bench.altitude_shown(), 2500);
    EXPECT_TRUE(bench.flag_shown());
    EXPECT_TRUE(bench.dh_lamp_lit());
    EXPECT_TRUE(bench.dh_warn_lit());
    EXPECT_FALSE(pull_up_lit());
    EXPECT_FALSE(below_gs_lit());
    // No callout and no warning at 2500 ft, though sinking fast and far below
    // the glide path.
    EXPECT_THAT(bench.panel.take_sounds(), IsEmpty());

    bench.panel.frame();  // the tick at the press plus 18
    EXPECT_EQ(bench.altitude_shown(), 500);
    EXPECT_FALSE(bench.flag_shown());
    EXPECT_FALSE(bench.dh_lamp_lit());
    EXPECT_TRUE(pull_up_lit());
}

TEST_F(SelfTest, ASecondPressEndsItAtOnce) {
    bench.press_self_test();
    bench.panel.frame(5);
    EXPECT_EQ(bench.altitude_shown(), 2500);
    bench.press_self_test();
    bench.panel.frame();
    EXPECT_EQ(bench.altitude_shown(), 500);
    EXPECT_FALSE(bench.flag_shown());
}

// A counter that steps over the end tick (a pause, a jump) ends the test at
// the first update past it, and the warnings hear the true height again.
TEST_F(SelfTest, EndsWhenTheTickStepsPastItsEnd) {
    const uint32_t pressed = bench.panel.sim().ticks();
    bench.press_self_test();
    bench.panel.frame(16);
    EXPECT_EQ(bench.altitude_shown(), 2500);
    bench.panel.sim().set(kTick, pressed + 18);  // the next frame counts pressed + 19
    bench.panel.frame();
    EXPECT_EQ(bench.altitude_shown(), 500);
    EXPECT_FALSE(bench.flag_shown());
    EXPECT_FALSE(bench.dh_lamp_lit());
    bench.panel.frame();
    EXPECT_TRUE(pull_up_lit());
}

TEST_F(SelfTest, RunsOnWithoutPowerShowingZero) {
    bench.press_self_test();
    bench.power(false);
    bench.panel.frame(3);
    EXPECT_EQ(bench.altitude_shown(), 0);
    EXPECT_TRUE(bench.flag_shown());
    EXPECT_FALSE(bench.dh_lamp_lit());  // no lamp without power, test or not
    bench.power(true);
    bench.panel.frame(2);
    EXPECT_EQ(bench.altitude_shown(), 2500);
    EXPECT_TRUE(bench.dh_lamp_lit());
}

// ---------------------------------------------------------------- callouts

struct Window {
    const std::string& callout;
    int                lowest_ft;  // the whole feet it is called at
    int                highest_ft;
};

const Window kWindows[] = {
    {kCallout2500, 2496, 2499}, {kCallout1000, 997, 999}, {kCallout500, 502, 504},
    {kCallout100, 102, 104},    {kCallout50, 59, 60},     {kCallout40, 49, 50},
    {kCallout30, 39, 40},       {kCallout20, 29, 30},     {kCallout10, 19, 20},
};

TEST(Callouts, EachIsCalledInsideItsWindowWhileDescendingOnly) {
    WarningsBench bench;  // decision height 0: no minimums
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.callout);
        EXPECT_THAT(bench.heard_at(w.highest_ft + 1, kDescending), IsEmpty());
        EXPECT_EQ(bench.heard_at(w.highest_ft, kDescending), once(w.callout));
        EXPECT_EQ(bench.heard_at(w.lowest_ft, kDescending), once(w.callout));
        EXPECT_THAT(bench.heard_at(w.lowest_ft - 1, kDescending), IsEmpty());
        EXPECT_THAT(bench.heard_at(w.lowest_ft, kClimbing), IsEmpty());
        EXPECT_THAT(bench.heard_at(w.highest_ft, 0.0), IsEmpty());  // level
    }
}

TEST(Callouts, AreCalledOnEveryUpdateInTheWindowAndOnEveryApproach) {
    WarningsBench bench;
    bench.fly(2498, kDescending);
    bench.panel.frame();
    bench.panel.take_sounds();
    bench.panel.frame(5);
    EXPECT_EQ(bench.panel.take_sounds(), Heard(5, Play{kCallout2500, 0}));
    // Go around, come back: called again.
    EXPECT_THAT(bench.heard_at(2800, kClimbing), IsEmpty());
    EXPECT_EQ(bench.heard_at(2497, kDescending), once(kCallout2500));
}

TEST(Callouts, NoneWithoutPower) {
    WarningsBench bench({}, /*powered=*/false);
    for (const Window& w : kWindows) EXPECT_THAT(bench.heard_at(w.lowest_ft, kDescending), IsEmpty());
}

// The minimums window is the five feet below the decision height, above 50
// ft; where it overlaps a height window the height is called first.
TEST(Callouts, MinimumsJustBelowTheDecisionHeight) {
    struct Case {
        int   decision_height;
        int   feet;
        Heard heard;
    };
    const Play min = {kCalloutMinimums, 0};
    const Case cases[] = {
        {50, 49, {{kCallout40, 0}}},  // no minimums at or below 50 ft
        {50, 46, {}},
        {60, 60, {{kCallout50, 0}}},
        {60, 59, {{kCallout50, 0}, min}},
        {60, 56, {min}},
        {60, 55, {}},
        {200, 200, {}},
        {200, 199, {min}},
        {200, 196, {min}},
        {200, 195, {}},
        {1000, 999, {{kCallout1000, 0}, min}},
        {1000, 997, {{kCallout1000, 0}, min}},
        {1000, 996, {min}},
        {1000, 995, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "DH " << c.decision_height << " at " << c.feet << " ft");
        WarningsBench bench;
        bench.set_decision_height(c.decision_height);
        EXPECT_EQ(bench.heard_at(c.feet, kDescending), c.heard);
        EXPECT_THAT(bench.heard_at(c.feet, kClimbing), IsEmpty());
    }
}

// Sinking faster than a window is wide, the pointer can step over it: the
// update that finds it passed over calls it, once, as if the height had been
// seen inside. Steps that are no descent's (a height set anew, the
// self-test's 2500 ending, the 0 of lost power) call nothing.
TEST(Callouts, AWindowSteppedOverIsCalledOnce) {
    struct Step {
        double      from_ft, to_ft;
        const char* what;
        Heard       heard;
    };
    const Step steps[] = {
        {61, 58, "over fifty's 59 and 60", {{kCallout50, 0}}},
        {51, 48, "over forty's 49 and 50", {{kCallout40, 0}}},
        {21, 18, "over ten's 19 and 20", {{kCallout10, 0}}},
        {1000, 996, "over one thousand's 997 to 999", {{kCallout1000, 0}}},
        {62, 52, "ten feet at once: still a descent", {{kCallout50, 0}}},
        {62, 51, "eleven feet at once: a height set anew", {}},
        {58, 55, "below the window already", {}},
        {64, 61, "above it still", {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        WarningsBench bench;
        bench.heard_at(step.from_ft, kDescending);
        EXPECT_EQ(bench.heard_at(step.to_ft, kDescending), step.heard);
        EXPECT_THAT(bench.heard_at(step.to_ft, kDescending), IsEmpty()) << "called on one update only";
    }
    // Climbing over a window calls nothing either.
    WarningsBench bench;
    bench.heard_at(58, kClimbing);
    EXPECT_THAT(bench.heard_at(61, kClimbing), IsEmpty());
}

TEST(Callouts, NoWindowIsPassedOverByTheSelfTestOrALossOfPower) {
    {
        // At 2495 ft, just below twenty-five hundred's window, the test's
        // 2500 gives way to 2495 again: no step of the aircraft's.
        WarningsBench bench;
        bench.heard_at(2495, kDescending);
        bench.press_self_test();
        bench.panel.frame(25);
        EXPECT_EQ(bench.altitude_shown(), 2495);
        EXPECT_THAT(bench.panel.take_sounds(), IsEmpty());
    }
    {
        // Power lost at 22 ft: the pointer falls to 0 without calling ten.
        WarningsBench bench;
        bench.heard_at(22, kDescending);
        bench.power(false);
        bench.panel.frame(3);
        EXPECT_EQ(bench.altitude_shown(), 0);
        EXPECT_THAT(bench.panel.take_sounds(), IsEmpty());
    }
}

TEST(Callouts, LoadOnConnectAndFreeOnDisconnectInOrder) {
    const std::string order[] = {kCallout2500, kCallout1000, kCallout500, kCallout100, kCallout50,
                                 kCallout40,   kCallout30,   kCallout20,  kCallout10,  kCalloutMinimums};
    Panel panel;
    panel.place("RADALT1");
    panel.service("RADALT1", SVC_INSTALL);
    panel.service("RADALT1", SVC_INIT);
    EXPECT_THAT(panel.take_sound_calls(), IsEmpty());
    panel.service("RADALT1", SVC_CONNECT);
    Calls loads, frees;
    for (const std::string& path : order) {
        loads.emplace_back(SOUND_LOAD, path);
        frees.emplace_back(SOUND_FREE, path);
    }
    EXPECT_EQ(ops_of(panel.take_sound_calls()), loads);
    panel.service("RADALT1", SVC_DISCONNECT);
    EXPECT_EQ(ops_of(panel.take_sound_calls()), frees);
}

}  // namespace
}  // namespace vorlan::warnings
