// The three-position light levers: each step up or down is heard and tells
// the simulator with the step's own key events; a step past an end stop is
// silent. The position comes from the simulator once, at SVC_INIT.
#include "support.h"
#include "vocabulary/lighting.h"

namespace vorlan {
namespace {

constexpr MousePoint kUp   = {15, 9};
constexpr MousePoint kDown = {15, 28};

enum Dir { UP, DOWN };

struct Step {
    Dir                 dir;
    double              shows;   // the lever's position (its image index)
    Keys                keys;    // what the simulator receives; a step that sends nothing is silent
    std::vector<double> lights;  // the simulator's light variables afterwards
};

struct Sequence {
    const char*                               name;
    const char*                               gauge;
    std::vector<std::pair<uint32_t, double>> sim;        // before SVC_INIT
    std::vector<uint32_t>                     light_vars;
    double                                    starts;
    Keys                                      init_keys;
    std::vector<Step>                         steps;
};

using namespace lighting;

// The events by the switch they come from.
constexpr uint32_t kWing          = kToggleWingLights;
constexpr uint32_t kTaxi          = kToggleTaxiLights;
constexpr uint32_t kLandingOn     = kLandingLightOn;
constexpr uint32_t kLandingOff    = kLandingLightOff;
constexpr uint32_t kLandingToggle = kToggleLandingLight;

const Sequence kSequences[] = {
    {"wing lights from off", "WING_FLOOD_LIGHTS", {{kWingLights, 0.0}}, {kWingLights}, 1, {},
     {{DOWN, 2, {{kWing, 0}}, {1}},
      {DOWN, 2, {},           {1}},
      {UP,   1, {{kWing, 0}}, {0}},
      {UP,   0, {{kWing, 0}}, {1}},
      {UP,   0, {},           {1}},
      {DOWN, 1, {{kWing, 0}}, {0}}}},
    {"wing lights from on", "WING_FLOOD_LIGHTS", {{kWingLights, 1.0}}, {kWingLights}, 2, {},
     {{UP,   1, {{kWing, 0}}, {0}},
      {DOWN, 2, {{kWing, 0}}, {1}}}},
    {"taxi lights from off", "TAXI_LIGHTS", {{kTaxiLights, 0.0}}, {kTaxiLights}, 1, {},
     {{DOWN, 2, {{kTaxi, 0}}, {1}},
      {DOWN, 2, {},           {1}},
      {UP,   1, {{kTaxi, 0}}, {0}},
      {UP,   0, {{kTaxi, 0}}, {1}},
      {UP,   0, {},           {1}},
      {DOWN, 1, {{kTaxi, 0}}, {0}}}},
    // The light on shows at the upper end; a click down turns it off.
    {"taxi lights from on", "TAXI_LIGHTS", {{kTaxiLights, 1.0}}, {kTaxiLights}, 0, {},
     {{DOWN, 1, {{kTaxi, 0}}, {0}},
      {UP,   0, {{kTaxi, 0}}, {1}}}},
    // Down sends on and the toggle; back up only off; up from the centre
    // only the toggle, and down from there only off.
    {"landing light from off", "LANDING_LIGHT1", {{kLandingLight, 0.0}, {kLandingLightSecond, 0.0}}, {kLandingLight, kLandingLightSecond}, 1, {},
     {{DOWN, 2, {{kLandingOn, 0}, {kLandingToggle, 0}}, {1, 1}},
      {DOWN, 2, {},                                     {1, 1}},
      {UP,   1, {{kLandingOff, 0}},                     {0, 1}},
      {UP,   0, {{kLandingToggle, 0}},                  {0, 0}},
      {UP,   0, {},                                     {0, 0}},
      {DOWN, 1, {{kLandingOff, 0}},                     {0, 0}},
      {DOWN, 2, {{kLandingOn, 0}, {kLandingToggle, 0}}, {1, 1}}}},
    // Found on with the second light off: the lever shows down and the
    // toggle brings the second light on.
    {"landing light from on", "LANDING_LIGHT1", {{kLandingLight, 1.0}, {kLandingLightSecond, 0.0}}, {kLandingLight, kLandingLightSecond}, 2,
     {{kLandingToggle, 0}},
     {{UP,   1, {{kLandingOff, 0}}, {0, 1}}}},
    {"landing light on with the second light on", "LANDING_LIGHT1", {{kLandingLight, 1.0}, {kLandingLightSecond, 1.0}},
     {kLandingLight, kLandingLightSecond}, 2, {},
     {{UP,   1, {{kLandingOff, 0}}, {0, 1}}}},
};

TEST(ThreePositionLightSwitch, StepsBetweenTheStopsAreHeardAndToldToTheSimulator) {
    for (const Sequence& s : kSequences) {
        SCOPED_TRACE(s.name);
        Panel panel;
        for (auto [var, value] : s.sim) panel.sim().set(var, value);
        panel.place(s.gauge);
        panel.start();
        EXPECT_EQ(panel.sim().take_keys(), s.init_keys);
        EXPECT_EQ(switch_shown(panel, s.gauge), s.starts);
        panel.take_sounds();
        for (size_t i = 0; i < s.steps.size(); ++i) {
            const Step& step = s.steps[i];
            SCOPED_TRACE("step " + std::to_string(i + 1));
            ASSERT_TRUE(panel.click(s.gauge, step.dir == UP ? kUp : kDown));
            EXPECT_EQ(switch_shown(panel, s.gauge), step.shows);
            EXPECT_EQ(panel.sim().take_keys(), step.keys);
            const std::vector<Play> heard = step.keys.empty() ? std::vector<Play>{} : std::vector<Play>{{kClick, 0}};
            EXPECT_EQ(panel.take_sounds(), heard);
            for (size_t v = 0; v < s.light_vars.size(); ++v)
                EXPECT_EQ(panel.sim().get(s.light_vars[v]), step.lights[v]) << "variable 0x" << std::hex << s.light_vars[v];
        }
    }
}

// A lever moved before SVC_INIT shows whether SVC_INIT changes it: values
// the gauge does not take leave the lever where the click put it.
TEST(ThreePositionLightSwitch, InitTakesOnlyTheValuesItKnows) {
    struct Case {
        const char*                               gauge;
        Dir                                       moved_before_init;
        std::vector<std::pair<uint32_t, double>> sim;
        double                                    shows;
        Keys                                      init_keys;
    };
    const Case cases[] = {
        {"WING_FLOOD_LIGHTS", UP,   {{kWingLights, 0.0}},                1, {}},
        {"WING_FLOOD_LIGHTS", UP,   {{kWingLights, 1.0}},                2, {}},
        {"WING_FLOOD_LIGHTS", UP,   {{kWingLights, 0.5}},                0, {}},
        {"WING_FLOOD_LIGHTS", UP,   {{kWingLights, 2.0}},                0, {}},
        {"WING_FLOOD_LIGHTS", UP,   {{kWingLights, -1.0}},               0, {}},
        {"TAXI_LIGHTS",       DOWN, {{kTaxiLights, 0.0}},                1, {}},
        {"TAXI_LIGHTS",       DOWN, {{kTaxiLights, 0.5}},                0, {}},
        {"TAXI_LIGHTS",       DOWN, {{kTaxiLights, -1.0}},               2, {}},
        {"LANDING_LIGHT1",    UP,   {{kLandingLight, 0.0},  {kLandingLightSecond, 0.0}},   1, {}},
        {"LANDING_LIGHT1",    UP,   {{kLandingLight, 0.5},  {kLandingLightSecond, 0.0}},   2, {{kLandingToggle, 0}}},
        {"LANDING_LIGHT1",    UP,   {{kLandingLight, 0.5},  {kLandingLightSecond, 0.5}},   2, {}},
        {"LANDING_LIGHT1",    UP,   {{kLandingLight, -1.0}, {kLandingLightSecond, 0.0}},   0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gauge) + " at " + std::to_string(c.sim[0].second) +
                     (c.sim.size() > 1 ? " / " + std::to_string(c.sim[1].second) : ""));
        Panel panel;
        panel.sim().set_reactive(false);
        panel.place(c.gauge);
        panel.click(c.gauge, c.moved_before_init == UP ? kUp : kDown);
        panel.sim().take_keys();
        for (auto [var, value] : c.sim) panel.sim().set(var, value);
        panel.start();
        EXPECT_EQ(switch_shown(panel, c.gauge), c.shows);
        EXPECT_EQ(panel.sim().keys(), c.init_keys);
    }
}

TEST(ThreePositionLightSwitch, ClicksBeforeInitMoveFromTheCentre) {
    struct Case {
        const char* gauge;
        Dir         dir;
        double      shows;
        Keys        keys;
    };
    const Case cases[] = {
        {"WING_FLOOD_LIGHTS", DOWN, 2, {{kWing, 0}}},
        {"WING_FLOOD_LIGHTS", UP,   0, {{kWing, 0}}},
        {"TAXI_LIGHTS",       DOWN, 2, {{kTaxi, 0}}},
        {"TAXI_LIGHTS",       UP,   0, {{kTaxi, 0}}},
        {"LANDING_LIGHT1",    DOWN, 2, {{kLandingOn, 0}, {kLandingToggle, 0}}},
        {"LANDING_LIGHT1",    UP,   0, {{kLandingToggle, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gauge) + (c.dir == UP ? " up" : " down"));
        Panel panel;
        panel.place(c.gauge);
        panel.click(c.gauge, c.dir == UP ? kUp : kDown);
        EXPECT_EQ(panel.sim().keys(), c.keys);
        EXPECT_THAT(panel.sounds(), testing::IsEmpty());  // the click slot is not loaded yet
        EXPECT_EQ(switch_shown(panel, c.gauge), c.shows);
    }
}

TEST(ThreePositionLightSwitch, TheRowBetweenTheAreasAndTheEdgesTakeNoClick) {
    for (const char* gauge : {"WING_FLOOD_LIGHTS", "LANDING_LIGHT1", "TAXI_LIGHTS"}) {
        SCOPED_TRACE(gauge);
        Panel panel;
        panel.place(gauge);
        panel.start();
        for (MousePoint outside : {MousePoint{15, 18}, MousePoint{30, 5}, MousePoint{15, 37}})
            EXPECT_FALSE(panel.click(gauge, outside));
        EXPECT_TRUE(panel.click(gauge, {0, 17}));   // last row of the upper area
        EXPECT_TRUE(panel.click(gauge, {29, 36}));  // last point of the lower area
        EXPECT_EQ(switch_shown(panel, gauge), 1);
    }
}

}  // namespace
}  // namespace vorlan
