// The warnings not tied to the radio altitude: overspeed, the stall-test
// switch, the trim sound, the spoiler lamp, and the flap indicator with its
// gear warning.
#include "warnings/warnings_bench.h"

namespace vorlan::warnings {
namespace {

using testing::IsEmpty;

using Heard = std::vector<Play>;

// CLOCK first, for power, then the gauge; started and one frame drawn.
struct Bench : Cockpit {
    Bench(const char* gauge, bool powered) {
        power(powered);
        place({"CLOCK", gauge});
        panel.start();
        panel.frame();
        panel.take_sound_calls();
    }
};

// ---------------------------------------------------------------- overspeed

TEST(Overspeed, ClacksAboveTheMaximumSpeedAndFlashesTheLampInEvenSeconds) {
    struct Case {
        const char* name;
        bool        powered;
        double      max_knots;
        double      airspeed;
        double      seconds;
        bool        heard;
        bool        lit;
    };
    const Case cases[] = {
        {"at the maximum speed",        true,  350, 350.0,  10.0, false, false},
        {"just above it, even second",  true,  350, 350.01, 10.0, true,  true},
        {"just above it, odd second",   true,  350, 350.01, 11.5, true,  false},
        {"below it",                    true,  350, 300,    10.0, false, false},
        {"above it without power",      false, 350, 400,    10.0, false, false},
        {"a maximum between knots",     true,  290.5, 291,  0.0,  true,  true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench bench("OVRSPD_WARN", c.powered);
        bench.panel.sim().set(kMaxSpeed, c.max_knots * 128);
        bench.panel.sim().set(kAirspeed, c.airspeed);
        bench.panel.sim().set(kClockSeconds, c.seconds);
        bench.panel.frame(3);
        // Asked for on every draw while it holds.
        EXPECT_EQ(bench.panel.take_sounds(), c.heard ? Heard(3, Play{kOverspeed, 0}) : Heard{});
        EXPECT_EQ(bench.panel.element("OVRSPD_WARN", 2).image, c.lit ? kOverspeedLight : -1);
    }
}

// ---------------------------------------------------------------- stall test

TEST(StallTest, PushedItShakesOnceWithPowerAndSpringsBackAfter18Ticks) {
    for (bool powered : {true, false}) {
        SCOPED_TRACE(powered ? "with power" : "without power");
        Bench bench("STALL_TEST", powered);
        Panel& panel = bench.panel;
        EXPECT_EQ(panel.element("STALL_TEST", 2).image, kStallTestNormal);
        ASSERT_TRUE(panel.click("STALL_TEST", {15, 18}));
        EXPECT_EQ(panel.take_sounds(), (powered ? Heard{{kStickShaker, 0}} : Heard{}));
        panel.frame(18);
        EXPECT_EQ(panel.element("STALL_TEST", 2).image, kStallTestTest);
        panel.frame();
        EXPECT_EQ(panel.element("STALL_TEST", 2).image, kStallTestNormal);
        EXPECT_THAT(panel.take_sounds(), IsEmpty());  // springing back is silent
        EXPECT_THAT(panel.sim().keys(), IsEmpty());   // and the simulator hears nothing
    }
}

TEST(StallTest, AClickInTestPutsItBackSilently) {
    Bench bench("STALL_TEST", true);
    Panel& panel = bench.panel;
    panel.click("STALL_TEST", {0, 0});
    panel.frame(5);
    panel.take_sounds();
    panel.click("STALL_TEST", {29, 35});
    EXPECT_THAT(panel.take_sounds(), IsEmpty());
    panel.frame();
    EXPECT_EQ(panel.element("STALL_TEST", 2).image, kStallTestNormal);
    // Pushed again, it counts its 18 ticks afresh.
    panel.click("STALL_TEST", {15, 18});
    EXPECT_EQ(panel.take_sounds(), (Heard{{kStickShaker, 0}}));
    panel.frame(18);
    EXPECT_EQ(panel.element("STALL_TEST", 2).image, kStallTestTest);
    panel.frame();
    EXPECT_EQ(panel.element("STALL_TEST", 2).image, kStallTestNormal);
    EXPECT_FALSE(panel.click("STALL_TEST", {30, 18}));
    EXPECT_FALSE(panel.click("STALL_TEST", {15, 36}));
}

// ---------------------------------------------------------------- trim

// The trim sound, driven tick by tick: the tick counter, the clock's seconds
// (the tick's own second, 18 ticks a second) and the trim position.
struct Trim : testing::Test {
    Bench bench{"TRIM_SOUND", true};

    // The frame at this tick, with the trim here: what it asked to hear.
    Heard at(uint32_t tick, double trim) {
        bench.panel.sim().set(kTick, tick - 1.0);  // the frame counts it on
        bench.panel.sim().set(kClockSeconds, tick / 18);
        bench.panel.sim().set(kTrimPosition, trim);
        bench.panel.frame();
        return bench.panel.take_sounds();
    }
    // The ticks of [from, to) at which the sound was asked for, the trim at
    // trim(tick).
    template <typename TrimAt>
    std::vector<uint32_t> heard_over(uint32_t from, uint32_t to, TrimAt trim) {
        std::vector<uint32_t> ticks;
        for (uint32_t tick = from; tick < to; ++tick) {
            const Heard heard = at(tick, trim(tick));
            if (!heard.empty()) {
                EXPECT_EQ(heard, (Heard{{kTrimSound, 0}})) << tick;
                ticks.push_back(tick);
            }
        }
        return ticks;
    }
};

// Second 2 (an even one) is ticks 36 to 53, second 3 ticks 54 to 71.
TEST_F(Trim, AMoveWithinAnEvenSecondIsNotHeard) {
    const auto trim = [](uint32_t tick) { return tick < 40 ? 100.0 : tick < 50 ? 100.0 + (tick - 40) : 110.0; };
    EXPECT_THAT(heard_over(36, 100, trim), IsEmpty());
}

TEST_F(Trim, AMoveGoingOnIntoTheOddSecondIsHeardAtEachSampleThere) {
    const auto trim = [](uint32_t tick) { return tick < 40 ? 100.0 : tick < 70 ? 100.0 + (tick - 40) : 130.0; };
    EXPECT_EQ(heard_over(36, 100, trim), (std::vector<uint32_t>{54, 60, 66}));
}

// From 100.2 in the even second to 100.9 in the odd one is no move; on to
// 101.0 is one, and so is back to 99.9.
TEST_F(Trim, OnlyTheWholePartCounts) {
    const auto trim = [](uint32_t tick) { return tick < 60 ? 100.2 : tick < 66 ? 100.9 : 101.0; };
    EXPECT_EQ(heard_over(36, 72, trim), (std::vector<uint32_t>{66}));
    EXPECT_EQ(heard_over(72, 108, [](uint32_t tick) { return tick < 90 ? 100.2 : 99.9; }),
              (std::vector<uint32_t>{90, 96, 102}));
}

TEST_F(Trim, SilentWithTheAutopilotMasterNotExactlyOffOrWithoutPower) {
    const auto moving = [](uint32_t tick) { return 100.0 + tick; };
    for (double master : {1.0, 0.5}) {
        bench.panel.sim().set(kAutopilotMaster, master);
        EXPECT_THAT(heard_over(54, 72, moving), IsEmpty()) << master;
    }
    bench.panel.sim().set(kAutopilotMaster, 0.0);
    EXPECT_EQ(heard_over(90, 108, moving), (std::vector<uint32_t>{90, 96, 102}));
    bench.power(false);
    bench.panel.frame();
    EXPECT_THAT(heard_over(126, 144, moving), IsEmpty());
}

TEST(TrimSound, DrawsOneImageAndTakesNoClick) {
    Bench bench("TRIM_SOUND", true);
    ASSERT_EQ(bench.panel.element_count("TRIM_SOUND"), 1);
    EXPECT_EQ(bench.panel.element("TRIM_SOUND", 1).bitmap_id, 16768u);
    EXPECT_FALSE(bench.panel.click("TRIM_SOUND", {10, 10}));
}

// ---------------------------------------------------------------- spoilers

TEST(Spoilers, LampLitWhileFullyExtendedWithPower) {
    struct Case {
        bool   powered;
        double spoilers;
        bool   lit;
    };
    for (Case c : {Case{true, 16383, true}, Case{true, 16382, false}, Case{true, 16383.5, false},
                   Case{false, 16383, false}}) {
        SCOPED_TRACE(testing::Message() << c.spoilers << (c.powered ? " with power" : " without power"));
        Bench bench("SPOILERS_EXT", c.powered);
        bench.panel.sim().set(kSpeedBrake, c.spoilers);
        bench.panel.frame();
        EXPECT_EQ(bench.panel.element("SPOILERS_EXT", 2).image, c.lit ? kSpoilersLight : -1);
        EXPECT_THAT(bench.panel.sounds(), IsEmpty());
        EXPECT_FALSE(bench.panel.click("SPOILERS_EXT", {10, 10}));
    }
}

// ---------------------------------------------------------------- flaps and gear

// The flaps standing at the handle: the simulator moves them toward it.
void set_flaps(Panel& panel, double position) {
    panel.sim().set(kFlapHandle, position);
    panel.sim().set(kFlapPosition, position);
}

TEST(GearWarning, SoundsEveryUpdateWithTheFlapsPast30AndAGearLegNotDown) {
    struct Case {
        const char* name;
        double      left, right, nose;
        double      flaps;
        bool        heard;
    };
    const Case cases[] = {
        {"all gear down, flaps down",  16383, 16383, 16383, 16383, false},
        {"left gear up, flaps 9851",   16000, 16383, 16383, 9851,  true},
        {"right gear moving",          16383, 16382, 16383, 13103, true},
        {"nose gear up",               16383, 16383, 0,     16383, true},
        {"gear up, flaps at 9850",     0,     0,     0,     9850,  false},
        {"gear up, flaps at 30",       0,     0,     0,     9827,  false},
    };
    for (bool powered : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (powered ? " with power" : " without power"));
            Bench bench("FLAPS", powered);
            bench.panel.sim().set(kGearLeft, c.left);
            bench.panel.sim().set(kGearRight, c.right);
            bench.panel.sim().set(kGearNose, c.nose);
            set_flaps(bench.panel, c.flaps);
            bench.panel.frame(4);
            EXPECT_EQ(bench.panel.take_sounds(), c.heard ? Heard(4, Play{kGearWarning, 0}) : Heard{});
        }
    }
}

TEST(FlapIndicator, NeedleFollowsTheFlapsAtADegreeATick) {
    Bench bench("FLAPS", false);
    Panel& panel  = bench.panel;
    auto   settle = [&](double flaps) {
        set_flaps(panel, flaps);
        panel.frame(200);
        EXPECT_EQ(panel.value("FLAPS", 3), flaps);  // the variable, shown unchanged
        return panel.element("FLAPS", 3).degrees;
    };
    const double at_10 = settle(3275), at_20 = settle(6551);
    EXPECT_NEAR(settle(4913), (at_10 + at_20) / 2, 1e-9);  // halfway from 10 to 20
    // From there a step to 30 turns the needle one degree a tick.
    const double from = panel.element("FLAPS", 3).degrees;
    set_flaps(panel, 9827);
    panel.frame();
    EXPECT_NEAR(panel.element("FLAPS", 3).degrees, from + 1, 1e-9);
    // Beyond DOWN the needle carries on as from 40 to DOWN.
    const double at_40 = settle(13103), down = settle(16382);
    EXPECT_NEAR(settle(16383), down + std::remainder(down - at_40, 360.0) / (16382 - 13103), 1e-9);
}

// ---------------------------------------------------------------- sound slots

// The three warnings that load their sounds on install; the others on
// connect. All free them on disconnect.
TEST(WarningSounds, LoadOnInstallOrConnectAndFreeOnDisconnect) {
    struct Case {
        const char*              gauge;
        uint32_t                 loads_on;
        std::vector<std::string> slots;
    };
    const Case cases[] = {
        {"GPWS", SVC_INSTALL, {kSinkRate, kPullUp}},
        {"BELOW_GS", SVC_INSTALL, {kGlideslope}},
        {"TRIM_SOUND", SVC_INSTALL, {kTrimSound}},
        {"OVRSPD_WARN", SVC_CONNECT, {kOverspeed}},
        {"STALL_TEST", SVC_CONNECT, {kStickShaker}},
        {"FLAPS", SVC_CONNECT, {kGearWarning}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gauge);
        Panel panel;
        panel.place(c.gauge);
        Calls loads, frees;
        for (const std::string& path : c.slots) {
            loads.emplace_back(SOUND_LOAD, path);
            frees.emplace_back(SOUND_FREE, path);
        }
        const uint32_t ids[] = {SVC_INSTALL, SVC_INIT, SVC_CONNECT, SVC_UPDATE, SVC_PRE_DRAW, 1, 99};
        for (uint32_t id : ids) {
            panel.service(c.gauge, id);
            EXPECT_EQ(ops_of(panel.take_sound_calls()), id == c.loads_on ? loads : Calls{}) << "service " << id;
        }
        panel.service(c.gauge, SVC_DISCONNECT);
        EXPECT_EQ(ops_of(panel.take_sound_calls()), frees);
    }
}

}  // namespace
}  // namespace vorlan::warnings
