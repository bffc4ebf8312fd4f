// The anti-ice switches: the two engine switches set their engines' valves
// travelling (each valve lamp lit for its own travel time) when switched
// with power; the scoops and windshield switches only show themselves. None
// tells the simulator anything.
#include "airframe_panel.h"

namespace vorlan::airframe {
namespace {

using testing::IsEmpty;

const std::initializer_list<const char*> kAntiIcePanel = {
    "ENGICE_INBD", "ENGICE_OUTBD", "SCOOPS_ICE", "WINDSHIELD_HEAT",
    "ENG1ICE_VALVE", "ENG2ICE_VALVE", "ENG3ICE_VALVE", "ENG4ICE_VALVE",
};

const char* const kValveLamp[4] = {"ENG1ICE_VALVE", "ENG2ICE_VALVE", "ENG3ICE_VALVE", "ENG4ICE_VALVE"};

struct AntiIce : AirframePanel {
    explicit AntiIce(bool powered = true) : AirframePanel(kAntiIcePanel, powered) { panel.frame(); }

    void flip(const char* gauge, uint32_t t) {
        frame_at(t);
        panel.click(gauge, kLever);
    }
    bool valve_lit(int engine) const { return image(kValveLamp[engine - 1]) == kValveLight[engine - 1]; }
    // The last tick of a run of frames at which each engine's lamp was lit.
    std::array<uint32_t, 4> last_lit_ticks(uint32_t from, uint32_t to) {
        std::array<uint32_t, 4> last{};
        for (uint32_t t = from; t <= to; ++t) {
            frame_at(t);
            for (int engine = 1; engine <= 4; ++engine)
                if (valve_lit(engine)) last[engine - 1] = t;
        }
        return last;
    }
};

// Switched with power at tick 1000, a valve's lamp is lit through tick 1000
// plus its travel (29, 31, 26 and 35 ticks for engines 1 to 4) and out at
// the next; the other switch's valves stay dark. Both directions start it.
TEST(EngineAntiIce, EachSwitchLightsItsTwoValveLampsForTheirTravelTimes) {
    struct Case {
        const char*             gauge;
        std::array<uint32_t, 4> last_lit;  // 0: never lit
    };
    const Case cases[] = {
        {"ENGICE_OUTBD", {1029, 0, 0, 1035}},
        {"ENGICE_INBD",  {0, 1031, 1026, 0}},
    };
    for (const Case& c : cases) {
        for (int flips : {1, 2}) {
            SCOPED_TRACE(std::string(c.gauge) + (flips == 1 ? " down" : " down and back"));
            AntiIce cockpit;
            if (flips == 2) cockpit.flip(c.gauge, 500);
            cockpit.flip(c.gauge, 1000);
            EXPECT_EQ(cockpit.last_lit_ticks(1000, 1060), c.last_lit);
        }
    }
}

// A second switching restarts both valves from its own tick.
TEST(EngineAntiIce, ASecondClickRestartsTheTravelFromItsTick) {
    AntiIce cockpit;
    cockpit.flip("ENGICE_OUTBD", 1000);
    EXPECT_EQ(cockpit.last_lit_ticks(1000, 1009), (std::array<uint32_t, 4>{1009, 0, 0, 1009}));
    cockpit.flip("ENGICE_OUTBD", 1010);
    EXPECT_EQ(cockpit.last_lit_ticks(1010, 1080), (std::array<uint32_t, 4>{1039, 0, 0, 1045}));
}

// Without power the lever moves and clicks, and no valve travels; a travel
// started with power runs out on its ticks with the power gone.
TEST(EngineAntiIce, ValvesTravelOnlyWhenSwitchedWithPowerAndThenRunOut) {
    AntiIce cockpit(false);
    cockpit.flip("ENGICE_INBD", 1000);
    EXPECT_EQ(cockpit.panel.take_sounds(), (std::vector<Play>{{kClick, 0}}));
    cockpit.panel.frame();
    EXPECT_EQ(cockpit.image("ENGICE_INBD"), kLeverDown);
    EXPECT_EQ(cockpit.last_lit_ticks(1000, 1040), (std::array<uint32_t, 4>{}));

    cockpit.power(true);
    cockpit.flip("ENGICE_INBD", 2000);
    cockpit.power(false);
    EXPECT_EQ(cockpit.last_lit_ticks(2000, 2040), (std::array<uint32_t, 4>{0, 2031, 2026, 0}));
}

// The two-state switches alternate centred, down, centred, each click heard;
// the lever's top image is never shown.
TEST(AntiIceSwitches, TheLeversAlternateCentredAndDownWithAClick) {
    for (const char* gauge : {"ENGICE_INBD", "ENGICE_OUTBD", "SCOOPS_ICE"}) {
        SCOPED_TRACE(gauge);
        AntiIce cockpit(false);
        EXPECT_EQ(cockpit.image(gauge), kLeverCentred);
        for (int64_t shown : {kLeverDown, kLeverCentred, kLeverDown}) {
            ASSERT_TRUE(cockpit.panel.click(gauge, kLever));
            cockpit.panel.frame();
            EXPECT_EQ(cockpit.image(gauge), shown);
        }
        EXPECT_EQ(cockpit.panel.sounds(), (std::vector<Play>(3, {kClick, 0})));
        EXPECT_THAT(cockpit.panel.sim().keys(), IsEmpty());
        EXPECT_FALSE(cockpit.panel.click(gauge, {30, 10}));
        EXPECT_FALSE(cockpit.panel.click(gauge, {10, 36}));
    }
}

// The scoops and windshield switches change nothing but their own image and
// sound: no valve lamp, no key event, with power or not.
TEST(AntiIceSwitches, ScoopsAndWindshieldHeatLightNoValve) {
    AntiIce cockpit;
    cockpit.flip("SCOOPS_ICE", 1000);
    cockpit.panel.click("WINDSHIELD_HEAT", kBigLeverDown);
    EXPECT_EQ(cockpit.last_lit_ticks(1000, 1040), (std::array<uint32_t, 4>{}));
    EXPECT_THAT(cockpit.panel.sim().keys(), IsEmpty());
}

// The windshield heat: a big lever of three positions, up to 0 and down to
// 2, starting centred; a click at an end stop neither moves nor clicks.
TEST(WindshieldHeat, StepsBetweenItsThreePositionsAndClicksOnlyWhenItMoves) {
    struct Step {
        MousePoint at;
        double     shows;
        bool       heard;
    };
    const Step steps[] = {
        {kBigLeverUp,   0, true},
        {kBigLeverUp,   0, false},
        {kBigLeverDown, 1, true},
        {kBigLeverDown, 2, true},
        {kBigLeverDown, 2, false},
        {kBigOverlap,   1, true},  // the upper area takes the rows both cover
        {kBigOverlap,   0, true},
    };
    AntiIce cockpit(false);
    EXPECT_EQ(cockpit.image("WINDSHIELD_HEAT"), 13585);  // centred
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        ASSERT_TRUE(cockpit.panel.click("WINDSHIELD_HEAT", steps[i].at));
        cockpit.panel.frame();
        EXPECT_EQ(cockpit.panel.value("WINDSHIELD_HEAT", 2), steps[i].shows);
        const std::vector<Play> heard = steps[i].heard ? std::vector<Play>{{kBigClick, 0}} : std::vector<Play>{};
        EXPECT_EQ(cockpit.panel.take_sounds(), heard);
    }
    EXPECT_EQ(cockpit.image("WINDSHIELD_HEAT"), 13584);
    EXPECT_THAT(cockpit.panel.sim().keys(), IsEmpty());
    EXPECT_FALSE(cockpit.panel.click("WINDSHIELD_HEAT", {25, 5}));
    EXPECT_FALSE(cockpit.panel.click("WINDSHIELD_HEAT", {12, 61}));
}

}  // namespace
}  // namespace vorlan::airframe
