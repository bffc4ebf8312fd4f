// LOWOILPRESS4: a light per engine, lit with power while its oil pressure
// is low.
#include "cockpit.h"

namespace vorlan::engines {
namespace {

// Index e of both arrays belongs to engine e + 1.
struct LampCase {
    const char* name;
    bool        power;
    double      pressure[4];
    bool        lit[4];
};

// The limit itself counts as enough: 3499.9 lights the lamp and 3500 leaves it dark. A negative
// pressure is low like any other.
TEST(LowOilPressure, EachEnginesLightIsLitWithPowerWhileItsPressureIsBelow3500) {
    const LampCase cases[] = {
        {"engines stopped, power on", true,  {0, 0, 0, 0},                {true, true, true, true}},
        {"one engine low",            true,  {5000, 3499.9, 6000, 3500},  {false, true, false, false}},
        {"each its own engine",       true,  {100, 9000, 9000, 9000},     {true, false, false, false}},
        {"engine 4 low",              true,  {9000, 9000, 9000, -20},     {false, false, false, true}},
        {"dark without power",        false, {0, 0, 0, 0},                {false, false, false, false}},
    };
    for (const LampCase& c : cases) {
        SCOPED_TRACE(c.name);
        Cockpit cockpit({"CLOCK", "LOWOILPRESS4"});
        Panel& panel = cockpit.panel;
        panel.sim().set_reactive(false);
        cockpit.power(c.power);
        for (int e = 0; e < 4; ++e) panel.sim().set(kOilPressure[e], c.pressure[e]);
        panel.start();
        panel.frame(2);  // the first frame's lamps see the power as it was before CLOCK's update
        // Element 1 is the background, so engine 1's light is element 2. An image of -1 means that
        // nothing is drawn.
        for (int e = 0; e < 4; ++e)
            EXPECT_EQ(panel.element("LOWOILPRESS4", e + 2).image, c.lit[e] ? kOilPressureLight[e] : -1) << e + 1;
    }
}

TEST(LowOilPressure, TheLightsGoOutWhenThePowerDoes) {
    Cockpit cockpit({"CLOCK", "LOWOILPRESS4"});
    // No pressure is set in this test, and an unset one counts as low.
    cockpit.panel.sim().set_reactive(false);
    cockpit.power(true);
    cockpit.panel.start();
    cockpit.panel.frame(2);
    // Seeing a light on first gives the darkness below its meaning: only the power changes in
    // between. With the panel already running, a single frame is enough to put them out.
    EXPECT_EQ(cockpit.panel.element("LOWOILPRESS4", 3).image, kOilPressureLight[1]);
    cockpit.power(false);
    cockpit.panel.frame();
    for (int n = 2; n <= 5; ++n) EXPECT_EQ(cockpit.panel.element("LOWOILPRESS4", n).image, -1) << n;
    EXPECT_FALSE(cockpit.panel.click("LOWOILPRESS4", {10, 10}));
}

}  // namespace
}  // namespace vorlan::engines
