// The simulator's autopilot, coarsely:
// - the master and the heading bug are what the events say;
// - a vertical-speed command sets the rate to fly; its hold (with 1) makes
//   the autopilot fly it, the altitude hold makes it fly toward the altitude
//   set, at no more than that rate and slowing as it nears it (with no rate
//   set it levels off where it is). The last of the two engaged flies; with
//   0 (or its off event) it lets go and the vertical speed stays as it is;
// - while the master is on, the vertical speed moves toward what the mode
//   asks at VS_CHANGE_RATE; the air data fly it (host/sim/air_data.cpp).
// With the master off the stand-in leaves the vertical speed to whoever
// sets it. The rate, the altitude to level at and the engaged mode
// are kept in variables of the stand-in's own (from STAND_IN_VARS + 0x100 on)
// that no module reads. Its key events are in host/sim/key_events.cpp.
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

constexpr uint32_t VERTICAL_MODE = STAND_IN_VARS + 0x102;  // a MODE_ below

// The vertical mode flying, as the stand-in keeps it.
constexpr double MODE_NONE           = 0.0;
constexpr double MODE_VERTICAL_SPEED = 1.0;
constexpr double MODE_ALTITUDE       = 2.0;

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
}

constexpr Model models[] = {step_autopilot};

}  // namespace

void autopilot::hold_vertical_speed(Sim& sim, const KeyEventRow&, int32_t value) {
    if (value != 0)
        sim.set(VERTICAL_MODE, MODE_VERTICAL_SPEED);
    else if (sim.get(VERTICAL_MODE) == MODE_VERTICAL_SPEED)
        sim.set(VERTICAL_MODE, MODE_NONE);
}

void autopilot::hold_altitude(Sim& sim, const KeyEventRow&, int32_t) { sim.set(VERTICAL_MODE, MODE_ALTITUDE); }

void autopilot::release_altitude(Sim& sim, const KeyEventRow&, int32_t) {
    if (sim.get(VERTICAL_MODE) == MODE_ALTITUDE) sim.set(VERTICAL_MODE, MODE_NONE);
}

std::span<const Model> autopilot_models() { return models; }

}  // namespace vorlan
