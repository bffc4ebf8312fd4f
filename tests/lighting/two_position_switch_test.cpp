// Two-position switches: the position comes from the simulator once, at
// SVC_INIT, and then only from clicks, each heard and told to the simulator.
#include "support.h"

namespace vorlan {
namespace {

struct SwitchCase {
    const char* gauge;
    uint32_t    sim_var;
    MousePoint  click;
    double      off_image, on_image;  // icon values
    uint32_t    on_event, off_event;
};

const SwitchCase kSwitches[] = {
    {"FLOOD_SW",      0xA,   {27, 27}, 0, 1, 0x10208, 0x10209},
    {"ANTICOLLISION", 0x170, {15, 18}, 1, 2, 0x102BF, 0x102BF},
    {"NAV_LIGHTS",    0x26B, {15, 18}, 1, 2, 0x1034B, 0x1034B},
};

TEST(TwoPositionSwitch, StartsFromTheSimulatorAtInit) {
    for (const SwitchCase& s : kSwitches) {
        for (double sim_value : {0.0, 1.0, 0.5, -1.0}) {
            SCOPED_TRACE(std::string(s.gauge) + " at " + std::to_string(sim_value));
            Panel panel;
            panel.sim().set(s.sim_var, sim_value);
            panel.place(s.gauge);
            panel.start();
            // Anything but exactly 0.0 counts as on here.
            EXPECT_EQ(switch_shown(panel, s.gauge), sim_value == 0.0 ? s.off_image : s.on_image);
            EXPECT_THAT(panel.sim().keys(), testing::IsEmpty());
        }
    }
}

TEST(TwoPositionSwitch, EachClickFlipsClicksAndTellsTheSimulator) {
    for (const SwitchCase& s : kSwitches) {
        SCOPED_TRACE(s.gauge);
        Panel panel;
        panel.sim().set_reactive(false);
        panel.place(s.gauge);
        panel.start();
        panel.take_sound_calls();
        panel.click(s.gauge, s.click);
        EXPECT_EQ(switch_shown(panel, s.gauge), s.on_image);
        panel.click(s.gauge, s.click);
        EXPECT_EQ(switch_shown(panel, s.gauge), s.off_image);
        EXPECT_EQ(panel.sim().keys(), (Keys{{s.on_event, 0}, {s.off_event, 0}}));
        EXPECT_EQ(panel.sounds(), (std::vector<Play>{{kClick, 0}, {kClick, 0}}));
        // Power plays no part: the switch never looked at it.
    }
}

TEST(TwoPositionSwitch, ClicksBeforeInitActOnTheStaticPosition) {
    for (const SwitchCase& s : kSwitches) {
        SCOPED_TRACE(s.gauge);
        Panel panel;
        panel.sim().set(s.sim_var, 1.0);  // never read: no SVC_INIT yet
        panel.place(s.gauge);
        panel.click(s.gauge, s.click);
        EXPECT_EQ(panel.sim().keys(), (Keys{{s.on_event, 0}}));
        EXPECT_THAT(panel.sounds(), testing::IsEmpty());  // the click slot is not loaded yet
    }
}

// The simulator stand-in's lights follow the switch: found on, the switch
// shows on and the next click turns the light off; then on again.
TEST(TwoPositionSwitch, TheSimulatorsLightFollowsTheSwitch) {
    for (const SwitchCase& s : kSwitches) {
        for (double found : {0.0, 1.0}) {
            SCOPED_TRACE(std::string(s.gauge) + " found at " + std::to_string(found));
            Panel panel;
            panel.sim().set(s.sim_var, found);
            panel.place(s.gauge);
            panel.start();
            for (double light : {1.0 - found, found, 1.0 - found}) {
                panel.click(s.gauge, s.click);
                EXPECT_EQ(panel.sim().get(s.sim_var), light);
                EXPECT_EQ(switch_shown(panel, s.gauge), light == 1.0 ? s.on_image : s.off_image);
            }
        }
    }
}

TEST(TwoPositionSwitch, OnlyTheSwitchBoxTakesClicks) {
    Panel panel;
    panel.place("FLOOD_SW");
    panel.place("NAV_LIGHTS");
    panel.start();
    EXPECT_FALSE(panel.click("FLOOD_SW", {54, 20}));
    EXPECT_FALSE(panel.click("NAV_LIGHTS", {30, 0}));
    EXPECT_FALSE(panel.click("NAV_LIGHTS", {0, 36}));
    EXPECT_THAT(panel.sim().keys(), testing::IsEmpty());
}

// The shared play operation, seen through a switch's click sound.
TEST(PlaySound, AnUnloadedSlotMakesNoLibraryCall) {
    Panel panel;
    panel.script_sound_load(0);  // the click slot fails to load on connect
    panel.place("FLOOD_SW");
    panel.start();
    panel.take_sound_calls();
    panel.click("FLOOD_SW", {5, 5});
    panel.click("FLOOD_SW", {5, 5});
    EXPECT_THAT(panel.sound_calls(), testing::IsEmpty());
    EXPECT_EQ(panel.sim().keys().size(), 2u);  // a missing sound does not stop the key event
}

TEST(PlaySound, AFailedPlayReloadsOnceAndPlaysAgainOnlyIfTheReloadWorked) {
    struct Case {
        const char*          name;
        int32_t              reload_result;
        std::vector<int32_t> ops;  // the library calls of one click
    };
    const Case cases[] = {
        {"reload loads",   1, {SOUND_PLAY, SOUND_LOAD, SOUND_PLAY}},
        {"reload fails 2", 2, {SOUND_PLAY, SOUND_LOAD}},
        {"reload fails 0", 0, {SOUND_PLAY, SOUND_LOAD}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Panel panel;
        panel.place("FLOOD_SW");
        panel.start();
        panel.take_sound_calls();
        panel.script_sound_play(0);
        panel.script_sound_load(c.reload_result);
        panel.click("FLOOD_SW", {5, 5});
        std::vector<int32_t> ops;
        for (const SoundCall& call : panel.take_sound_calls()) ops.push_back(call.op);
        EXPECT_EQ(ops, c.ops);
        // The next click: a non-zero failure still lets the play be tried,
        // a zero status skips the slot.
        panel.click("FLOOD_SW", {5, 5});
        const auto next = panel.take_sound_calls();
        if (c.reload_result == 0) {
            EXPECT_THAT(next, testing::IsEmpty());
        } else {
            ASSERT_FALSE(next.empty());
            EXPECT_EQ(next[0].op, SOUND_PLAY);
        }
    }
}

TEST(PlaySound, AFreedSlotIsReloadedByItsNextPlay) {
    Panel panel;
    panel.place("NAV_LIGHTS");
    panel.start();
    panel.stop();
    panel.take_sound_calls();
    panel.click("NAV_LIGHTS", {5, 5});
    std::vector<int32_t> ops;
    for (const SoundCall& call : panel.take_sound_calls()) ops.push_back(call.op);
    EXPECT_EQ(ops, (std::vector<int32_t>{SOUND_PLAY, SOUND_LOAD, SOUND_PLAY}));  // the freed handle fails to play
}

}  // namespace
}  // namespace vorlan
