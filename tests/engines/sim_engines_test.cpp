// The simulator stand-in's engines, flaps and speed brake: what the module's
// key events make of them, tick by tick.
#include "host/sim/engines.h"

#include "panelhost_run.h"
#include "support.h"

namespace vorlan {
namespace {

using namespace engines;

// Advances the simulator with no key events in between, so a request that must be renewed each
// tick lapses during this call.
void ticks(Sim& sim, int count) {
    for (int n = 0; n < count; ++n) sim.tick();
}

// Turns a rate per second into the change expected from a single tick.
constexpr double per_tick(double rate) { return rate / TICKS_PER_SECOND; }

// Each engine gets a fresh Sim, so the check that the other three stay stopped cannot be upset by
// an earlier pass.
TEST(SimEngines, LightOffRunsTheEngineAfterTheDelayHoweverOftenItIsCommanded) {
    for (int e = 0; e < 4; ++e) {
        SCOPED_TRACE(e + 1);
        Sim sim;
        // Ticks before the first command show that the delay counts from the command, not from the
        // simulator's start.
        ticks(sim, 10);
        // Stops one tick short of the delay. If a repeated event restarted the countdown, the
        // single tick after this loop would not start the engine.
        for (int n = 0; n < LIGHTOFF_DELAY_TICKS - 1; ++n) {
            sim.send_key(LIGHTOFF_EVENT[e], 0);  // repeated every frame, as the module does
            sim.tick();
        }
        EXPECT_EQ(sim.get(ENGINE_VARS[e].running), 0.0);
        sim.tick();
        EXPECT_EQ(sim.get(ENGINE_VARS[e].running), 1.0);
        for (int other = 0; other < 4; ++other) {
            if (other == e) continue;
            EXPECT_EQ(sim.get(ENGINE_VARS[other].running), 0.0) << other + 1;
        }
    }
}

TEST(SimEngines, ARunningEngineSpoolsUpToIdle) {
    Sim sim;
    const EngineVars& v = ENGINE_VARS[2];
    sim.set(v.n2, 22.0);
    sim.send_key(LIGHTOFF_EVENT[2], 0);
    ticks(sim, LIGHTOFF_DELAY_TICKS);
    ASSERT_EQ(sim.get(v.running), 1.0);
    // Baselines are read after light-off, so whatever the values did during the delay does not
    // affect the one-tick differences below.
    const double n2 = sim.get(v.n2), n1 = sim.get(v.n1), egt = sim.get(v.egt), flow = sim.get(v.fuel_flow);
    sim.tick();
    EXPECT_DOUBLE_EQ(sim.get(v.n2), n2 + per_tick(N2_SPOOL_RATE));
    EXPECT_DOUBLE_EQ(sim.get(v.n1), n1 + per_tick(N1_SPOOL_RATE));
    EXPECT_GT(sim.get(v.egt), egt);
    EXPECT_DOUBLE_EQ(sim.get(v.fuel_flow), flow + per_tick(FUEL_FLOW_RATE));
    // The exact comparisons that follow need each value to stop on its idle figure, without
    // overshooting or hovering around it.
    ticks(sim, 18 * 60);
    EXPECT_EQ(sim.get(v.n2), IDLE_N2);
    EXPECT_EQ(sim.get(v.n1), IDLE_N1);
    EXPECT_EQ(sim.get(v.egt), egt_units(IDLE_EGT_C));
    EXPECT_EQ(sim.get(v.fuel_flow), IDLE_FUEL_FLOW);
    EXPECT_EQ(sim.get(v.running), 1.0);
}

TEST(SimEngines, ShutdownStopsTheEngineAndN2RunsDown) {
    Sim sim;
    const EngineVars& v = ENGINE_VARS[0];
    sim.send_key(LIGHTOFF_EVENT[0], 0);
    ticks(sim, 18 * 60);
    ASSERT_EQ(sim.get(v.n2), IDLE_N2);
    sim.send_key(SHUTDOWN_EVENT[0], 0);
    EXPECT_EQ(sim.get(v.running), 0.0);
    sim.tick();
    EXPECT_DOUBLE_EQ(sim.get(v.n2), IDLE_N2 - per_tick(N2_RUNDOWN_RATE));
    EXPECT_EQ(sim.get(v.fuel_flow), 0.0);
    EXPECT_LT(sim.get(v.egt), egt_units(IDLE_EGT_C));
    ticks(sim, 18 * 60);
    EXPECT_EQ(sim.get(v.n2), 0.0);
    EXPECT_EQ(sim.get(v.n1), 0.0);
    EXPECT_EQ(sim.get(v.egt), egt_units(15));  // cooled to the outside air, a standard day's
    sim.set(0x155, -20.0);                      // a winter's day
    ticks(sim, 18 * 60);
    EXPECT_EQ(sim.get(v.egt), egt_units(-20));
}

TEST(SimEngines, ShutdownCancelsALightOffOnItsWay) {
    Sim sim;
    sim.send_key(LIGHTOFF_EVENT[3], 0);
    ticks(sim, LIGHTOFF_DELAY_TICKS / 2);
    sim.send_key(SHUTDOWN_EVENT[3], 0);
    // With the half delay already spent, one and a half delays have passed since light-off, so a
    // countdown still alive would have ended by now.
    ticks(sim, LIGHTOFF_DELAY_TICKS);
    EXPECT_EQ(sim.get(ENGINE_VARS[3].running), 0.0);
}

// A motoring request lasts one tick: N2 climbs only if the event is sent again before each tick,
// and falls on the first tick without it.
TEST(SimEngines, MotoringTurnsN2UpToTheLimitWhileRequested) {
    Sim sim;
    const EngineVars& v = ENGINE_VARS[1];
    sim.send_key(MOTORING_EVENT[1], 0);
    sim.tick();
    EXPECT_DOUBLE_EQ(sim.get(v.n2), per_tick(MOTORING_RATE));
    for (int n = 0; n < 18 * 60; ++n) {
        sim.send_key(MOTORING_EVENT[1], 0);
        sim.tick();
    }
    EXPECT_EQ(sim.get(v.n2), MOTORING_LIMIT);
    EXPECT_EQ(sim.get(v.running), 0.0);  // turning over is not running
    sim.tick();                           // no request: it runs down
    EXPECT_DOUBLE_EQ(sim.get(v.n2), MOTORING_LIMIT - per_tick(N2_RUNDOWN_RATE));
    EXPECT_EQ(sim.get(ENGINE_VARS[0].n2), 0.0);
}

// All four events go out before any lever is read, so one that moved another engine's lever would
// show. No tick is needed, and negative positions are kept as sent.
TEST(SimEngines, ThrottleEventsPutEachLeverWhereTheySay) {
    Sim sim;
    const int32_t positions[4] = {16383, -4949, 0, 8191};
    for (int e = 0; e < 4; ++e) sim.send_key(THROTTLE_EVENT[e], positions[e]);
    for (int e = 0; e < 4; ++e) EXPECT_EQ(sim.get(ENGINE_VARS[e].throttle), positions[e]) << e + 1;
}

// An engine's figures as the simulator holds them, in degrees C and pph.
struct Shown {
    double n1, n2, egt_c, fuel_flow;
};
Shown figures(const Sim& sim, int e) {
    const EngineVars& v = ENGINE_VARS[e];
    return {sim.get(v.n1), sim.get(v.n2), (sim.get(v.egt) - egt_units(0)) / EGT_UNITS_PER_C, sim.get(v.fuel_flow)};
}

// From idle, each figure goes first-order to what the throttle's power
// gives settled: 63 % of the way in its time constant, there within a
// minute; full forward travel is take-off power, the reverse range up to 70 %
// of it; back at idle it is idle again, exactly.
TEST(SimEngines, ARunningEngineFollowsItsThrottleForwardAndInReverse) {
    const struct Case {
        double throttle;
        double power;
    } cases[] = {{16383, 1.0}, {8191.5, 0.5}, {4095.75, 0.25}, {-4096, 0.7}, {-2048, 0.35}, {-9000, 0.7}, {0, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.throttle);
        Sim sim;
        sim.set(ENGINE_VARS[1].running, 1.0);
        sim.tick();  // found running at rest: at idle
        const Shown idle = figures(sim, 1);
        EXPECT_EQ(idle.n1, IDLE.n1);
        EXPECT_EQ(idle.n2, IDLE.n2);
        sim.set(ENGINE_VARS[1].throttle, c.throttle);
        EXPECT_DOUBLE_EQ(power_for(c.throttle), c.power);
        const Figures settled = settled_at(c.power);
        ticks(sim, static_cast<int>(N1_SECONDS * TICKS_PER_SECOND));
        EXPECT_NEAR(figures(sim, 1).n1, idle.n1 + (settled.n1 - idle.n1) * (1 - std::exp(-1.0)), 0.05);
        ticks(sim, 18 * 60);
        const Shown now = figures(sim, 1);
        EXPECT_EQ(now.n1, settled.n1);
        EXPECT_EQ(now.n2, settled.n2);
        EXPECT_NEAR(now.egt_c, settled.egt_c, 1e-9);
        EXPECT_EQ(now.fuel_flow, settled.fuel_flow);
        EXPECT_NEAR(sim.get(ENGINE_VARS[1].oil_pressure), settled.oil_psi * OIL_UNITS_PER_PSI, 1e-6);
        sim.set(ENGINE_VARS[1].throttle, 0);
        ticks(sim, 18 * 60);
        EXPECT_EQ(figures(sim, 1).n1, IDLE.n1);
        EXPECT_EQ(figures(sim, 1).fuel_flow, IDLE.fuel_flow);
        EXPECT_EQ(figures(sim, 0).n1, 0.0);  // the others stand still
    }
    // Take-off power is what such an engine gives: N1 about 100 %, N2 near it,
    // the exhaust short of the gauge's 800 C stop, fuel flow inside its 12000.
    EXPECT_GE(TAKEOFF.n1, 95);
    EXPECT_LT(TAKEOFF.egt_c, 800);
    EXPECT_LT(TAKEOFF.fuel_flow, 12000);
    EXPECT_LT(settled_at(0.5).n1, settled_at(0.6).n1);
    EXPECT_LT(settled_at(0.5).fuel_flow, settled_at(0.6).fuel_flow);
}

// A running engine's figures already given stay given; those at 0 take
// idle. Closing its fuel lever stops it; light-off and shutdown move the
// lever the simulator holds.
TEST(SimEngines, AnEngineFoundRunningIsAtIdleAndItsFuelLeverStopsIt) {
    Sim sim;
    sim.set(ENGINE_VARS[2].running, 1.0);
    sim.set(ENGINE_VARS[2].egt, egt_units(400));
    sim.tick();
    EXPECT_EQ(sim.get(ENGINE_VARS[2].n1), IDLE.n1);
    EXPECT_EQ(sim.get(ENGINE_VARS[2].fuel_flow), IDLE.fuel_flow);
    EXPECT_GT(figures(sim, 2).egt_c, 400);  // from where it was given, on toward idle's
    EXPECT_LT(figures(sim, 2).egt_c, 401);

    sim.set(ENGINE_VARS[2].fuel_lever, FULL_TRAVEL);
    sim.tick();
    EXPECT_EQ(sim.get(ENGINE_VARS[2].running), 1.0);
    sim.set(ENGINE_VARS[2].fuel_lever, 0);
    sim.tick();
    EXPECT_EQ(sim.get(ENGINE_VARS[2].running), 0.0);
    EXPECT_EQ(sim.get(ENGINE_VARS[2].fuel_flow), 0.0);

    // Lit off by hand on the starter's turn: from the outside air's heat up.
    sim.set(ENGINE_VARS[1].n2, MOTORING_LIMIT);
    sim.set(ENGINE_VARS[1].running, 1.0);
    sim.tick();
    EXPECT_NEAR(figures(sim, 1).egt_c, 15 + EGT_RATE_C / TICKS_PER_SECOND, 1e-9);

    sim.send_key(LIGHTOFF_EVENT[2], 0);
    EXPECT_EQ(sim.get(ENGINE_VARS[2].fuel_lever), FULL_TRAVEL);
    sim.send_key(SHUTDOWN_EVENT[2], 0);
    EXPECT_EQ(sim.get(ENGINE_VARS[2].fuel_lever), 0.0);
}

// The low-oil-pressure lamps: lit while an engine is stopped, going out as
// its oil pressure builds on the way up to idle, dark at idle.
TEST(SimEngines, OilPressureBuildsWithN2AndPutsTheLowPressureLampOut) {
    Panel panel;
    panel.sim().set(kBatteryMaster, 1.0);
    panel.place("CLOCK");
    panel.place("LOWOILPRESS4");
    panel.start();
    panel.frame();
    ASSERT_EQ(panel.element("LOWOILPRESS4", 4).image, 8752);  // engine 3's, lit
    panel.sim().set(ENGINE_VARS[2].n2, MOTORING_LIMIT);  // lit off on the starter's turn
    panel.sim().set(ENGINE_VARS[2].running, 1.0);
    double out_at = 0;
    for (int n = 0; n < 18 * 30 && out_at == 0; ++n) {
        panel.frame();
        if (panel.element("LOWOILPRESS4", 4).image < 0) out_at = panel.sim().get(ENGINE_VARS[2].n2);
    }
    EXPECT_GT(out_at, 45);
    EXPECT_LT(out_at, IDLE.n2);
    panel.frame(18 * 30);
    EXPECT_EQ(panel.sim().get(ENGINE_VARS[2].n2), IDLE.n2);
    EXPECT_LT(panel.element("LOWOILPRESS4", 4).image, 0);
    EXPECT_EQ(panel.element("LOWOILPRESS4", 2).image, 8720);  // engine 1's, stopped: still lit
}

// The engine instruments as a pilot sets take-off power: at take-off
// figures a few seconds after the throttle goes forward.
TEST(SimEngines, TheGaugesShowTakeOffPowerAFewSecondsAfterTheThrottle) {
    Panel panel;
    panel.sim().set(kBatteryMaster, 1.0);
    panel.sim().set(ENGINE_VARS[2].running, 1.0);
    for (const char* gauge : {"CLOCK", "GE_N1E3", "N2E3", "EGT3", "FFFU3"}) panel.place(gauge);
    panel.start();
    panel.frame(18);
    EXPECT_EQ(panel.value("GE_N1E3", 8), IDLE.n1);
    panel.sim().send_key(THROTTLE_EVENT[2], 16383);
    panel.frame(18 * 7);  // three N1 time constants and more
    EXPECT_GT(panel.value("GE_N1E3", 8), 0.97 * TAKEOFF.n1);
    EXPECT_GT(panel.value("N2E3", 3), 0.99 * TAKEOFF.n2);
    EXPECT_GT(panel.value("EGT3", 3), 0.97 * TAKEOFF.egt_c);
    EXPECT_GT(panel.value("FFFU3", 8), 0.99 * TAKEOFF.fuel_flow);
}

// The cases share one Sim, so each starts where the last settled: 0 to 16383, down to 6551, down
// to 0, up to 13103. Their order therefore covers travel both ways.
TEST(SimFlaps, TheHandleMovesAtOnceAndTheFlapsFollowIt) {
    struct Case {
        uint32_t event;
        int32_t  value;
        double   handle;
    };
    const Case cases[] = {
        {FLAPS_DOWN, 0, 16383}, {FLAPS_SET, 6551, 6551}, {FLAPS_UP, 0, 0}, {FLAPS_SET, 13103, 13103},
    };
    Sim sim;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handle);
        const double before = sim.get(VAR_FLAP_POSITION);
        sim.send_key(c.event, c.value);
        EXPECT_EQ(sim.get(VAR_FLAP_HANDLE), c.handle);
        EXPECT_EQ(sim.get(VAR_FLAP_POSITION), before);
        sim.tick();
        EXPECT_NEAR(std::abs(sim.get(VAR_FLAP_POSITION) - before), per_tick(FLAP_RATE), 1e-6);
        // The longest travel, 16383 in 541 ticks counting the one above, needs at least about 30.3
        // units a tick to arrive.
        ticks(sim, 18 * 30);
        EXPECT_EQ(sim.get(VAR_FLAP_POSITION), c.handle);
    }
}

// Flaps put somewhere by hand stay there until the handle moves.
TEST(SimFlaps, FlapsPutByHandStayUntilTheHandleMoves) {
    Sim sim;
    sim.set(VAR_FLAP_POSITION, 6551);
    ticks(sim, 18 * 30);
    EXPECT_EQ(sim.get(VAR_FLAP_POSITION), 6551);
    sim.set(VAR_FLAP_HANDLE, 9827);
    ticks(sim, 18 * 30);
    EXPECT_EQ(sim.get(VAR_FLAP_POSITION), 9827);
}

TEST(SimSpeedBrake, ArmRetractAndExtend) {
    Sim sim;
    sim.send_key(SPOILERS_ARM, 0);
    EXPECT_EQ(sim.get(VAR_SPOILERS_ARMED), 1.0);
    sim.send_key(SPOILERS_ARM_OFF, 0);
    EXPECT_EQ(sim.get(VAR_SPOILERS_ARMED), 0.0);
    // Armed again because the flag already reads 0 here; otherwise the last check would pass
    // whatever the later events did.
    sim.send_key(SPOILERS_ARM, 0);
    sim.send_key(SPOILERS_SET, 16383);
    EXPECT_EQ(sim.get(VAR_SPEED_BRAKE), 16383);
    sim.send_key(SPOILERS_OFF, 0);
    EXPECT_EQ(sim.get(VAR_SPEED_BRAKE), 0.0);
    EXPECT_EQ(sim.get(VAR_SPOILERS_ARMED), 0.0);
}

}  // namespace
}  // namespace vorlan
