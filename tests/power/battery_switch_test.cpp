// The battery switch: its three positions, what each move switches in the
// simulator, and where it starts.
#include <optional>

#include "cockpit.h"

namespace vorlan::power {
namespace {

using testing::IsEmpty;

// Expected sounds are compared as whole lists in order, so a move that brings the electrics on
// must play the click first and the hum second, with nothing between or after.
const Play kBigClickPlay = {kBigClick, 0};
const Play kHum          = {kInverters, 1};

// One row is a starting state, the moves that bring the lever into place, and the single move
// under test. The keys and sounds belong to that last move alone. The late fields change the
// simulator with no frame in between, which shows whether a move uses a value stored by an earlier
// update or reads the simulator afresh.
struct MoveCase {
    const char*           name;
    double                master, switch_b, switch_c;  // at start
    bool                  ground_power;  // the crew's cart ready before the moves
    uint32_t              running;       // an engine running from the start, or 0
    const char*           before;        // lever moves made first
    uint32_t              late_running;  // an engine started right before the move, unseen by CLOCK, or 0
    // Empty leaves the simulator's value alone. A plain double could not say so, because 0.0 is
    // itself a master value.
    std::optional<double> late_master;   // the battery master set right before the move
    char                  move;
    int64_t               shown;
    Keys                  keys;
    std::vector<Play>     sounds;
};

// clang-format off
const MoveCase kMoves[] = {
    {"off to battery: the electrics come on and hum",
     0, 0, 0, false, 0,    "",   0,    {},  'd', kLeverDown,    {{kToggleMaster, 0}, {kToggleB, 0}, {kToggleC, 0}}, {kBigClickPlay, kHum}},
    {"off to battery, followers already on: the master alone",
     0, 1, 1, false, 0,    "",   0,    {},  'd', kLeverDown,    {{kToggleMaster, 0}},                               {kBigClickPlay, kHum}},
    {"off to battery with the master already on: click only",
     0, 0, 0, false, 0,    "",   0,    1.0, 'd', kLeverDown,    {},                                                 {kBigClickPlay}},
    {"off to battery after an engine kept the master on: click only",
     1, 1, 1, false, 0xA6, "u",  0,    {},  'd', kLeverDown,    {},                                                 {kBigClickPlay}},
    {"battery to off: the electrics go off",
     1, 1, 1, false, 0,    "",   0,    {},  'u', kLeverCentred, {{kToggleMaster, 0}, {kToggleB, 0}, {kToggleC, 0}}, {kBigClickPlay}},
    {"battery to off, followers already off: the master alone",
     1, 0, 0, false, 0,    "",   0,    {},  'u', kLeverCentred, {{kToggleMaster, 0}},                               {kBigClickPlay}},
    {"battery to off with the master already off: click only",
     1, 1, 1, false, 0,    "",   0,    0.0, 'u', kLeverCentred, {},                                                 {kBigClickPlay}},
    {"battery to off with engine 2 running: click only",
     1, 1, 1, false, 0xA6, "",   0,    {},  'u', kLeverCentred, {},                                                 {kBigClickPlay}},
    {"battery to off goes by the engines as the master update last read them",
     1, 1, 1, false, 0,    "",   0xA6, {},  'u', kLeverCentred, {{kToggleMaster, 0}, {kToggleB, 0}, {kToggleC, 0}}, {kBigClickPlay}},
    {"off to external power without ground power: click only",
     0, 0, 0, false, 0,    "",   0,    {},  'u', kLeverUp,      {},                                                 {kBigClickPlay}},
    {"off to external power with ground power: the cart feeds the electrics",
     1, 1, 1, true,  0,    "u",  0,    {},  'u', kLeverUp,      {{kToggleMaster, 0}, {kToggleB, 0}, {kToggleC, 0}}, {kBigClickPlay, kHum}},
    {"off to external power with ground power and the master kept on by an engine: click only",
     1, 1, 1, true,  0xEC, "u",  0,    {},  'u', kLeverUp,      {},                                                 {kBigClickPlay}},
    {"external power to off: the electrics go off",
     1, 1, 1, true,  0,    "uu", 0,    {},  'd', kLeverCentred, {{kToggleMaster, 0}, {kToggleB, 0}, {kToggleC, 0}}, {kBigClickPlay}},
    {"external power to off reads the engines itself: engine 3 just started, click only",
     1, 1, 1, true,  0,    "uu", 0xC9, {},  'd', kLeverCentred, {},                                                 {kBigClickPlay}},
    {"at the bottom stop: nothing",
     1, 1, 1, false, 0,    "",   0,    {},  'd', kLeverDown,    {},                                                 {}},
    {"at the top stop: nothing",
     0, 0, 0, false, 0,    "u",  0,    {},  'u', kLeverUp,      {},                                                 {}},
};
// clang-format on

TEST(BatterySwitch, EachMoveSwitchesWhatItsPositionAndTheEnginesAllow) {
    // Each row builds its own cockpit, so lever position, ground power and simulator values cannot
    // leak from one row into the next.
    for (const MoveCase& c : kMoves) {
        SCOPED_TRACE(c.name);
        Cockpit cockpit;
        Panel&  panel = cockpit.panel;
        panel.sim().set(kOnGround, 1.0);
        panel.sim().set(kBatteryMaster, c.master);
        panel.sim().set(kSwitchB, c.switch_b);
        panel.sim().set(kSwitchC, c.switch_c);
        // The variable's own number doubles as the flag here: 0 means no engine, so variable 0
        // could not be used in a row.
        if (c.running) panel.sim().set(c.running, 1.0);
        cockpit.place(kPowerPanel);
        panel.start();
        // This frame lets the master update read the engines before the first move. With 0xA6 at
        // 1.0, a move from battery to off then sends no keys; without the frame the update would
        // not have seen that engine.
        panel.frame();
        if (c.ground_power) {
            cockpit.call_mechanic();
            panel.frame(49);
            // Stops a row here if the cart is not ready after the 49 frames. Otherwise the move
            // would act as it does without ground power, and the failure would look like a fault
            // of the lever.
            ASSERT_TRUE(cockpit.ground_power_lit());
        }
        // The moves are made one at a time with a frame after each, so every one starts from a
        // settled panel. For "uu" from battery, the first step switches the electrics off and the
        // second takes ground power and switches them on again.
        for (char move : std::string(c.before)) {
            cockpit.move_battery_lever(std::string(1, move));
            panel.frame();
        }
        // No frame may run between here and the move. Two rows depend on it: with 0xA6 set here,
        // battery to off still sends its three toggles, while with 0xC9 set here, external power
        // to off sends none.
        if (c.late_running) panel.sim().set(c.late_running, 1.0);
        if (c.late_master) panel.sim().set(kBatteryMaster, *c.late_master);
        // Drops what the start and the preparing moves sent and played.
        panel.sim().take_keys();
        panel.take_sounds();

        cockpit.move_battery_lever(std::string(1, c.move));
        // Keys and sounds are checked before the next frame, so they must come from the click
        // itself. The lever's picture is checked only after a frame.
        EXPECT_EQ(panel.sim().keys(), c.keys);
        EXPECT_EQ(panel.sounds(), c.sounds);
        panel.frame();
        EXPECT_EQ(cockpit.battery_lever(), c.shown);
    }
}

// The rows build on each other: each click starts from the lever position the previous row left.
// The first goes from centred to up; had the lower area taken that point, the lever would show
// down instead.
TEST(BatterySwitch, TheUpperAreaTakesTheRowsBothAreasHold) {
    Cockpit cockpit;
    Panel&  panel = cockpit.panel;
    panel.place("BATTERYSW");
    panel.start();
    struct Hit {
        MousePoint point;
        bool       hit;
        int64_t    shown;
    };
    const Hit hits[] = {
        {{24, 35}, true,  kLeverUp},       // in both boxes: up
        {{0, 60},  true,  kLeverCentred},  // the lower box alone
        {{0, 25},  true,  kLeverUp},       // in both boxes again
        {{25, 10}, false, kLeverUp},       // right of both
        {{12, 61}, false, kLeverUp},       // below the lower box
    };
    for (const Hit& h : hits) {
        SCOPED_TRACE(testing::Message() << h.point.x << "," << h.point.y);
        EXPECT_EQ(panel.click("BATTERYSW", h.point), h.hit);
        panel.frame();
        EXPECT_EQ(cockpit.battery_lever(), h.shown);
    }
}

// The lever is moved away from where the start would put it, so that a start which leaves it alone
// can be told from one which sets it.
struct StartCase {
    const char* name;
    const char* clicked_before;  // lever moves before the panel starts
    double      master;          // the battery master when it starts
    int64_t     shown;
};

TEST(BatterySwitch, StartsWhereTheBatteryMasterSaysOrStaysPut) {
    // clang-format off
    const StartCase cases[] = {
        {"master off: centred",                     "d", 0.0, kLeverCentred},
        {"master on: battery",                      "u", 1.0, kLeverDown},
        {"master at 0.5: left where it was",        "u", 0.5, kLeverUp},
        {"master at 0.5, lever untouched",          "",  0.5, kLeverCentred},
        {"master at 2.0 is not on: left as it was", "d", 2.0, kLeverDown},
    };
    // clang-format on
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        Cockpit cockpit;
        Panel&  panel = cockpit.panel;
        cockpit.place(kPowerPanel);
        cockpit.move_battery_lever(c.clicked_before);
        // Set after the moves, because a move to battery toggles the master itself and would
        // overwrite the value meant for the start.
        panel.sim().set(kBatteryMaster, c.master);
        // With the moves' keys gone, the empty list expected below shows that starting only adopts
        // a position and switches nothing in the simulator.
        panel.sim().take_keys();
        panel.start();
        panel.frame();
        EXPECT_EQ(cockpit.battery_lever(), c.shown);
        EXPECT_THAT(panel.sim().keys(), IsEmpty());
    }
}

// The start runs with the first value, then the clock alone gets a second SVC_INIT with the other.
// For 1.0 then 0.5 the first puts the lever at battery; 0.5 is neither on nor off, so the second
// leaves it there and plays no hum.
TEST(BatterySwitch, StartingWithTheMasterOnStartsTheHumOnceItsSoundIsLoaded) {
    struct Case {
        double  master_first, master_again;
        int64_t shown;
        bool    hum;
    };
    const Case cases[] = {
        {0.0, 1.0, kLeverDown, true},
        {1.0, 0.0, kLeverCentred, false},
        {1.0, 0.5, kLeverDown, false},
        {0.0, 0.5, kLeverCentred, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.master_first << " then " << c.master_again);
        Cockpit cockpit;
        Panel&  panel = cockpit.panel;
        panel.sim().set(kBatteryMaster, c.master_first);
        cockpit.place(kPowerPanel);
        panel.start();
        panel.frame();
        panel.sim().set(kBatteryMaster, c.master_again);
        panel.take_sounds();
        panel.service("CLOCK", SVC_INIT);
        // Checked before the next frame, so the hum must come from SVC_INIT itself.
        EXPECT_EQ(panel.sounds(), c.hum ? std::vector<Play>{kHum} : std::vector<Play>{});
        panel.frame();
        EXPECT_EQ(cockpit.battery_lever(), c.shown);
        EXPECT_EQ(panel.sound_playing(kInverters), c.hum);
    }
}

// Ground power taken at the external-power position: a new start puts the
// lever back up, until the lever or the crew ends it.
TEST(BatterySwitch, StartsAtExternalPowerWhileGroundPowerFeedsTheMaster) {
    for (bool crew_ends_it : {false, true}) {
        SCOPED_TRACE(crew_ends_it ? "crew disconnects with engine 1 running" : "lever moved down");
        Cockpit cockpit;
        Panel&  panel = cockpit.panel;
        panel.sim().set(kOnGround, 1.0);
        cockpit.place(kPowerPanel);
        panel.start();
        cockpit.move_battery_lever("d");  // battery
        panel.frame();
        cockpit.call_mechanic();
        panel.frame(49);
        cockpit.move_battery_lever("uu");  // off, then external power
        panel.frame();
        ASSERT_EQ(cockpit.battery_lever(), kLeverUp);
        // Moving to off switched the master off, so 1.0 here means that external power switched it
        // on again.
        ASSERT_EQ(panel.sim().get(kBatteryMaster), 1.0);

        const struct {
            double  master;
            int64_t shown;
            bool    hum;
        } starts[] = {{0.0, kLeverCentred, false}, {1.0, kLeverUp, true}};
        // The order matters. The start at 0.0 centres the lever but does not end the ground power,
        // so the following start at 1.0 puts it up rather than at battery.
        for (const auto& start : starts) {
            panel.sim().set(kBatteryMaster, start.master);
            panel.take_sounds();
            panel.service("CLOCK", SVC_INIT);
            panel.frame();
            EXPECT_EQ(cockpit.battery_lever(), start.shown);
            EXPECT_EQ(panel.sounds(), start.hum ? std::vector<Play>{kHum} : std::vector<Play>{});
        }

        if (crew_ends_it) {
            panel.sim().set(kEngineRunning[0], 1.0);
            cockpit.call_mechanic();  // air cart ordered
            cockpit.call_mechanic();  // everything disconnected
        } else {
            cockpit.move_battery_lever("d");
        }
        panel.frame();
        // Moving the lever down has switched the master off, and a start would then simply centre
        // it. Setting 1.0 makes the start choose between battery and external power, and battery
        // shows that the ground power was forgotten.
        panel.sim().set(kBatteryMaster, 1.0);
        panel.service("CLOCK", SVC_INIT);
        panel.frame();
        EXPECT_EQ(cockpit.battery_lever(), kLeverDown);
    }
}

// Two separate cockpits, neither started, so both moves begin at the centred lever. Down sends the
// three toggles at once; up has no ground power to take and sends nothing, yet the lever still
// moves.
TEST(BatterySwitch, ClicksBeforeTheStartActOnTheCentredLever) {
    {
        Cockpit cockpit;
        Panel&  panel = cockpit.panel;
        cockpit.place(kPowerPanel);
        cockpit.move_battery_lever("d");
        EXPECT_EQ(panel.sim().keys(), (Keys{{kToggleMaster, 0}, {kToggleB, 0}, {kToggleC, 0}}));
        EXPECT_THAT(panel.sound_calls(), IsEmpty());  // nothing is loaded yet
        panel.frame();
        EXPECT_EQ(cockpit.battery_lever(), kLeverDown);
    }
    {
        Cockpit cockpit;
        Panel&  panel = cockpit.panel;
        cockpit.place(kPowerPanel);
        cockpit.move_battery_lever("u");
        EXPECT_THAT(panel.sim().keys(), IsEmpty());
        panel.frame();
        EXPECT_EQ(cockpit.battery_lever(), kLeverUp);
    }
}

}  // namespace
}  // namespace vorlan::power
