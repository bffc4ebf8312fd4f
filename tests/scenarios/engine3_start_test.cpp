// The start of engine 3 on the ground, from a cold and dark cockpit to the
// engine running at idle, with the simulator stand-in playing the engine:
// what the pilot does, what the gauges show at each step, and which key
// events the simulator receives.
#include <cmath>

#include "cockpit.h"
#include "host/cli/engine3_start.h"
#include "host/sim/engines.h"

namespace vorlan {
namespace {

using namespace engine3_start;
using power::kToggleB;
using power::kToggleC;
using power::kToggleMaster;

constexpr uint32_t kMotoring3 = engines::kMotoring[2];
constexpr uint32_t kLightOff3 = engines::kLightOff[2];

// The panel and what the pilot does are the demo's own
// (host/cli/engine3_start.h); what the gauges show and what the stand-in's
// engine does, this test reads for itself, element by element, so that a
// reader of the demo's that read the wrong element would not take the test
// with it.
class EngineThreeStart : public testing::Test {
  protected:
    void SetUp() override { prepare(panel); }

    int frames_until(const std::function<bool()>& holds, int limit) { return cockpit.frames_until(holds, limit); }

    int64_t battery_lever() const { return panel.element("BATTERYSW", 2).image; }
    bool    ground_power_lit() const { return panel.element("EXTPWR_AVAIL", 2).image >= 0; }
    double  start_air_psi() const { return panel.value("STARTER_PRESS", 3); }
    int64_t start_button() const { return panel.element("START_SWITCHES", 4).image; }
    double  n2_shown() const { return panel.value("N2E3", 3); }
    double  ge_n2_shown() const { return panel.value("GE_N2E3", 2); }
    double  n1_shown() const { return panel.value("GE_N1E3", 8); }
    double  egt_shown() const { return panel.value("EGT3", 3); }
    double  fuel_flow_shown() const { return panel.value("FFFU3", 8); }
    double  sim(uint32_t variable) { return panel.sim().get(variable); }
    double  sim_n2() { return sim(engine3.n2); }
    double  sim_n1() { return sim(engine3.n1); }
    double  sim_egt_c() { return (sim(engine3.egt) - engines::egt_units(0.0)) / engines::EGT_UNITS_PER_C; }
    double  sim_fuel_flow() { return sim(engine3.fuel_flow); }
    bool    engine_running() { return sim(engine3.running) == 1.0; }

    const engines::EngineVars& engine3 = engines::ENGINE_VARS[2];
    Cockpit cockpit;
    Panel&  panel = cockpit.panel;
};

TEST_F(EngineThreeStart, FromBatteryAndGroundCrewToIdle) {
    // 1. Battery switch from off down to battery: the simulator's battery
    //    master and its two companion switches come on, the inverters hum.
    EXPECT_EQ(battery_lever(), 13585);
    battery_to_battery(panel);
    EXPECT_EQ(panel.sim().take_keys(),
              (Keys{{kToggleMaster, 0}, {kToggleB, 0}, {kToggleC, 0}}));
    panel.frame();
    EXPECT_EQ(battery_lever(), 13586);
    EXPECT_EQ(panel.sim().get(kBatteryMaster), 1.0);
    EXPECT_TRUE(panel.sound_playing(kInverters));  // power available: nothing stops the hum
    EXPECT_EQ(count_calls(panel.take_sound_calls(), SOUND_STOP, kInverters), 0);
    // A cold engine: the simulator's exhaust at the outside air's 15 C, and no flow.
    EXPECT_EQ(egt_shown(), 15);
    EXPECT_EQ(fuel_flow_shown(), 0);

    // 2. The mechanic is called: ground power 48 ticks later, its light on;
    //    a second press orders the air cart, running 310 ticks after it.
    call_mechanic(panel);
    EXPECT_EQ(panel.take_sounds(), (std::vector<Play>{{kExternalElec, 0}}));
    panel.frame(48);
    EXPECT_FALSE(ground_power_lit());
    panel.frame();
    EXPECT_TRUE(ground_power_lit());

    call_mechanic(panel);
    EXPECT_EQ(panel.take_sounds(), (std::vector<Play>{{kCockpitToGround, 0}}));
    panel.frame(310);
    EXPECT_FALSE(panel.sound_playing(kAirCart));
    panel.frame();
    EXPECT_TRUE(panel.sound_playing(kAirCart));
    EXPECT_THAT(panel.sim().take_keys(), testing::IsEmpty());

    // 3. The air cart gives 32 psi; the start air is armed.
    panel.frame();
    EXPECT_EQ(start_air_psi(), 32);
    arm_start_air(panel);
    panel.take_sound_calls();

    // 4. The START button of engine 3 finds the interlock met and lights.
    //    The starter turns the engine 1 % a second; the start air reads 15,
    //    then 27 once N2 passes 2.5 %.
    press_start(panel);
    panel.frame();
    EXPECT_EQ(start_button(), 10002);
    EXPECT_EQ(start_air_psi(), 15);
    // 2.5 % at 45 ticks; the gauge reads the N2 the start panel left last frame.
    EXPECT_EQ(frames_until([&] { return start_air_psi() == 27; }, 60), 47 - 1);
    // Above 13 % the simulator is asked every frame to motor the engine, and
    // its N2 begins to turn.
    panel.sim().take_keys();
    const int to_13_percent = frames_until([&] { return count_keys(panel.sim().keys(), kMotoring3) > 0; }, 400);
    EXPECT_EQ(to_13_percent, 235 - 47);  // 13 % at 234 ticks, so above it at 235
    EXPECT_GT(n2_shown(), 13.0);
    panel.sim().take_keys();
    panel.frame(18);
    EXPECT_EQ(count_keys(panel.sim().take_keys(), kMotoring3), 18);
    EXPECT_GT(sim_n2(), 0.0);
    // The module's N2 is held at 22 % while no fuel is in; the EGT stays
    // where it was and no fuel flows.
    panel.frame(200);
    EXPECT_EQ(n2_shown(), 22.0);
    EXPECT_FALSE(engine_running());
    EXPECT_EQ(egt_shown(), 15);
    EXPECT_EQ(fuel_flow_shown(), 0);

    // 5. Fuel lever of engine 3 open: the spool-up sound; the fuel timer adds
    //    2 % a second to the N2 shown, held at 62 %; after 38 units (343
    //    ticks) the light-off command goes out every frame. The EGT shows
    //    the start temperature, the N2 as the start panel has it (22 %)
    //    plus the fuel timer, times 3.4; the fuel flow the start's 600.
    panel.sim().take_keys();
    open_fuel_lever(panel);
    EXPECT_EQ(count_calls(panel.take_sound_calls(), SOUND_PLAY, kSpoolUp), 1);
    panel.frame(9);
    EXPECT_DOUBLE_EQ(n2_shown(), 23.0);
    EXPECT_EQ(egt_shown(), 78);  // 23 x 3.4 = 78.2
    EXPECT_EQ(fuel_flow_shown(), 600);
    panel.frame(333);
    EXPECT_DOUBLE_EQ(n2_shown(), 22.0 + 342 / 9.0);
    EXPECT_EQ(egt_shown(), 204);  // 60 x 3.4
    EXPECT_EQ(fuel_flow_shown(), 600);
    EXPECT_EQ(count_keys(panel.sim().take_keys(), kLightOff3), 0);
    panel.frame();
    EXPECT_EQ(count_keys(panel.sim().take_keys(), kLightOff3), 1);
    panel.frame(17);
    EXPECT_EQ(n2_shown(), 62.0);
    EXPECT_EQ(count_keys(panel.sim().take_keys(), kLightOff3), 17);
    EXPECT_EQ(egt_shown(), 210);  // 62 x 3.4 = 210.8
    EXPECT_EQ(fuel_flow_shown(), 600);

    // 6. The simulator reports the engine running: light-off and motoring
    //    stop, the N2 gauge follows the simulator's N2 but not below 57 %,
    //    and on to idle; the N1 gauge follows the simulator's N1.
    //    The EGT shows 320 until the N2 gauge ends the light-off phase
    //    above 63 % N2, then the simulator's temperature; the fuel flow
    //    shows the simulator's own, still below 300 as the engine catches.
    const int to_running = frames_until([&] { return engine_running(); }, 200);
    ASSERT_GT(to_running, 0);
    EXPECT_EQ(egt_shown(), 320);
    EXPECT_EQ(fuel_flow_shown(), 0);
    panel.frame();
    panel.sim().take_keys();
    panel.frame(5);
    EXPECT_EQ(count_keys(panel.sim().keys(), kLightOff3), 0);
    EXPECT_EQ(count_keys(panel.sim().keys(), kMotoring3), 0);
    ASSERT_LT(sim_n2(), 57.0);
    EXPECT_EQ(n2_shown(), 57.0);
    EXPECT_EQ(ge_n2_shown(), 57.0);
    EXPECT_EQ(egt_shown(), 320);
    EXPECT_LT(sim_fuel_flow(), 300.0);
    EXPECT_EQ(fuel_flow_shown(), 0);

    ASSERT_GT(frames_until([&] { return egt_shown() != 320; }, 18 * 30), 0);
    EXPECT_GT(sim_n2(), 63.0);
    EXPECT_EQ(egt_shown(), std::trunc(sim_egt_c()));
    EXPECT_EQ(fuel_flow_shown(), std::trunc(sim_fuel_flow()));

    ASSERT_GT(frames_until([&] { return sim_n2() >= engines::IDLE_N2; }, 18 * 60), 0);
    panel.frame(18 * 20);
    EXPECT_EQ(n2_shown(), sim_n2());
    EXPECT_NEAR(n2_shown(), engines::IDLE_N2, 1e-9);
    EXPECT_EQ(ge_n2_shown(), sim_n2());
    EXPECT_NEAR(n1_shown(), engines::IDLE_N1, 1e-9);
    EXPECT_EQ(n1_shown(), sim_n1());
    EXPECT_EQ(egt_shown(), std::trunc(sim_egt_c()));
    EXPECT_NEAR(egt_shown(), engines::IDLE_EGT_C, 1.0);
    EXPECT_EQ(fuel_flow_shown(), engines::IDLE_FUEL_FLOW);

    // Power now also holds through the running engine: with the battery
    // master off the hum is not stopped.
    panel.take_sound_calls();
    panel.sim().set(kBatteryMaster, 0.0);
    panel.frame(3);
    EXPECT_EQ(count_calls(panel.sound_calls(), SOUND_STOP, kInverters), 0);
    EXPECT_THAT(panel.sim().take_keys(), testing::IsEmpty());  // nothing more is asked of the simulator

    // The demo reads what this test reads.
    EXPECT_EQ(engine3_start::n2_shown(panel), n2_shown());
    EXPECT_EQ(engine3_start::ge_n2_shown(panel), ge_n2_shown());
    EXPECT_EQ(engine3_start::n1_shown(panel), n1_shown());
    EXPECT_EQ(engine3_start::egt_shown(panel), egt_shown());
    EXPECT_EQ(engine3_start::fuel_flow_shown(panel), fuel_flow_shown());
    EXPECT_EQ(engine3_start::battery_lever(panel), battery_lever());
    EXPECT_EQ(engine3_start::start_air_psi(panel), start_air_psi());
    EXPECT_EQ(engine3_start::start_button(panel), start_button());
    EXPECT_EQ(engine3_start::ground_power_lit(panel), ground_power_lit());
}

}  // namespace
}  // namespace vorlan
