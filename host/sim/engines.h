// The simulator stand-in's engines, flaps and speed brake: the variables they
// drive and the rates they move at (host/sim/engines.cpp).
#pragma once

#include <cstdint>

#include "host/sim/key_events.h"

namespace vorlan {
class Sim;
}

namespace vorlan::engines {

// Each engine's simulator variables, engine 1 first.
struct EngineVars {
    uint32_t running;    // exactly 1.0 while the engine burns fuel, else 0.0
    uint32_t throttle;   // lever: 0 idle .. 16383 full forward, negative in reverse
    uint32_t n2;         // percent
    uint32_t n1;         // percent
    uint32_t egt;        // exhaust temperature in the simulator's units (egt_units)
    uint32_t fuel_flow;  // pounds per hour
};

// clang-format off
inline constexpr EngineVars ENGINE_VARS[4] = {
    {.running = 0x83, .throttle = 0x80, .n2 = 0x271, .n1 = 0x270, .egt = 0x90, .fuel_flow = 0x27E},
    {.running = 0xA6, .throttle = 0xA3, .n2 = 0x284, .n1 = 0x283, .egt = 0xB3, .fuel_flow = 0x291},
    {.running = 0xC9, .throttle = 0xC6, .n2 = 0x297, .n1 = 0x296, .egt = 0xD6, .fuel_flow = 0x2A4},
    {.running = 0xEC, .throttle = 0xE9, .n2 = 0x2AA, .n1 = 0x2A9, .egt = 0xF9, .fuel_flow = 0x2B7},
};

// Key events, engine 1 first.
inline constexpr uint32_t MOTORING_EVENT[4] = {0x102FC, 0x102FD, 0x102FE, 0x102FF};
inline constexpr uint32_t LIGHTOFF_EVENT[4] = {0x101BF, 0x101C4, 0x101C9, 0x101CE};
inline constexpr uint32_t SHUTDOWN_EVENT[4] = {0x101C3, 0x101C8, 0x101CD, 0x101D2};
inline constexpr uint32_t THROTTLE_EVENT[4] = {0x1011C, 0x1011D, 0x1011E, 0x1011F};
// clang-format on

inline constexpr uint32_t FLAPS_UP         = 0x1003B;
inline constexpr uint32_t FLAPS_SET        = 0x100A2;
inline constexpr uint32_t FLAPS_DOWN       = 0x10043;
inline constexpr uint32_t SPOILERS_ARM_OFF = 0x10213;
inline constexpr uint32_t SPOILERS_OFF     = 0x10211;
inline constexpr uint32_t SPOILERS_ARM     = 0x10212;
inline constexpr uint32_t SPOILERS_SET     = 0x100FA;

inline constexpr uint32_t VAR_SPOILERS_ARMED = 0x144;  // 1.0 armed
inline constexpr uint32_t VAR_SPEED_BRAKE    = 0x145;  // handle: 0 retracted .. 16383 extended
inline constexpr uint32_t VAR_FLAP_HANDLE    = 0x148;  // 0 up .. 16383 down
inline constexpr uint32_t VAR_FLAP_POSITION  = 0x149;  // the flaps themselves, same scale
inline constexpr double   FULL_TRAVEL        = 16383.0;

// The exhaust temperature in the simulator's units for a temperature in
// degrees C, as the EGT gauges convert it back.
inline constexpr double EGT_UNITS_PER_C = 19.05;
constexpr double egt_units(double celsius) { return celsius * EGT_UNITS_PER_C + 95.0; }

// Rates, per second of simulator time (18 ticks).
inline constexpr double MOTORING_RATE        = 1.5;   // % N2 while the starter motors the engine
inline constexpr double MOTORING_LIMIT       = 25.0;  // % N2 the starter alone reaches
inline constexpr int    LIGHTOFF_DELAY_TICKS = 54;    // 3 s from the first light-off command to running
inline constexpr double IDLE_N2              = 66.0;  // %
inline constexpr double IDLE_N1              = 30.0;  // %
inline constexpr double IDLE_EGT_C           = 420.0;
inline constexpr double IDLE_FUEL_FLOW       = 1200.0;  // pph
inline constexpr double COLD_EGT_C           = 15.0;    // a stopped engine cools down to the outside air
inline constexpr double N2_SPOOL_RATE        = 4.0;     // % a second toward idle
inline constexpr double N1_SPOOL_RATE        = 2.0;     // % a second, up or down
inline constexpr double EGT_RATE_C           = 40.0;    // degrees a second, heating or cooling
inline constexpr double FUEL_FLOW_RATE       = 300.0;   // pph a second toward idle
inline constexpr double N2_RUNDOWN_RATE      = 3.0;     // % a second once stopped
inline constexpr double FLAP_RATE            = 800.0;   // flap units a second: about 20 s end to end

// What the engines do with their key events; each row names its engine.
void motor(Sim& sim, const KeyEventRow& row, int32_t value);
void starter_off(Sim& sim, const KeyEventRow& row, int32_t value);
void light_off(Sim& sim, const KeyEventRow& row, int32_t value);
void shut_down(Sim& sim, const KeyEventRow& row, int32_t value);
void set_throttle(Sim& sim, const KeyEventRow& row, int32_t value);
// Retracts the speed brake and disarms the spoilers.
void retract_speed_brake(Sim& sim, const KeyEventRow& row, int32_t value);

}  // namespace vorlan::engines
