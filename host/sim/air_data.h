// The simulator stand-in's air data: the standard atmosphere that relates
// the airspeed, the Mach number, the altitude, the barometric setting and
// the temperatures, and the variables it keeps together
// (host/sim/air_data.cpp).
#pragma once

#include <cstdint>

namespace vorlan {
class Sim;
}

namespace vorlan::air_data {

inline constexpr uint32_t VAR_ON_GROUND       = 0x3C;   // exactly 1.0 on the ground
inline constexpr uint32_t VAR_AIRSPEED        = 0x3D;   // indicated, knots
inline constexpr uint32_t VAR_MACH            = 0x40;   // Mach x MACH_UNITS
inline constexpr uint32_t VAR_VERTICAL_SPEED  = 0x41;   // metres per second x 256
inline constexpr uint32_t VAR_ALTITUDE        = 0x4A;   // feet, as the altimeter shows it with its setting
inline constexpr uint32_t VAR_BARO_MB         = 0x4B;   // the altimeter's setting, millibars
inline constexpr uint32_t VAR_BARO_IN_HG      = 0x4C;   // the same, inches of mercury
inline constexpr uint32_t VAR_OUTSIDE_AIR     = 0x155;  // degrees C
inline constexpr uint32_t VAR_TOTAL_AIR       = 0x15E;  // units of 256 degrees C
inline constexpr uint32_t VAR_RADIO_HEIGHT    = 0x266;  // the radio altimeter's metres: x FEET_PER_RADIO_METRE

inline constexpr double MACH_UNITS           = 20469.6875;
inline constexpr double UNITS_PER_FPM        = 1.30048;
inline constexpr double FEET_PER_RADIO_METRE = 3.28;
inline constexpr double MB_PER_IN_HG         = 33.8639;
inline constexpr double STANDARD_MB          = 1013.25;

// The standard atmosphere, altitudes in feet (pressure altitude), below and
// above the tropopause at 36,089 ft.
double standard_temperature_c(double pressure_altitude);
// Static pressure over the sea-level standard.
double pressure_ratio(double pressure_altitude);
double pressure_altitude(double pressure_ratio);
// What an altimeter set to baro_mb shows at a pressure altitude, and back.
double indicated_altitude(double pressure_altitude, double baro_mb);
double pressure_altitude_at(double indicated_altitude, double baro_mb);
// The Mach number for an indicated (calibrated) airspeed at a pressure
// altitude, and back; subsonic.
double mach_for(double knots, double pressure_altitude);
double airspeed_for(double mach, double pressure_altitude);
// The temperature a probe at that Mach number reads (full recovery).
double total_temperature_c(double outside_c, double mach);

// The outside air's temperature as the other models see it, degrees C:
// before the air data first run, the one given, or the standard day's.
double outside_air_c(const Sim& sim);

}  // namespace vorlan::air_data
