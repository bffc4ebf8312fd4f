// The simulator's autopilot, coarsely:
// - the master and the heading bug are what the events say;
// - a vertical-speed command sets the rate to fly; its hold (with 1) makes
//   the autopilot fly it, the altitude hold makes it fly toward the altitude
//   set, at no more than that rate and slowing as it nears it (with no rate
//   set it levels off where it is). The last of the two engaged flies; with
//   0 (or its off event) it lets go and the vertical speed stays as it is;
// - while the master is on, the vertical speed moves toward what the mode
//   asks at VS_CHANGE_RATE, and the altitude follows the vertical speed.
// With the master off the stand-in leaves altitude and vertical speed to
// whoever sets them. The rate, the altitude to level at and the engaged mode
// are kept in variables of the stand-in's own (from STAND_IN_VARS + 0x100 on)
// that no module reads.
#include "host/sim/autopilot.h"

#include <algorithm>
#include <cmath>

#include "host/sim/sim.h"

namespace vorlan {
namespace {

using namespace autopilot;

constexpr uint32_t VAR_VERTICAL_SPEED = 0x41;  // metres per second x 256
constexpr uint32_t VAR_ALTITUDE       = 0x4A;  // feet
constexpr uint32_t VAR_MASTER         = 0x67;  // 1.0 on
constexpr uint32_t VAR_HEADING_BUG    = 0x6B;  // degrees

constexpr uint32_t VS_SETTING      = STAND_IN_VARS + 0x100;  // ft/min
constexpr uint32_t ALTITUDE_TARGET = STAND_IN_VARS + 0x101;  // feet
constexpr uint32_t VERTICAL_MODE   = STAND_IN_VARS + 0x102;  // a MODE_ below

// The vertical mode flying, as the stand-in keeps it.
constexpr double MODE_NONE           = 0.0;
constexpr double MODE_VERTICAL_SPEED = 1.0;
constexpr double MODE_ALTITUDE       = 2.0;

constexpr uint32_t KEY_VS_SET            = 0x101F4;
constexpr uint32_t KEY_VS_HOLD           = 0x10243;
constexpr uint32_t KEY_ALTITUDE_SET      = 0x1024C;
constexpr uint32_t KEY_ALTITUDE_HOLD_ON  = 0x10237;
constexpr uint32_t KEY_ALTITUDE_HOLD_OFF = 0x10238;
constexpr uint32_t KEY_MASTER_ON         = 0x10100;
constexpr uint32_t KEY_MASTER_OFF        = 0x100FF;
constexpr uint32_t KEY_HEADING_BUG_SET   = 0x101FA;

template <uint32_t Var, double Value>
void set_to(Sim& sim, int32_t) {
    sim.set(Var, Value);
}

template <uint32_t Var>
void set_from_value(Sim& sim, int32_t value) {
    sim.set(Var, value);
}

void hold_vertical_speed(Sim& sim, int32_t value) {
    if (value != 0)
        sim.set(VERTICAL_MODE, MODE_VERTICAL_SPEED);
    else if (sim.get(VERTICAL_MODE) == MODE_VERTICAL_SPEED)
        sim.set(VERTICAL_MODE, MODE_NONE);
}

void hold_altitude(Sim& sim, int32_t) { sim.set(VERTICAL_MODE, MODE_ALTITUDE); }

void release_altitude(Sim& sim, int32_t) {
    if (sim.get(VERTICAL_MODE) == MODE_ALTITUDE) sim.set(VERTICAL_MODE, MODE_NONE);
}

// clang-format off
constexpr Reaction reactions[] = {
    {KEY_MASTER_ON,         set_to<VAR_MASTER, 1.0>},
    {KEY_MASTER_OFF,        set_to<VAR_MASTER, 0.0>},
    {KEY_HEADING_BUG_SET,   set_from_value<VAR_HEADING_BUG>},
    {KEY_VS_SET,            set_from_value<VS_SETTING>},
    {KEY_ALTITUDE_SET,      set_from_value<ALTITUDE_TARGET>},
    {KEY_VS_HOLD,           hold_vertical_speed},
    {KEY_ALTITUDE_HOLD_ON,  hold_altitude},
    {KEY_ALTITUDE_HOLD_OFF, release_altitude},
};
// clang-format on

// The vertical speed the engaged mode asks for, ft/min.
double wanted_fpm(const Sim& sim, double fpm) {
    const double setting = sim.get(VS_SETTING);
    const double mode    = sim.get(VERTICAL_MODE);
    if (mode == MODE_VERTICAL_SPEED) return setting;
    if (mode == MODE_ALTITUDE) {
        const double rate = std::abs(setting);
        return std::clamp((sim.get(ALTITUDE_TARGET) - sim.get(VAR_ALTITUDE)) * CAPTURE_FPM_PER_FT, -rate, rate);
    }
    return fpm;
}

void step_autopilot(Sim& sim) {
    if (sim.get(VAR_MASTER) != 1.0) return;
    const double fpm    = sim.get(VAR_VERTICAL_SPEED) / UNITS_PER_FPM;
    const double wanted = wanted_fpm(sim, fpm);
    const double change = VS_CHANGE_RATE / TICKS_PER_SECOND;
    const double next   = fpm < wanted ? std::min(wanted, fpm + change) : std::max(wanted, fpm - change);
    sim.set(VAR_VERTICAL_SPEED, next * UNITS_PER_FPM);
    sim.set(VAR_ALTITUDE, sim.get(VAR_ALTITUDE) + next / 60.0 / TICKS_PER_SECOND);
}

constexpr Model models[] = {step_autopilot};

}  // namespace

std::span<const Reaction> autopilot_reactions() { return reactions; }
std::span<const Model>    autopilot_models() { return models; }

}  // namespace vorlan
