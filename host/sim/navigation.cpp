// The simulator's navigation settings as the instrument knobs set them: the
// barometric setting steps a millibar at a time, its inches of mercury
// following; the NAV 1 and NAV 2 courses and the heading bug step a degree
// at a time, round the compass (359 up is 0, 0 down is 359).
#include <cmath>

#include "host/sim/sim.h"

namespace vorlan {
namespace {

constexpr uint32_t VAR_BARO_MB     = 0x4B;
constexpr uint32_t VAR_BARO_IN_HG  = 0x4C;
constexpr uint32_t VAR_NAV1_COURSE = 0x2D;
constexpr uint32_t VAR_NAV2_COURSE = 0x36;
constexpr uint32_t VAR_HEADING_BUG = 0x6B;

constexpr double MB_PER_IN_HG = 33.8639;

template <int Millibars>
void step_barometric_setting(Sim& sim, int32_t) {
    const double mb = sim.get(VAR_BARO_MB) + Millibars;
    sim.set(VAR_BARO_MB, mb);
    sim.set(VAR_BARO_IN_HG, mb / MB_PER_IN_HG);
}

template <uint32_t Var, int Degrees>
void step_round_the_compass(Sim& sim, int32_t) {
    double degrees = std::fmod(sim.get(Var) + Degrees, 360.0);
    if (degrees < 0.0) degrees += 360.0;
    sim.set(Var, degrees);
}

// clang-format off
constexpr Reaction kReactions[] = {
    {0x1015B, step_barometric_setting<+1>},
    {0x1015C, step_barometric_setting<-1>},
    {0x1007E, step_round_the_compass<VAR_NAV1_COURSE, -1>},
    {0x1007F, step_round_the_compass<VAR_NAV1_COURSE, +1>},
    {0x10080, step_round_the_compass<VAR_NAV2_COURSE, -1>},
    {0x10081, step_round_the_compass<VAR_NAV2_COURSE, +1>},
    {0x10158, step_round_the_compass<VAR_HEADING_BUG, -1>},
    {0x10157, step_round_the_compass<VAR_HEADING_BUG, +1>},
};
// clang-format on

}  // namespace

std::span<const Reaction> navigation_reactions() { return kReactions; }

}  // namespace vorlan
