// The cabin sign switches: the lever flips between up and down on every
// click; the simulator hears nothing, the cabin hears the chime with power.
#include "support.h"

namespace vorlan {
namespace {

const char* const kSigns[] = {"SMOKING_SIGN", "SEATBELT_SIGN"};

TEST(CabinSign, TheLeverFlipsAndChimesOnlyWithPower) {
    struct Case {
        const char* name;
        double      battery_master;
        int         frames_before;  // power is worked out by CLOCK's update
        bool        chimes;
    };
    // The last row has the master on but runs no frame: start alone does not work out the power,
    // so the chime stays silent.
    const Case cases[] = {
        {"power",                        1.0, 1, true},
        {"no power",                     0.0, 1, false},
        {"master at 0.5",                0.5, 1, false},
        {"power not yet worked out",     1.0, 0, false},
    };
    for (const char* sign : kSigns) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(sign) + ", " + c.name);
            Panel panel;
            panel.sim().set(kBatteryMaster, c.battery_master);
            panel.place("CLOCK");
            panel.place(sign);
            panel.start();
            panel.frame(c.frames_before);
            panel.take_sounds();
            // The middle and two opposite corners of the area. (0, 0) and (29, 35) still hit,
            // while the next test shows that x 30 and y 36 miss.
            ASSERT_TRUE(panel.click(sign, {15, 18}));
            ASSERT_TRUE(panel.click(sign, {0, 0}));
            ASSERT_TRUE(panel.click(sign, {29, 35}));
            const std::vector<Play> chime = c.chimes ? std::vector<Play>{{kChime, 0}} : std::vector<Play>{};
            std::vector<Play> expected;
            // One chime for each click or none at all. No frame runs between the clicks, so each
            // must flip the lever and sound by itself.
            for (int i = 0; i < 3; ++i) expected.insert(expected.end(), chime.begin(), chime.end());
            EXPECT_EQ(panel.take_sounds(), expected);
            // An odd number of clicks leaves the lever away from where it started; an even number
            // would look the same as a lever that never moved. Up is 0 and down is 2, with no
            // centre position.
            EXPECT_EQ(switch_shown(panel, sign), 2);  // from up: down, up, down
            EXPECT_THAT(panel.sim().keys(), testing::IsEmpty());
        }
    }
}

// As no CLOCK is placed, this test is about the lever alone. The click before start must survive
// it, so the lever shows 2, and the next click brings it back to 0.
TEST(CabinSign, StartsUpAndActsOnItsStaticPositionBeforeInit) {
    for (const char* sign : kSigns) {
        SCOPED_TRACE(sign);
        Panel panel;
        panel.place(sign);
        panel.click(sign, {15, 18});  // static up: goes down
        panel.start();
        EXPECT_EQ(switch_shown(panel, sign), 2);
        panel.click(sign, {15, 18});
        EXPECT_EQ(switch_shown(panel, sign), 0);
        EXPECT_FALSE(panel.click(sign, {30, 18}));
        EXPECT_FALSE(panel.click(sign, {15, 36}));
    }
}

TEST(CabinSign, BothSignsInOneFrameChimeTwiceOnTheSharedSlot) {
    Panel panel;
    panel.sim().set(kBatteryMaster, 1.0);
    panel.place("CLOCK");
    panel.place("SMOKING_SIGN");
    panel.place("SEATBELT_SIGN");
    panel.start();
    // Sharing a slot does not save a load: start makes one for each sign placed.
    EXPECT_EQ(count_calls(panel.sound_calls(), SOUND_LOAD, kChime), 2);  // each sign loads it
    panel.frame();
    panel.take_sounds();
    panel.click("SMOKING_SIGN", {15, 18});
    panel.click("SEATBELT_SIGN", {15, 18});
    // Both clicks fall between the same two frames, and the second play must be logged beside the
    // first, not merged with it.
    EXPECT_EQ(panel.take_sounds(), (std::vector<Play>{{kChime, 0}, {kChime, 0}}));
    EXPECT_EQ(switch_shown(panel, "SMOKING_SIGN"), 2);
    EXPECT_EQ(panel.value("SEATBELT_SIGN", 2), 2);
}

TEST(CabinSign, PowerLostSilencesTheChimeButNotTheLever) {
    Panel panel;
    panel.sim().set(kBatteryMaster, 1.0);
    panel.place("CLOCK");
    panel.place("SEATBELT_SIGN");
    panel.start();
    panel.frame();
    panel.click("SEATBELT_SIGN", {15, 18});
    EXPECT_EQ(count_calls(panel.take_sound_calls(), SOUND_PLAY, kChime), 1);
    panel.sim().set(kBatteryMaster, 0.0);
    // The chime goes by the power worked out in the clock's last update, not by the variable
    // itself. Without this frame the second click would still chime.
    panel.frame();
    panel.click("SEATBELT_SIGN", {15, 18});
    // The earlier take emptied the log, so this counts the second click only.
    EXPECT_EQ(count_calls(panel.take_sound_calls(), SOUND_PLAY, kChime), 0);
    EXPECT_EQ(switch_shown(panel, "SEATBELT_SIGN"), 0);
}

TEST(CabinSign, KeepsItsPositionThroughAReconnect) {
    for (const char* sign : kSigns) {
        SCOPED_TRACE(sign);
        Panel panel;
        panel.place(sign);
        panel.start();
        panel.click(sign, {15, 18});
        panel.stop();
        EXPECT_EQ(count_calls(panel.sound_calls(), SOUND_FREE, kChime), 1);
        // Stop frees the sound but leaves the position in the panel's module, so a second start
        // finds the lever still down.
        panel.start();
        EXPECT_EQ(switch_shown(panel, sign), 2);
    }
}

}  // namespace
}  // namespace vorlan
