// The ground-proximity (PULL UP) and glideslope (BELOW G/S) warnings: their
// envelopes, their paced calls and their inhibits.
#include "warnings/warnings_bench.h"

namespace vorlan::warnings {
namespace {

using testing::IsEmpty;

enum class Warning { none, sink_rate, pull_up };

std::ostream& operator<<(std::ostream& out, Warning w) {
    return out << (w == Warning::none ? "none" : w == Warning::sink_rate ? "sink rate" : "pull up");
}

struct GroundProximity : testing::Test {
    WarningsBench bench{{"GPWS"}};

    bool lit() const { return bench.panel.element("GPWS", 2).image == kPullUpLight; }

    // Flown for two call periods: the lamp, and the one call heard (the
    // altimeter's callouts aside).
    Warning warning_at(double feet, double feet_per_minute) {
        bench.fly(feet, feet_per_minute);
        bench.panel.frame();
        bench.panel.take_sounds();
        bench.panel.frame(18);
        std::vector<Play> heard;
        for (const Play& play : bench.panel.take_sounds())
            if (play.path == kSinkRate || play.path == kPullUp) heard.push_back(play);
        if (heard.empty()) {
            EXPECT_FALSE(lit());
            return Warning::none;
        }
        EXPECT_TRUE(lit());
        EXPECT_EQ(heard.size(), 2u);  // twice in 18 ticks
        EXPECT_EQ(heard.front(), heard.back());
        return heard.front().path == kPullUp ? Warning::pull_up : Warning::sink_rate;
    }
};

TEST_F(GroundProximity, SinkRateAndPullUpEnvelopes) {
    struct Case {
        double  feet;
        double  fpm;
        Warning warning;
    };
    const Case cases[] = {
        // Below 600 ft the sink-rate limit is 1200 ft/min, strictly exceeded.
        {500, -1200, Warning::none},      {500, -1201, Warning::sink_rate}, {0, -1300, Warning::sink_rate},
        {500, -2000, Warning::sink_rate}, {500, -2001, Warning::pull_up},
        // From 600 ft it is twice the height: 1600 ft/min at 800 ft.
        {800, -1600, Warning::none},      {800, -1700, Warning::sink_rate}, {800, -2100, Warning::pull_up},
        {650, -1300, Warning::none},      {650, -1301, Warning::sink_rate},
        // Pull up only below 1000 ft.
        {999, -2001, Warning::pull_up},   {1000, -2001, Warning::sink_rate}, {1000, -1999, Warning::none},
        {1500, -2900, Warning::none},     {1500, -3001, Warning::sink_rate}, {1500, -3100, Warning::sink_rate},
        // None from 2500 ft up.
        {2499, -4999, Warning::sink_rate}, {2500, -6000, Warning::none},    {2800, -9000, Warning::none},
        // Climbing or level, none at all.
        {300, 3000, Warning::none},       {300, 0, Warning::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.feet << " ft, " << c.fpm << " ft/min");
        EXPECT_EQ(warning_at(c.feet, c.fpm), c.warning);
        // The lamp leaves its own variable in feet per minute.
        EXPECT_NEAR(bench.panel.element("GPWS", 2).source_value, c.fpm, 1e-9);
    }
}

TEST_F(GroundProximity, CallsEveryNinthTickWhileTheEnvelopeHolds) {
    bench.fly(800, -1700);
    bench.panel.frame();
    bench.panel.take_sound_calls();
    std::vector<uint32_t> called_at;
    for (int n = 0; n < 40; ++n) {
        bench.panel.frame();
        if (!bench.panel.take_sounds().empty()) called_at.push_back(bench.panel.sim().ticks());
    }
    ASSERT_EQ(called_at.size(), 4u);
    // The lamp keeps the tick it was drawn at; the next frame's update calls
    // when that tick is a multiple of 9.
    for (uint32_t tick : called_at) EXPECT_EQ((tick - 1) % 9, 0u) << tick;
    // Leaving the envelope stops the calls at once.
    bench.fly(800, -1000);
    bench.panel.frame(40);
    EXPECT_THAT(bench.panel.take_sounds(), IsEmpty());
    EXPECT_FALSE(lit());
}

TEST_F(GroundProximity, EachPullUpCutsTheSinkRateCallShort) {
    bench.fly(800, -1700);
    bench.panel.frame(18);
    bench.fly(800, -2100);
    bench.panel.frame();
    bench.panel.take_sound_calls();
    bench.panel.frame(18);
    EXPECT_EQ(ops_of(bench.panel.take_sound_calls()),
              (Calls{{SOUND_STOP, kSinkRate}, {SOUND_PLAY, kPullUp}, {SOUND_STOP, kSinkRate}, {SOUND_PLAY, kPullUp}}));
    // Back in the sink-rate envelope: sink rate again, nothing stopped.
    bench.fly(800, -1700);
    bench.panel.frame();
    bench.panel.take_sound_calls();
    bench.panel.frame(18);
    EXPECT_EQ(ops_of(bench.panel.take_sound_calls()), (Calls{{SOUND_PLAY, kSinkRate}, {SOUND_PLAY, kSinkRate}}));
}

TEST_F(GroundProximity, AClickInhibitsTheWarningAndTheNextLiftsIt) {
    bench.fly(800, -2100);
    bench.panel.frame();
    ASSERT_TRUE(lit());
    bench.panel.click("GPWS", kLampButton);
    bench.panel.frame();  // its update acts on the lamp drawn before the click
    EXPECT_FALSE(lit());
    bench.panel.take_sounds();
    bench.panel.frame(36);
    EXPECT_THAT(bench.panel.take_sounds(), IsEmpty());
    bench.panel.frame(200);  // nothing lifts it by itself
    EXPECT_FALSE(lit());
    bench.panel.click("GPWS", kLampButton);
    bench.panel.frame();
    EXPECT_TRUE(lit());
    EXPECT_EQ(warning_at(800, -2100), Warning::pull_up);
}

TEST_F(GroundProximity, TheLampTakesClicksInItsBoxOnly) {
    for (MousePoint outside : {MousePoint{42, 20}, MousePoint{20, 42}, MousePoint{-1, 0}})
        EXPECT_FALSE(bench.panel.click("GPWS", outside));
    EXPECT_TRUE(bench.panel.click("GPWS", {41, 41}));
    EXPECT_TRUE(bench.panel.click("GPWS", {0, 0}));
}

// Without power the altimeter reads 0 ft: the lamp still lights for a sink
// beyond 1200 ft/min, but nothing is called.
TEST(GroundProximityWithoutPower, LightsButStaysSilent) {
    WarningsBench bench({"GPWS"}, /*powered=*/false);
    bench.fly(800, -1300);
    bench.panel.frame(36);
    EXPECT_EQ(bench.panel.element("GPWS", 2).image, kPullUpLight);
    EXPECT_THAT(bench.panel.take_sounds(), IsEmpty());
    bench.fly(800, -1100);
    bench.panel.frame();
    EXPECT_EQ(bench.panel.element("GPWS", 2).image, -1);
}

// ---------------------------------------------------------------- below the glide path

struct BelowGlideslope : testing::Test {
    WarningsBench bench{{"BELOW_GS"}};

    void SetUp() override { bench.panel.sim().set(kClockSeconds, 10.0); }

    bool lit() const { return bench.panel.element("BELOW_GS", 2).image == kBelowGlideslopeLight; }

    void fly(double feet, double deviation) {
        bench.fly(feet, kDescending);
        bench.panel.sim().set(kGlideslopeDeviation, deviation);
    }
    // The altimeter draws the height first, then the lamp.
    bool lit_at(double feet, double deviation) {
        fly(feet, deviation);
        bench.panel.frame();
        return lit();
    }
};

TEST_F(BelowGlideslope, LightsWellBelowThePathBetween150And1000Feet) {
    struct Case {
        double feet;
        double deviation;
        bool   lit;
    };
    const Case cases[] = {
        {500, -50.0, false}, {500, -50.5, true},  {500, -200, true},  {500, 10, false},
        {150, -100, false},  {151, -100, true},   {999, -100, true},  {1000, -100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.feet << " ft, deviation " << c.deviation);
        EXPECT_EQ(lit_at(c.feet, c.deviation), c.lit);
    }
}

TEST_F(BelowGlideslope, FlashesWithTheClocksSecondsAndCallsTwiceASecondWhileLit) {
    struct Case {
        double seconds;
        bool   lit;
    };
    for (Case c : {Case{10.0, true}, Case{10.99, true}, Case{11.0, false}, Case{11.5, false}, Case{12.0, true}}) {
        bench.panel.sim().set(kClockSeconds, c.seconds);
        EXPECT_EQ(lit_at(500, -100), c.lit) << c.seconds;
    }
    // A lit second: called every ninth tick.
    bench.panel.sim().set(kClockSeconds, 14.0);
    bench.panel.frame();
    bench.panel.take_sounds();
    bench.panel.frame(18);
    EXPECT_EQ(bench.panel.take_sounds(), (std::vector<Play>{{kGlideslope, 0}, {kGlideslope, 0}}));
    // A dark one: silent.
    bench.panel.sim().set(kClockSeconds, 15.0);
    bench.panel.frame();
    bench.panel.take_sounds();
    bench.panel.frame(18);
    EXPECT_THAT(bench.panel.take_sounds(), IsEmpty());
}

TEST_F(BelowGlideslope, AClickInhibitsUntilTheAircraftIsBackAboveThePath) {
    ASSERT_TRUE(lit_at(500, -100));
    bench.panel.click("BELOW_GS", kLampButton);
    EXPECT_FALSE(lit_at(500, -100));
    bench.panel.take_sounds();
    bench.panel.frame(36);
    EXPECT_THAT(bench.panel.take_sounds(), IsEmpty());
    // On the path exactly is not above it.
    fly(500, 0.0);
    bench.panel.frame(3);
    EXPECT_FALSE(lit_at(500, -100));
    // Any way above it re-arms the warning.
    fly(500, 0.01);
    bench.panel.frame();
    EXPECT_TRUE(lit_at(500, -100));
}

TEST_F(BelowGlideslope, ASecondClickLiftsTheInhibit) {
    bench.panel.click("BELOW_GS", kLampButton);
    EXPECT_FALSE(lit_at(500, -100));
    bench.panel.click("BELOW_GS", kLampButton);
    EXPECT_TRUE(lit_at(500, -100));
}

// The call comes from the lamp drawn the frame before: lost power in between
// silences it.
TEST_F(BelowGlideslope, NoCallOnceThePowerIsGone) {
    for (bool powered : {true, false}) {
        SCOPED_TRACE(powered ? "power kept" : "power lost");
        bench.power(true);
        fly(500, -100);
        ASSERT_NE(bench.frames_until([&] { return lit() && bench.panel.sim().ticks() % 9 == 0; }, 20), -1);
        bench.panel.take_sounds();
        bench.power(powered);
        bench.panel.frame();
        EXPECT_EQ(bench.panel.take_sounds(), (powered ? std::vector<Play>{{kGlideslope, 0}} : std::vector<Play>{}));
    }
}

TEST(BelowGlideslopeWithoutPower, NeverLightsAsTheAltimeterReadsZero) {
    WarningsBench bench({"BELOW_GS"}, /*powered=*/false);
    bench.panel.sim().set(kClockSeconds, 10.0);
    bench.panel.sim().set(kGlideslopeDeviation, -100.0);
    bench.fly(500, kDescending);
    bench.panel.frame(36);
    EXPECT_EQ(bench.panel.element("BELOW_GS", 2).image, -1);
    EXPECT_THAT(bench.panel.take_sounds(), IsEmpty());
}

}  // namespace
}  // namespace vorlan::warnings
