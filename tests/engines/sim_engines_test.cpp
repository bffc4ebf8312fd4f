// The simulator stand-in's engines, flaps and speed brake: what the module's
// key events make of them, tick by tick.
#include "host/sim/engines.h"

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
    // Read before any tick: the event itself clears the running flag, while N2 and EGT fall only
    // as ticks pass.
    EXPECT_EQ(sim.get(v.running), 0.0);
    sim.tick();
    EXPECT_DOUBLE_EQ(sim.get(v.n2), IDLE_N2 - per_tick(N2_RUNDOWN_RATE));
    EXPECT_EQ(sim.get(v.fuel_flow), 0.0);
    EXPECT_LT(sim.get(v.egt), egt_units(IDLE_EGT_C));
    ticks(sim, 18 * 60);
    EXPECT_EQ(sim.get(v.n2), 0.0);
    EXPECT_EQ(sim.get(v.n1), 0.0);
    EXPECT_EQ(sim.get(v.egt), egt_units(COLD_EGT_C));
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
