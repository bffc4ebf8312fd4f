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
    uint32_t running;       // exactly 1.0 while the engine burns fuel, else 0.0
    uint32_t throttle;      // lever: 0 idle .. 16383 full forward, negative in reverse
    uint32_t fuel_lever;    // above 12000 open
    uint32_t n2;            // percent
    uint32_t n1;            // percent
    uint32_t egt;           // exhaust temperature in the simulator's units (egt_units)
    uint32_t fuel_flow;     // pounds per hour
    uint32_t oil_pressure;  // pounds per square foot (oil_units)
};

// clang-format off
inline constexpr EngineVars ENGINE_VARS[4] = {
    {.running = 0x83, .throttle = 0x80, .fuel_lever = 0x82, .n2 = 0x271, .n1 = 0x270, .egt = 0x90, .fuel_flow = 0x27E, .oil_pressure = 0x94},
    {.running = 0xA6, .throttle = 0xA3, .fuel_lever = 0xA5, .n2 = 0x284, .n1 = 0x283, .egt = 0xB3, .fuel_flow = 0x291, .oil_pressure = 0xB7},
    {.running = 0xC9, .throttle = 0xC6, .fuel_lever = 0xC8, .n2 = 0x297, .n1 = 0x296, .egt = 0xD6, .fuel_flow = 0x2A4, .oil_pressure = 0xDA},
    {.running = 0xEC, .throttle = 0xE9, .fuel_lever = 0xEB, .n2 = 0x2AA, .n1 = 0x2A9, .egt = 0xF9, .fuel_flow = 0x2B7, .oil_pressure = 0xFD},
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
// The oil pressure in the simulator's units for one in psi: the stand-in
// takes them as pounds per square foot, so the low-oil-pressure lamps' 3500
// is 24.3 psi.
inline constexpr double OIL_UNITS_PER_PSI = 144.0;

// What a running engine gives at idle and at take-off power, and how the
// figures between follow the power (the throttle's share of its forward
// travel): N1 in proportion, N2 as its square root (most of its rise comes
// early), exhaust temperature as the power to the 1.5, fuel flow as its
// square. The oil pressure follows N2: as its square up to idle, in
// proportion above.
struct Figures {
    double n1;         // %
    double n2;         // %
    double egt_c;      // degrees C
    double fuel_flow;  // pph
    double oil_psi;
};
inline constexpr Figures IDLE    = {.n1 = 30.0,  .n2 = 66.0, .egt_c = 420.0, .fuel_flow = 1200.0, .oil_psi = 40.0};
inline constexpr Figures TAKEOFF = {.n1 = 100.0, .n2 = 98.0, .egt_c = 720.0, .fuel_flow = 9000.0, .oil_psi = 55.0};
// The reverse range: the lever from 0 back to REVERSE_TRAVEL, full reverse
// giving REVERSE_POWER of the power forward travel gives.
inline constexpr double REVERSE_TRAVEL = -4096.0;
inline constexpr double REVERSE_POWER  = 0.7;

// The power a throttle lever asks for, 0 (idle) to 1 (take-off).
double power_for(double throttle);
// A running engine's figures, settled at that power.
Figures settled_at(double power);
// The oil pressure, psi, an engine's N2 gives.
double oil_psi_at(double n2);

// Kept for the start: what the starter and the light-off do, and how fast a
// starting engine gains speed and heat on its way up to idle.
inline constexpr double MOTORING_RATE        = 1.5;   // % N2 a second while the starter motors the engine
inline constexpr double MOTORING_LIMIT       = 25.0;  // % N2 the starter alone reaches
inline constexpr int    LIGHTOFF_DELAY_TICKS = 54;    // 3 s from the first light-off command to running
inline constexpr double IDLE_N2              = IDLE.n2;
inline constexpr double IDLE_N1              = IDLE.n1;
inline constexpr double IDLE_EGT_C           = IDLE.egt_c;
inline constexpr double IDLE_FUEL_FLOW       = IDLE.fuel_flow;
inline constexpr double N2_SPOOL_RATE        = 4.0;     // % a second below idle
inline constexpr double N1_SPOOL_RATE        = 2.0;     // % a second below idle, and running down
inline constexpr double EGT_RATE_C           = 40.0;    // degrees a second below idle, and cooling
inline constexpr double FUEL_FLOW_RATE       = 300.0;   // pph a second below idle
inline constexpr double N2_RUNDOWN_RATE      = 3.0;     // % a second once stopped
// From idle up, and back, each figure follows the throttle first-order: it
// covers 63 % of the way in its time constant, 95 % in three.
inline constexpr double N1_SECONDS           = 2.0;
inline constexpr double N2_SECONDS           = 1.5;
inline constexpr double EGT_SECONDS          = 2.5;
inline constexpr double FUEL_FLOW_SECONDS    = 0.8;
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
