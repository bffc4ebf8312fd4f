#include "host/cli/engine3_start.h"

#include "host/sim/engines.h"

namespace vorlan::engine3_start {
namespace {

constexpr uint32_t VAR_ON_GROUND = 0x3C;

// The EGT and fuel-flow gauges come before the N2 gauges: they draw the N2
// the start panel's update left, before the N2 gauges add the fuel timer.
constexpr const char* GAUGES[] = {"CLOCK",     "BATTERYSW",      "EXTPWR_AVAIL",  "MECH_CALL",
                                  "STARTER_PRESS", "START_ARM",  "START_SWITCHES", "THROTTLE_QUAD",
                                  "EGT3",      "FFFU3",
                                  "N2E3",      "GE_N2E3",        "GE_N1E3"};

constexpr MousePoint BATTERY_LOWER_BOX = {12, 45};
constexpr MousePoint MECHANIC_BUTTON   = {18, 18};
constexpr MousePoint ARM_SWITCH        = {35, 35};
constexpr MousePoint START_BUTTON_3    = {99, 20};
constexpr MousePoint FUEL_LEVER_3      = {330, 300};

const engines::EngineVars& ENGINE_3 = engines::ENGINE_VARS[2];

const std::string AIR_CART = "Sound\\Vorlan_external_aircart.wav";

}  // namespace

void prepare(Panel& panel) {
    panel.sim().set(VAR_ON_GROUND, 1.0);
    for (const char* name : GAUGES) panel.place(name);
    panel.start();
    panel.frame();
    panel.sim().take_keys();  // the start-up shutdown and starter-off commands
    panel.take_sound_calls();
}

void battery_to_battery(Panel& panel) { panel.click("BATTERYSW", BATTERY_LOWER_BOX); }
void call_mechanic(Panel& panel) { panel.click("MECH_CALL", MECHANIC_BUTTON); }
void arm_start_air(Panel& panel) { panel.click("START_ARM", ARM_SWITCH); }
void press_start(Panel& panel) { panel.click("START_SWITCHES", START_BUTTON_3); }
void open_fuel_lever(Panel& panel) { panel.click("THROTTLE_QUAD", FUEL_LEVER_3); }

int64_t battery_lever(const Panel& panel) { return panel.element("BATTERYSW", 2).image; }
bool    ground_power_lit(const Panel& panel) { return panel.element("EXTPWR_AVAIL", 2).image >= 0; }
double  start_air_psi(const Panel& panel) { return panel.value("STARTER_PRESS", 3); }
int64_t start_button(const Panel& panel) { return panel.element("START_SWITCHES", 4).image; }
double  n2_shown(const Panel& panel) { return panel.value("N2E3", 3); }
double  ge_n2_shown(const Panel& panel) { return panel.value("GE_N2E3", 2); }
double  n1_shown(const Panel& panel) { return panel.value("GE_N1E3", 8); }
double  egt_shown(const Panel& panel) { return panel.value("EGT3", 3); }
double  fuel_flow_shown(const Panel& panel) { return panel.value("FFFU3", 8); }
bool    air_cart_running(const Panel& panel) { return panel.sound_playing(AIR_CART); }

double sim_n2(Panel& panel) { return panel.sim().get(ENGINE_3.n2); }
double sim_n1(Panel& panel) { return panel.sim().get(ENGINE_3.n1); }
double sim_egt_c(Panel& panel) {
    return (panel.sim().get(ENGINE_3.egt) - engines::egt_units(0.0)) / engines::EGT_UNITS_PER_C;
}
double sim_fuel_flow(Panel& panel) { return panel.sim().get(ENGINE_3.fuel_flow); }
bool   engine_running(Panel& panel) { return panel.sim().get(ENGINE_3.running) == 1.0; }

namespace {

// The lever's image at battery.
constexpr int64_t LEVER_AT_BATTERY = 13586;

// clang-format off
constexpr Step STEPS[] = {
    {.does         = "Battery switch from off to battery",
     .act          = battery_to_battery,
     .awaits       = "the lever shown at battery",
     .reached      = [](Panel& p) { return battery_lever(p) == LEVER_AT_BATTERY; },
     .limit_frames = 1},
    {.does         = "Mechanic called: ground power",
     .act          = call_mechanic,
     .awaits       = "ground power available",
     .reached      = [](Panel& p) { return ground_power_lit(p); },
     .limit_frames = 100},
    {.does         = "Mechanic called again: the air cart",
     .act          = call_mechanic,
     .awaits       = "the air cart running",
     .reached      = [](Panel& p) { return air_cart_running(p); },
     .limit_frames = 400},
    {.does         = "Start air armed",
     .act          = arm_start_air,
     .awaits       = "32 psi of start air",
     .reached      = [](Panel& p) { return start_air_psi(p) == 32.0; },
     .limit_frames = 18},
    {.does         = "START button of engine 3: the starter turns the engine",
     .act          = press_start,
     .awaits       = "N2 held at 22 %",
     .reached      = [](Panel& p) { return n2_shown(p) == 22.0; },
     .limit_frames = 600},
    {.does         = "Fuel lever of engine 3 open: fuel timer, then light-off",
     .act          = open_fuel_lever,
     .awaits       = "the simulator reports engine 3 running",
     .reached      = [](Panel& p) { return engine_running(p); },
     .limit_frames = 900},
    {.does         = "Engine 3 spools up to idle; the gauges follow the simulator",
     .act          = nullptr,
     .awaits       = "engine 3 at idle",
     .reached      = [](Panel& p) { return sim_n2(p) >= engines::IDLE_N2; },
     .limit_frames = 18 * 60},
};
// clang-format on

}  // namespace

std::span<const Step> steps() { return STEPS; }

}  // namespace vorlan::engine3_start
