// The spare spring-return switches, and the antiskid switch with its lamp.
#include "airframe_panel.h"

namespace vorlan::airframe {
namespace {

using testing::IsEmpty;

const char* const kToggles[5] = {"TOGGLE2", "TOGGLE3", "TOGGLE4", "TOGGLE5", "TOGGLE6"};

struct Toggles : AirframePanel {
    Toggles() : AirframePanel({"TOGGLE2", "TOGGLE3", "TOGGLE4", "TOGGLE5", "TOGGLE6"}, false) { panel.frame(); }
    void push(int toggle, uint32_t t) {
        frame_at(t);
        panel.click(kToggles[toggle - 2], kLever);
    }
};

// Pushed at tick 500, a switch stays up through tick 504 and springs back
// at the first update that sees 505, sending its event then.
TEST(SpareToggles, SpringBackAfterFourTicksAndSendTheirEventThen) {
    for (int toggle = 2; toggle <= 6; ++toggle) {
        SCOPED_TRACE(kToggles[toggle - 2]);
        Toggles cockpit;
        cockpit.push(toggle, 500);
        for (uint32_t t = 500; t <= 504; ++t) {
            cockpit.frame_at(t);
            EXPECT_EQ(cockpit.image(kToggles[toggle - 2]), kLeverUp) << "tick " << t;
        }
        EXPECT_THAT(cockpit.panel.sim().keys(), IsEmpty());
        cockpit.frame_at(505);
        EXPECT_EQ(cockpit.panel.sim().take_keys(), (Keys{{kToggleEvent[toggle - 2], 0}}));
        EXPECT_EQ(cockpit.image(kToggles[toggle - 2]), kLeverCentred);
        for (const char* other : kToggles) EXPECT_EQ(cockpit.image(other), kLeverCentred) << other;
        cockpit.frame_at(520);
        EXPECT_THAT(cockpit.panel.sim().keys(), IsEmpty());  // once only
    }
}

// Clicked again while pushed, a switch returns by hand, silently; the next
// push counts afresh from its own tick.
TEST(SpareToggles, ASecondClickReturnsTheSwitchWithoutAnEvent) {
    Toggles cockpit;
    cockpit.push(2, 500);
    cockpit.push(2, 502);
    cockpit.panel.frame();
    EXPECT_EQ(cockpit.image("TOGGLE2"), kLeverCentred);
    for (uint32_t t = 503; t <= 515; ++t) cockpit.frame_at(t);
    EXPECT_THAT(cockpit.panel.sim().keys(), IsEmpty());

    cockpit.push(2, 600);
    cockpit.frame_at(604);
    EXPECT_THAT(cockpit.panel.sim().keys(), IsEmpty());
    cockpit.frame_at(605);
    EXPECT_EQ(cockpit.panel.sim().keys(), (Keys{{kToggleEvent[0], 0}}));
}

// Each switch keeps its own time; none makes a sound or needs power.
TEST(SpareToggles, EachKeepsItsOwnTimeSilently) {
    Toggles cockpit;
    cockpit.push(5, 100);
    cockpit.push(3, 102);
    cockpit.frame_at(105);
    EXPECT_EQ(cockpit.panel.sim().take_keys(), (Keys{{kToggleEvent[3], 0}}));
    cockpit.frame_at(106);
    EXPECT_THAT(cockpit.panel.sim().keys(), IsEmpty());
    cockpit.frame_at(107);
    EXPECT_EQ(cockpit.panel.sim().take_keys(), (Keys{{kToggleEvent[1], 0}}));
    EXPECT_THAT(cockpit.panel.sounds(), IsEmpty());
    EXPECT_FALSE(cockpit.panel.click("TOGGLE4", {30, 10}));
    EXPECT_FALSE(cockpit.panel.click("TOGGLE4", {10, 36}));
}

// The antiskid switch flips between centred and up with a click; the ANTI
// SKID INOP lamp is lit with power while it is centred, as it starts.
TEST(Antiskid, TheInopLampIsLitWithPowerWhileTheSwitchIsCentred) {
    struct Case {
        bool powered;
        int  clicks;
        bool lit;
    };
    const Case cases[] = {{true, 0, true}, {true, 1, false}, {true, 2, true}, {false, 0, false}, {false, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clicks << " clicks" << (c.powered ? " with" : " without") << " power");
        AirframePanel cockpit({"ANTISKID_SW", "ANTISKID_INOP"}, c.powered);
        for (int n = 0; n < c.clicks; ++n) ASSERT_TRUE(cockpit.panel.click("ANTISKID_SW", kLever));
        cockpit.panel.frame();
        EXPECT_EQ(cockpit.image("ANTISKID_SW"), c.clicks % 2 == 0 ? kLeverCentred : kLeverUp);
        EXPECT_EQ(cockpit.image("ANTISKID_INOP"), c.lit ? kAntiskidInopLight : -1);
        EXPECT_EQ(cockpit.panel.sounds(), (std::vector<Play>(c.clicks, {kClick, 0})));
        EXPECT_THAT(cockpit.panel.sim().keys(), IsEmpty());
        EXPECT_FALSE(cockpit.panel.click("ANTISKID_INOP", {5, 5}));
    }
}

}  // namespace
}  // namespace vorlan::airframe
