// The simulator's lights: the panel light is set on and off; the beacon,
// navigation, wing, taxi and second landing-light commands toggle their
// light; the landing light has commands for on and off.
#include "host/sim/sim.h"

namespace vorlan {
namespace {

constexpr uint32_t VAR_PANEL_LIGHT          = 0xA;
constexpr uint32_t VAR_LANDING_LIGHT        = 0xE;
constexpr uint32_t VAR_BEACON_LIGHT         = 0x170;
constexpr uint32_t VAR_TAXI_LIGHT           = 0x171;
constexpr uint32_t VAR_NAV_LIGHTS           = 0x26B;
constexpr uint32_t VAR_WING_LIGHTS          = 0x26D;
constexpr uint32_t VAR_LANDING_LIGHT_SECOND = 0x365;

template <uint32_t Var, double Value>
void set_to(Sim& sim, int32_t) {
    sim.set(Var, Value);
}

template <uint32_t Var>
void toggle(Sim& sim, int32_t) {
    sim.toggle(Var);
}

// clang-format off
constexpr Reaction kReactions[] = {
    {0x10208, set_to<VAR_PANEL_LIGHT, 1.0>},
    {0x10209, set_to<VAR_PANEL_LIGHT, 0.0>},
    {0x102BF, toggle<VAR_BEACON_LIGHT>},
    {0x1034B, toggle<VAR_NAV_LIGHTS>},
    {0x1034A, toggle<VAR_WING_LIGHTS>},
    {0x102C0, toggle<VAR_TAXI_LIGHT>},
    {0x1020B, set_to<VAR_LANDING_LIGHT, 1.0>},
    {0x1020C, set_to<VAR_LANDING_LIGHT, 0.0>},
    {0x10357, toggle<VAR_LANDING_LIGHT_SECOND>},
};
// clang-format on

}  // namespace

std::span<const Reaction> lighting_reactions() { return kReactions; }

}  // namespace vorlan
