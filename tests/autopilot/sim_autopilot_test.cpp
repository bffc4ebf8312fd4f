// The simulator stand-in's autopilot: what the panel's key events make of
// the master, the heading bug, the vertical speed and the altitude, tick by
// tick; and a climb flown on the panel through the altitude alert.
#include "host/sim/autopilot.h"

#include "autopilot/autopilot_cockpit.h"

namespace vorlan::autopilot {
namespace {

void ticks(Sim& sim, int count) {
    for (int n = 0; n < count; ++n) sim.tick();
}

double fpm(const Sim& sim) { return sim.get(kVerticalSpeed) / UNITS_PER_FPM; }

constexpr double kChangePerTick = VS_CHANGE_RATE / TICKS_PER_SECOND;

TEST(SimAutopilot, TheMasterAndTheHeadingBugAreWhatTheEventsSay) {
    Sim sim;
    sim.send_key(kMasterOn, 0);
    EXPECT_EQ(sim.get(kAutopilotMaster), 1.0);
    sim.send_key(kHeadingBugSet, 271);
    EXPECT_EQ(sim.get(kHeadingBug), 271.0);
    sim.send_key(kMasterOff, 0);
    EXPECT_EQ(sim.get(kAutopilotMaster), 0.0);
}

TEST(SimAutopilot, AHeldVerticalSpeedIsReachedAtItsRateAndTheAltitudeFollows) {
    Sim sim;
    sim.set(kAltitude, 5000.0);
    sim.send_key(kMasterOn, 0);
    sim.send_key(kVsSet, 1200);
    ticks(sim, 3);
    EXPECT_EQ(fpm(sim), 0.0);  // set, not held: nothing moves
    EXPECT_EQ(sim.get(kAltitude), 5000.0);
    sim.send_key(kVsHold, 1);
    sim.tick();
    EXPECT_NEAR(fpm(sim), kChangePerTick, 1e-9);
    EXPECT_NEAR(sim.get(kAltitude), 5000.0 + kChangePerTick / 60.0 / TICKS_PER_SECOND, 1e-9);
    ticks(sim, 18);
    EXPECT_NEAR(fpm(sim), 1200.0, 1e-9);
    const double altitude = sim.get(kAltitude);
    ticks(sim, 18 * 60);  // a minute at 1200 ft/min
    EXPECT_NEAR(sim.get(kAltitude), altitude + 1200.0, 1e-6);
    // Let go, the vertical speed stays as it is.
    sim.send_key(kVsSet, -500);
    sim.send_key(kVsHold, 0);
    ticks(sim, 18);
    EXPECT_NEAR(fpm(sim), 1200.0, 1e-9);
}

TEST(SimAutopilot, AltitudeHoldFliesToTheAltitudeAtTheSetRateAndLevelsThere) {
    Sim sim;
    sim.set(kAltitude, 4000.0);
    sim.send_key(kMasterOn, 0);
    sim.send_key(kVsSet, 1000);
    sim.send_key(kAltitudeSet, 5000);
    sim.send_key(kAltitudeHoldOn, 0);
    ticks(sim, 18 * 10);
    EXPECT_NEAR(fpm(sim), 1000.0, 1e-9);  // no faster than the rate set
    ticks(sim, 18 * 120);
    EXPECT_NEAR(sim.get(kAltitude), 5000.0, 1.0);
    EXPECT_NEAR(fpm(sim), 0.0, 5.0);
    // With no rate set it levels off where it is.
    sim.send_key(kVsSet, 0);
    sim.send_key(kAltitudeSet, 0);
    ticks(sim, 18 * 60);
    EXPECT_NEAR(sim.get(kAltitude), 5000.0, 1.0);
}

TEST(SimAutopilot, TheLastModeEngagedFliesAndNothingMovesWithTheMasterOff) {
    Sim sim;
    sim.set(kAltitude, 3000.0);
    sim.send_key(kVsSet, 800);
    sim.send_key(kAltitudeSet, 3000);
    sim.send_key(kAltitudeHoldOn, 0);
    sim.send_key(kVsHold, 1);
    ticks(sim, 36);
    EXPECT_EQ(fpm(sim), 0.0);
    EXPECT_EQ(sim.get(kAltitude), 3000.0);
    sim.send_key(kMasterOn, 0);
    ticks(sim, 36);
    EXPECT_NEAR(fpm(sim), 800.0, 1e-9);  // the vertical speed hold, engaged last
    sim.send_key(kVsSet, 400);
    sim.send_key(kAltitudeHoldOff, 0);  // not engaged: no effect
    ticks(sim, 18);
    EXPECT_NEAR(fpm(sim), 400.0, 1e-9);
    sim.send_key(kAltitudeHoldOn, 0);
    ticks(sim, 18 * 60);
    EXPECT_NEAR(sim.get(kAltitude), 3000.0, 1.0);  // back at the altitude set
    sim.send_key(kAltitudeHoldOff, 0);
    sim.send_key(kVsHold, 0);  // already let go: no effect
    sim.set(kVerticalSpeed, 300.0 * UNITS_PER_FPM);
    ticks(sim, 18);
    EXPECT_NEAR(fpm(sim), 300.0, 1e-9);
}

// A climb on the autopilot from 8,000 ft with 10,000 selected: the approach
// alert passing 9,000, the lamp from 9,000 to 9,700, then level on the
// wheel's button short of the selection.
TEST(AutopilotClimb, ThroughTheAltitudeAlertToLevelOffOnTheButton) {
    AutopilotCockpit cockpit({"CLOCK", "AUTOPILOT1", "ALT_SEL"});
    Panel& panel = cockpit.panel;
    cockpit.power(true);
    cockpit.fly(8000.0);
    panel.start();
    cockpit.select(10000);
    cockpit.servos_up(2);
    ASSERT_EQ(panel.sim().get(kAutopilotMaster), 1.0);
    cockpit.wheel_toward_climb(15);
    panel.take_sound_calls();

    auto altitude = [&] { return panel.sim().get(kAltitude); };
    std::vector<double> alerts;  // the altitudes of the frames that sounded it
    bool lit_at_9300 = false, lit_at_9800 = true;
    while (altitude() < 9900.0) {
        panel.frame();
        if (!panel.take_sounds().empty()) alerts.push_back(altitude());
        if (altitude() > 9300.0 && altitude() < 9310.0) lit_at_9300 = cockpit.lamp_lit("ALT_SEL");
        if (altitude() > 9800.0 && altitude() < 9810.0) lit_at_9800 = cockpit.lamp_lit("ALT_SEL");
        ASSERT_LT(panel.sim().ticks(), 18u * 120) << "no climb";
    }
    ASSERT_FALSE(alerts.empty());
    for (double at : alerts) {
        EXPECT_GT(at, 9000.0);  // the band, as the update saw it
        EXPECT_LT(at, 9004.0);
    }
    EXPECT_TRUE(lit_at_9300);
    EXPECT_FALSE(lit_at_9800);
    EXPECT_EQ(cockpit.wheel(), 1500.0);

    cockpit.hold_altitude();
    const double held = altitude();
    panel.frame(18 * 30);
    EXPECT_NEAR(altitude(), held, 25.0);
    EXPECT_NEAR(panel.sim().get(kVerticalSpeed), 0.0, 1.0);
    EXPECT_THAT(panel.take_sounds(), testing::IsEmpty());
}

}  // namespace
}  // namespace vorlan::autopilot
