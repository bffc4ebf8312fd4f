// The hydraulic pressure gauges: pressures from the engines' N2 as the
// engine model holds it (here settled by the N2 gauges from the simulator's
// N2 of stopped engines), the brake pressure always 3000 psi.
#include <cmath>

#include "airframe_panel.h"

namespace vorlan::airframe {
namespace {

const char* const kGauges[4] = {"AIRBRAKE_PRESS", "HYDBRAKE_PRESS", "HYDSYS_PRESS", "HYDSPLR_PRESS"};

// The N2 gauges first, so the pressures draw the N2 this frame settled. The
// simulator stand-in stays still: its engines would run down.
struct Hydraulics : Cockpit {
    explicit Hydraulics(bool powered) {
        panel.sim().set_reactive(false);
        power(powered);
        place({"CLOCK", "N2E1", "N2E2", "N2E3", "N2E4"});
        place({"AIRBRAKE_PRESS", "HYDBRAKE_PRESS", "HYDSYS_PRESS", "HYDSPLR_PRESS"});
        panel.start();
    }
    void set_n2(std::array<double, 4> n2) {
        for (int e = 0; e < 4; ++e) panel.sim().set(kN2[e], n2[e]);
        panel.frame();
    }
    std::array<double, 4> psi() const {
        std::array<double, 4> shown{};
        for (int g = 0; g < 4; ++g) shown[g] = panel.value(kGauges[g], 3);
        return shown;
    }
    double degrees(int gauge) const { return panel.element(kGauges[gauge], 3).degrees; }
};

TEST(HydraulicPressures, FollowTheEnginesN2) {
    struct Case {
        const char*           name;
        std::array<double, 4> n2;
        std::array<double, 4> psi;  // air brake, brake, system, spoiler
    };
    const Case cases[] = {
        {"engines stopped",                 {0, 0, 0, 0},             {0,    3000, 0,    0}},
        {"all at 10.0: no threshold passed", {10, 10, 10, 10},         {0,    3000, 0,    0}},
        {"engine 1 alone at 10.5",          {10.5, 0, 0, 0},          {0,    3000, 2850, 0}},
        {"all at 20.0",                     {20, 20, 20, 20},         {0,    3000, 2890, 0}},
        {"engine 4 alone at 25",            {0, 0, 0, 25},            {2800, 3000, 2850, 2900}},
        {"engine 1 alone at 20.5",          {20.5, 0, 0, 0},          {2800, 3000, 2850, 2900}},
        {"engines 2 and 3, whole psi",      {0, 15.7, 12.9, 0},       {0,    3000, 2878, 0}},
        {"all at 60.5",                     {60.5, 60.5, 60.5, 60.5}, {2800, 3000, 2971, 2900}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hydraulics cockpit(true);
        cockpit.set_n2(c.n2);
        EXPECT_EQ(cockpit.psi(), c.psi);
    }
}

// Power does not enter, and the brake pressure holds with the engines off.
TEST(HydraulicPressures, NeedNoPower) {
    Hydraulics off(false);
    off.set_n2({0, 0, 0, 0});
    EXPECT_EQ(off.psi(), (std::array<double, 4>{0, 3000, 0, 0}));
    Hydraulics running(false);
    running.set_n2({0, 30, 30, 0});
    EXPECT_EQ(running.psi(), (std::array<double, 4>{2800, 3000, 2910, 2900}));
}

// The needles rise slowly: each turns clockwise, up its dial, at most its
// limit a tick toward the pressure, the air brake's 1 degree, the system's 6,
// the spoiler's 2.
TEST(HydraulicPressures, TheNeedlesTurnNoFasterThanTheirLimits) {
    struct Case {
        int    gauge;
        double degrees_per_tick;
    };
    const Case cases[] = {{0, 1}, {2, 6}, {3, 2}};
    Hydraulics cockpit(true);
    cockpit.set_n2({0, 0, 0, 0});
    std::array<double, 4> before{};
    for (const Case& c : cases) before[c.gauge] = cockpit.degrees(c.gauge);
    cockpit.set_n2({60, 60, 60, 60});
    for (int frame = 1; frame <= 3; ++frame) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << kGauges[c.gauge] << ", frame " << frame);
            EXPECT_NEAR(cockpit.degrees(c.gauge) - before[c.gauge], c.degrees_per_tick * frame, 1e-9);
        }
        cockpit.panel.frame();
    }
}

}  // namespace
}  // namespace vorlan::airframe
