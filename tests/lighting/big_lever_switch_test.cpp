// The big levers that only show their own position (emergency lights and
// the two ignition switches) and the emergency-lights-disarmed light.
#include "support.h"

namespace vorlan {
namespace {

// The y values choose the area. The x of 12 is inside both, while the first test shows that 25 at
// the same height as kUp misses.
constexpr MousePoint kUp      = {12, 5};
constexpr MousePoint kOverlap = {12, 30};  // in both areas: the upper one takes it
constexpr MousePoint kDown    = {12, 45};

const char* const kBigLevers[] = {"EMERLIGHTS", "IGNITION_OVERRIDE", "IGNITION_CONT"};

// The steps form one sequence on one panel: each starts where the one before left the lever. Step
// 4 shows who owns the overlap: from down, a click there gives 1 with a sound, where the lower
// area would have left 2 in silence.
TEST(BigLever, MovesBetweenCentreAndDownAndClicksOnlyWhenItMoves) {
    struct Step {
        MousePoint at;
        double     shows;
        bool       heard;
    };
    const Step steps[] = {
        {kUp,      1, false},  // already at the upper stop
        {kDown,    2, true},
        {kDown,    2, false},
        {kOverlap, 1, true},
        {kOverlap, 1, false},
        {kDown,    2, true},
        {kUp,      1, true},
    };
    for (const char* gauge : kBigLevers) {
        SCOPED_TRACE(gauge);
        Panel panel;
        panel.place(gauge);
        panel.start();
        EXPECT_EQ(switch_shown(panel, gauge), 1);
        EXPECT_EQ(panel.element(gauge, 2).image, 13585);  // the lever centred
        // Empties the log, so that the first step is compared with its own sound only; each step
        // then empties it again.
        panel.take_sounds();
        for (size_t i = 0; i < std::size(steps); ++i) {
            SCOPED_TRACE("step " + std::to_string(i + 1));
            // A click returns true when it lands in an area, even if the lever is already at that
            // stop, as in step 1. A miss ends the test, since the later steps count on the
            // position.
            ASSERT_TRUE(panel.click(gauge, steps[i].at));
            EXPECT_EQ(switch_shown(panel, gauge), steps[i].shows);
            const std::vector<Play> heard = steps[i].heard ? std::vector<Play>{{kBigClick, 0}} : std::vector<Play>{};
            EXPECT_EQ(panel.take_sounds(), heard);
        }
        // Checked once after all seven steps, so it covers moves both ways as well as clicks at
        // the stops.
        EXPECT_THAT(panel.sim().keys(), testing::IsEmpty());
        EXPECT_FALSE(panel.click(gauge, {25, 5}));
        EXPECT_FALSE(panel.click(gauge, {12, 61}));
    }
}

// Clicks arrive between place and start here. The lever already obeys them, but its sound is
// loaded only by start, so the move down is silent.
TEST(BigLever, TakesNothingFromTheSimulatorAndActsOnItsStaticPositionBeforeInit) {
    for (const char* gauge : kBigLevers) {
        SCOPED_TRACE(gauge);
        Panel panel;
        panel.place(gauge);
        panel.click(gauge, kUp);  // the static position is centred: held there
        panel.click(gauge, kDown);
        EXPECT_THAT(panel.sounds(), testing::IsEmpty());  // the slot is not loaded yet
        panel.start();  // no SVC_INIT handling: the lever stays down
        // Showing 2 after start proves that the early click was kept; a start that reset the lever
        // would show 1.
        EXPECT_EQ(switch_shown(panel, gauge), 2);
        EXPECT_THAT(panel.sim().keys(), testing::IsEmpty());
    }
}

// All three levers run in one panel and only one is moved. If two of them shared a position
// variable, a second gauge would show 2 as well.
TEST(BigLever, TheTwoIgnitionSwitchesAreIndependent) {
    Panel panel;
    panel.place("IGNITION_OVERRIDE");
    panel.place("IGNITION_CONT");
    panel.place("EMERLIGHTS");
    panel.start();
    panel.click("IGNITION_CONT", kDown);
    panel.frame();
    EXPECT_EQ(panel.value("IGNITION_OVERRIDE", 2), 1);
    EXPECT_EQ(panel.value("IGNITION_CONT", 2), 2);
    EXPECT_EQ(panel.value("EMERLIGHTS", 2), 1);
}

// The disarmed light: lit with power while the emergency lights are centred.
TEST(EmergencyLightsWarning, LitOnlyWithPowerAndTheSwitchCentred) {
    struct Case {
        const char* name;
        double      battery_master;
        bool        armed;
        bool        lit;
    };
    // The 0.5 row keeps the test for power from becoming a test for nonzero: a master at half
    // counts as off.
    const Case cases[] = {
        {"power, disarmed",         1.0, false, true},
        {"power, armed",            1.0, true,  false},
        {"no power, disarmed",      0.0, false, false},
        {"no power, armed",         0.0, true,  false},
        {"master at 0.5, disarmed", 0.5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Panel panel;
        panel.sim().set(kBatteryMaster, c.battery_master);
        // No check reads the clock, but its update works out the power that the light depends on.
        // Without it the lit case would fail.
        panel.place("CLOCK");
        panel.place("EMERLIGHTS");
        panel.place("EMERWARN");
        panel.start();
        if (c.armed) panel.click("EMERLIGHTS", kDown);
        panel.frame();
        // An unlit light draws no image at all, which shows here as -1.
        EXPECT_EQ(panel.element("EMERWARN", 2).image, c.lit ? 13632 : -1);
    }
}

TEST(EmergencyLightsWarning, FollowsPowerAndTheSwitchFrameByFrame) {
    Panel panel;
    panel.place("CLOCK");
    panel.place("EMERLIGHTS");
    panel.place("EMERWARN");
    panel.start();
    // Each call runs exactly one frame before it looks, so every change below has to reach the
    // light in the very next frame.
    const auto lit = [&] {
        panel.frame();
        return panel.element("EMERWARN", 2).image == 13632;
    };
    EXPECT_FALSE(lit());
    panel.sim().set(kBatteryMaster, 1.0);
    EXPECT_TRUE(lit());
    panel.click("EMERLIGHTS", kDown);
    EXPECT_FALSE(lit());
    panel.click("EMERLIGHTS", kUp);
    EXPECT_TRUE(lit());
    // Both variables change before the next frame, so the light never sees a frame without power.
    // With the master at 0, only the engine keeps it lit, and stopping that engine then puts it
    // out.
    panel.sim().set(kBatteryMaster, 0.0);
    panel.sim().set(kEngineRunning[2], 1.0);  // engine 3 running keeps the power
    EXPECT_TRUE(lit());
    panel.sim().set(kEngineRunning[2], 0.0);
    EXPECT_FALSE(lit());
    EXPECT_FALSE(panel.click("EMERWARN", {5, 5}));  // the light takes no click
}

}  // namespace
}  // namespace vorlan
