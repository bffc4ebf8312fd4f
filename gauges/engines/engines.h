// The module's engine model: one record per engine, engine 1 first, through
// which the fuel levers, START switches and engine gauges work together.
#pragma once

#include <cstdint>

struct EngineState {
    int32_t start_switch;        // 0 off, 1 on without effect, 2 on with the starter engaged
    int32_t fuel_lever_open;     // 0 closed, 1 open
    float   n2_percent;          // N2 as the module shows and uses it
    float   n2_units;            // n2_percent modulo 10, for the units pointer
    int32_t starter_engaged;     // 1 from engagement until abandoned or the fuel lever closes
    float   fuel_timer;          // ticks since the fuel lever opened, / 9 (2 a second)
    int32_t lightoff_commanded;  // 1 once the light-off command went out
    int32_t starter_tick;        // tick when the starter engaged
    int32_t fuel_tick;           // tick when the fuel lever opened with power
};

extern EngineState engine_state[4];  // THROTTLE_QUAD's

// Each engine's variables in the simulator, engine 1 first.
struct EngineVars {
    uint32_t n1;            // spool speeds, percent
    uint32_t n2;
    uint32_t egt;           // exhaust gas temperature, the simulator's units: (v - 95) / 19.05 is degrees C
    uint32_t fuel_flow;     // pounds per hour
    uint32_t oil_pressure;  // the simulator's units: below 3500 is low
};

// clang-format off
inline constexpr EngineVars engine_vars[4] = {
    {.n1 = 0x270, .n2 = 0x271, .egt = 0x90, .fuel_flow = 0x27E, .oil_pressure = 0x94},
    {.n1 = 0x283, .n2 = 0x284, .egt = 0xB3, .fuel_flow = 0x291, .oil_pressure = 0xB7},
    {.n1 = 0x296, .n2 = 0x297, .egt = 0xD6, .fuel_flow = 0x2A4, .oil_pressure = 0xDA},
    {.n1 = 0x2A9, .n2 = 0x2AA, .egt = 0xF9, .fuel_flow = 0x2B7, .oil_pressure = 0xFD},
};
// clang-format on

// The start air: 1 while START_ARM is armed (START_ARM's), and its pressure
// in psi (STARTER_PRESS's). A START button engages its starter only while
// the air is armed and above 28 psi.
extern int32_t start_armed;
extern int32_t starter_pressure_psi;
