// The probe-heat selector, its ammeter and the HEATER INOP lamp: six knob
// positions of which only the step between 0 and 1 reaches the simulator; a
// step with power switches the heater for six ticks, the lamp lit and the
// ammeter at 0 meanwhile.
#include "airframe_panel.h"

namespace vorlan::airframe {
namespace {

using testing::IsEmpty;

const std::initializer_list<const char*> kProbeHeat = {"PITOT", "HEATER_INOP", "PITOT_AMPS"};

struct ProbeHeat : AirframePanel {
    explicit ProbeHeat(bool powered = true) : AirframePanel(kProbeHeat, powered) { panel.frame(); }

    // Turns the knob, at tick t, toward off ('l') or toward 5 ('r').
    void turn(char way, uint32_t t) {
        frame_at(t);
        panel.click("PITOT", way == 'l' ? kPitotLeft : kPitotRight);
    }
    double  selector() const { return panel.value("PITOT", 2); }
    bool    heater_inop() const { return image("HEATER_INOP") == kHeaterInopLight; }
    double  amps() const { return panel.value("PITOT_AMPS", 2); }
};

TEST(PitotSelector, StepsOneAtATimeBetweenItsStopsAndOnlyOffAndOnReachTheSimulator) {
    struct Step {
        char   way;
        double reached;
        Keys   keys;
        bool   heard;
    };
    const Step steps[] = {
        {'l', 0, {}, false},  // at off already
        {'r', 1, {{kPitotHeatOn, 0}}, true},
        {'r', 2, {}, true},
        {'r', 3, {}, true},
        {'r', 4, {}, true},
        {'r', 5, {}, true},
        {'r', 5, {}, false},  // at the last position
        {'l', 4, {}, true},
        {'l', 3, {}, true},
        {'l', 2, {}, true},
        {'l', 1, {}, true},
        {'l', 0, {{kPitotHeatOff, 0}}, true},
        {'l', 0, {}, false},
    };
    for (bool powered : {true, false}) {
        SCOPED_TRACE(powered ? "with power" : "without power");
        ProbeHeat cockpit(powered);
        uint32_t  t = 100;
        for (size_t i = 0; i < std::size(steps); ++i) {
            SCOPED_TRACE("step " + std::to_string(i + 1));
            cockpit.turn(steps[i].way, t += 20);
            EXPECT_EQ(cockpit.panel.sim().take_keys(), steps[i].keys);
            const std::vector<Play> heard = steps[i].heard ? std::vector<Play>{{kClick, 0}} : std::vector<Play>{};
            EXPECT_EQ(cockpit.panel.take_sounds(), heard);
            cockpit.panel.frame();
            EXPECT_EQ(cockpit.selector(), steps[i].reached);
            EXPECT_EQ(cockpit.image("PITOT"), kPitotKnob + int64_t(steps[i].reached));
            // The stand-in's heat follows the two commands.
            EXPECT_EQ(cockpit.panel.sim().get(kPitotHeat), steps[i].reached > 0 ? 1.0 : 0.0);
        }
    }
}

// With power, a step lights HEATER INOP from the step through the step's
// tick plus 5, and the ammeter reads 0 meanwhile; after it, 18 A for as long
// as the simulator's heat is on. Without power: no lamp, no current.
TEST(PitotSelector, AStepWithPowerSwitchesTheHeaterForSixTicks) {
    struct Case {
        const char* name;
        int         from;       // the knob's position before the step
        char        way;
        double      amps_after; // once the switching has passed
    };
    const Case cases[] = {
        {"off to 1, the heat comes on", 0, 'r', 18},
        {"3 to 4, the heat stays on",   3, 'r', 18},
        {"4 to 3",                      4, 'l', 18},
        {"1 to off, the heat goes off", 1, 'l', 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProbeHeat cockpit;
        for (int n = 0; n < c.from; ++n) cockpit.turn('r', 10 + n);
        cockpit.frame_at(50);
        EXPECT_FALSE(cockpit.heater_inop());
        EXPECT_EQ(cockpit.amps(), c.from > 0 ? 18 : 0);

        cockpit.turn(c.way, 1000);
        for (uint32_t t = 1000; t <= 1005; ++t) {
            SCOPED_TRACE("tick " + std::to_string(t));
            cockpit.frame_at(t);
            EXPECT_TRUE(cockpit.heater_inop());
            EXPECT_EQ(cockpit.amps(), 0);
        }
        cockpit.frame_at(1006);
        EXPECT_FALSE(cockpit.heater_inop());
        EXPECT_EQ(cockpit.amps(), c.amps_after);
    }
}

TEST(PitotSelector, WithoutPowerStepsNeitherLightTheLampNorDrawCurrent) {
    ProbeHeat cockpit(false);
    for (uint32_t t : {100u, 101u, 102u}) {
        cockpit.turn('r', t);
        cockpit.panel.frame();
        EXPECT_FALSE(cockpit.heater_inop());
        EXPECT_EQ(cockpit.amps(), 0);
    }
    EXPECT_EQ(cockpit.selector(), 3);
    EXPECT_EQ(cockpit.panel.sim().get(kPitotHeat), 1.0);
    // Power back: the current flows at once, no switching was started.
    cockpit.power(true);
    cockpit.panel.frame(2);
    EXPECT_FALSE(cockpit.heater_inop());
    EXPECT_EQ(cockpit.amps(), 18);
}

// A switching started with power runs out on its tick even with power gone;
// a new step restarts it from its own tick.
TEST(PitotSelector, TheSwitchingRunsOutOnItsTicksAndRestartsWithEachStep) {
    ProbeHeat cockpit;
    cockpit.turn('r', 1000);
    cockpit.turn('r', 1003);
    cockpit.frame_at(1008);
    EXPECT_TRUE(cockpit.heater_inop());
    cockpit.frame_at(1009);
    EXPECT_FALSE(cockpit.heater_inop());

    cockpit.turn('r', 2000);
    cockpit.power(false);
    cockpit.frame_at(2005);
    EXPECT_TRUE(cockpit.heater_inop());  // the lamp itself needs no power
    cockpit.frame_at(2006);
    EXPECT_FALSE(cockpit.heater_inop());
}

// The ammeter reads the simulator's heat, whatever the knob shows: any value
// above 0 draws the current, with power.
TEST(PitotAmmeter, ReadsTheSimulatorsHeatNotTheKnob) {
    struct Case {
        double heat;
        bool   powered;
        double amps;
    };
    const Case cases[] = {
        {1.0, true, 18}, {0.5, true, 18}, {2.0, true, 18}, {0.0, true, 0}, {-1.0, true, 0}, {1.0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "heat " << c.heat << (c.powered ? " with" : " without") << " power");
        ProbeHeat cockpit(c.powered);
        cockpit.panel.sim().set(kPitotHeat, c.heat);
        cockpit.panel.frame(2);
        EXPECT_EQ(cockpit.selector(), 0);
        EXPECT_EQ(cockpit.amps(), c.amps);
    }
}

// On SVC_INIT the knob goes to off when the simulator's heat is exactly off;
// heat that is on leaves it where it was, even at off.
TEST(PitotSelector, InitTurnsTheKnobOffOnlyWhenTheHeatIsOff) {
    struct Case {
        double heat;
        double shown;
    };
    const Case cases[] = {{0.0, 0}, {-0.0, 0}, {1.0, 3}, {0.5, 3}, {-1.0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "heat " << c.heat);
        ProbeHeat cockpit;
        for (uint32_t t : {10u, 11u, 12u}) cockpit.turn('r', t);
        cockpit.panel.sim().set(kPitotHeat, c.heat);
        cockpit.panel.service("PITOT", SVC_INIT);
        cockpit.panel.frame();
        EXPECT_EQ(cockpit.selector(), c.shown);
    }
    // Found on at the start, the knob stays at off: the module never turns
    // it to match the heat.
    Panel panel;
    panel.sim().set(kPitotHeat, 1.0);
    panel.place("PITOT");
    panel.start();
    panel.frame();
    EXPECT_EQ(panel.value("PITOT", 2), 0);

    // Only SVC_INIT does it: the updates leave the knob where it is, though
    // the heat is off.
    ProbeHeat cockpit;
    cockpit.panel.sim().set_reactive(false);
    for (uint32_t t : {10u, 11u}) cockpit.turn('r', t);
    cockpit.panel.sim().set(kPitotHeat, 0.0);
    cockpit.panel.frame(3);
    EXPECT_EQ(cockpit.selector(), 2);
}

TEST(PitotSelector, OnlyTheKnobsTwoHalvesTakeClicks) {
    ProbeHeat cockpit;
    EXPECT_TRUE(cockpit.panel.click("PITOT", {33, 69}));   // the left half's corner: toward off, at off
    EXPECT_FALSE(cockpit.panel.click("PITOT", {34, 10}));  // the column between the halves
    EXPECT_FALSE(cockpit.panel.click("PITOT", {69, 10}));  // right of the right half
    EXPECT_FALSE(cockpit.panel.click("PITOT", {10, 70}));  // below both
    EXPECT_THAT(cockpit.panel.sim().keys(), IsEmpty());
    EXPECT_TRUE(cockpit.panel.click("PITOT", {35, 0}));    // the right half's first column
    EXPECT_EQ(cockpit.panel.sim().keys(), (Keys{{kPitotHeatOn, 0}}));
    EXPECT_FALSE(cockpit.panel.click("HEATER_INOP", {5, 5}));
    EXPECT_FALSE(cockpit.panel.click("PITOT_AMPS", {5, 5}));
}

}  // namespace
}  // namespace vorlan::airframe
