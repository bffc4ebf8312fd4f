// The engine gauges' names: the start panel's and the throttle quadrant's
// key events and the engine instruments' variables, per engine, engine 1
// first. Each engine's running flag, throttle, N1 and N2 are in simulator.h.
#pragma once

#include <cstdint>

namespace vorlan::engines {

inline constexpr uint32_t kStarterOff[4]  = {0x10187, 0x1018D, 0x10193, 0x10199};
inline constexpr uint32_t kMotoring[4]    = {0x102FC, 0x102FD, 0x102FE, 0x102FF};
inline constexpr uint32_t kLightOff[4]    = {0x101BF, 0x101C4, 0x101C9, 0x101CE};
inline constexpr uint32_t kShutdown[4]    = {0x101C3, 0x101C8, 0x101CD, 0x101D2};
inline constexpr uint32_t kThrottleSet[4] = {0x1011C, 0x1011D, 0x1011E, 0x1011F};

// The fuel lever as the simulator holds it: above 12000 is open.
inline constexpr uint32_t kFuelLeverPosition[4] = {0x82, 0xA5, 0xC8, 0xEB};

// The engine instruments' variables: exhaust temperature in the
// simulator's units ((v - 95) / 19.05 is degrees C), fuel flow in pounds
// per hour, oil pressure in the simulator's units (below 3500 is low).
inline constexpr uint32_t kExhaustTemperature[4] = {0x90, 0xB3, 0xD6, 0xF9};
inline constexpr uint32_t kFuelFlow[4]           = {0x27E, 0x291, 0x2A4, 0x2B7};
inline constexpr uint32_t kOilPressure[4]        = {0x94, 0xB7, 0xDA, 0xFD};

// The simulation rate, a multiplier (1 is real time).
inline constexpr uint32_t kSimulationRate = 0x150;

// Fuel on board: three quantities in gallons, and the fuel's weight in
// pounds per gallon.
inline constexpr uint32_t kFuelQuantity[3] = {0x12F, 0x130, 0x131};
inline constexpr uint32_t kFuelWeight      = 0x132;

// The exhaust temperature in the simulator's units for degrees C.
constexpr double egt_units_of(double celsius) { return celsius * 19.05 + 95.0; }

// The low-oil-pressure lights' images, NO. 1 OIL PRESS first.
inline constexpr int64_t kOilPressureLight[4] = {8720, 8736, 8752, 8768};

// The FUEL USED RESET button's images: out and pressed in.
inline constexpr int64_t kResetOut     = 12562;
inline constexpr int64_t kResetPressed = 12560;

// The START button's images.
inline constexpr int64_t kDark    = 10000;
inline constexpr int64_t kPressed = 10001;
inline constexpr int64_t kLit     = 10002;

// Engine 3's N2 in the simulator bleeds one psi of start air per 2.4 %.
inline constexpr double kN2For28Psi = 69.5;
inline constexpr double kN2For29Psi = 70.0;

// The starter turns the engine 1 % N2 a second, 18 ticks.
inline constexpr int kFramesPerPercent = 18;

}  // namespace vorlan::engines
