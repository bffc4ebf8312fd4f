// The autopilot's per-frame control, run by CLOCK's update after the power
// step: the roll rules of the TURN KNOB, IAS HOLD and MACH HOLD, as the
// simulator receives them frame by frame.
#include "autopilot/autopilot_cockpit.h"

namespace vorlan::autopilot {
namespace {

using testing::IsEmpty;

// ---------------------------------------------------------------- roll

struct RollCase {
    const char* name;
    int         state;  // 1: last turned left (toward +), 2: right (toward -)
    int         knob;
    double      attitude;
    Keys        first;  // sent by the frame after
    Keys        next;   // and by the one after that
};

// Puts the knob at its setting, last turned the way the state says: left
// for state 1, right for state 2.
void set_knob(AutopilotBench& bench, int state, int knob) {
    if (state == 1 && knob > 0) {
        bench.turn_knob_left(knob);
    } else if (state == 1) {
        bench.turn_knob_right(1 - knob);
        bench.turn_knob_left();
    } else if (knob < 0) {
        bench.turn_knob_right(-knob);
    } else {
        bench.turn_knob_left(knob + 1);
        bench.turn_knob_right();
    }
}

TEST(RollControl, RulesFireInOrderEachSeeingTheStateTheOthersLeft) {
    const Key higher{kRollTowardHigher, 0}, on_target{kRollOnTarget, 0}, lower{kRollTowardLower, 0};
    const RollCase cases[] = {
        {"turned left, -5 above -10: rules 1 and 3 both",       1, -5, -10.0, {higher, higher},   {higher, higher}},
        {"turned left, -5 below -3: reached, then state 2",     1, -5, -3.0,  {on_target, lower}, {lower}},
        {"turned right, 5 below 10: rules 5 and 7 both",        2, 5,  10.0,  {lower, lower},     {lower, lower}},
        {"turned right, 5 above 3: reached, state 1 next",      2, 5,  3.0,   {on_target},        {higher}},
        {"turned left, 5 above 4.9",                             1, 5,  4.9,   {higher},           {higher}},
        {"turned left, 5 at 5: reached",                         1, 5,  5.0,   {on_target},        {on_target}},
        {"turned left, 5 below 7: passed",                       1, 5,  7.0,   {on_target},        {on_target}},
        {"turned right, -5 below 0",                             2, -5, 0.0,   {lower},            {lower}},
        {"turned right, -5 at -5: reached",                      2, -5, -5.0,  {on_target},        {on_target}},
        {"turned right, -5 above -7: passed",                    2, -5, -7.0,  {on_target},        {on_target}},
    };
    for (const RollCase& c : cases) {
        SCOPED_TRACE(c.name);
        AutopilotBench bench;
        set_knob(bench, c.state, c.knob);
        bench.panel.sim().set(kTurnAttitude, c.attitude);
        bench.master(1.0);
        EXPECT_EQ(bench.frame_keys(), c.first);
        EXPECT_EQ(bench.frame_keys(), c.next);
    }
}

// At the knob's own setting neither state changes over (rules 4 and 8 ask
// for the knob strictly beyond the attitude) and no rule 3 or 7 command
// goes out; the state shows when the attitude then moves on past it.
TEST(RollControl, AtTheKnobsSettingExactlyTheStateHolds) {
    const Key higher{kRollTowardHigher, 0}, on_target{kRollOnTarget, 0}, lower{kRollTowardLower, 0};
    struct Case {
        const char* name;
        int         state, knob;
        double      beyond;  // the attitude after
        Keys        then;
    };
    const Case cases[] = {
        {"turned left to -5, at -5, then -7", 1, -5, -7.0, {higher, higher}},
        {"turned right to 5, at 5, then 7",   2, 5,  7.0,  {lower, lower}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AutopilotBench bench;
        set_knob(bench, c.state, c.knob);
        bench.panel.sim().set(kTurnAttitude, c.knob);
        bench.master(1.0);
        EXPECT_EQ(bench.frame_keys(), (Keys{on_target}));
        bench.panel.sim().set(kTurnAttitude, c.beyond);
        EXPECT_EQ(bench.frame_keys(), c.then);
    }
}

TEST(RollControl, NothingWithTheKnobCentredOrTheMasterNotOn) {
    {
        AutopilotBench bench;
        bench.turn_knob_left();
        bench.turn_knob_right();  // back in the detent
        bench.master(1.0);
        bench.panel.sim().set(kTurnAttitude, -8.0);
        EXPECT_THAT(bench.frame_keys(), IsEmpty());
    }
    for (double master : {0.0, 0.5, 2.0}) {
        SCOPED_TRACE(master);
        AutopilotBench bench;
        bench.turn_knob_left(5);
        bench.master(master);
        bench.panel.sim().set(kTurnAttitude, -8.0);
        bench.panel.frame(5);
        EXPECT_EQ(count_keys(bench.panel.sim().keys(), kRollTowardHigher), 0);
    }
}

// ---------------------------------------------------------------- IAS HOLD

// IAS HOLD entered from VERT SPEED at the airspeed and vertical speed given,
// with the autopilot master off; what was sent forgotten.
void enter_ias_hold(AutopilotBench& bench, double knots, int entry_fpm) {
    bench.fly(20000.0, entry_fpm);
    bench.panel.sim().set(kAirspeed, knots);
    bench.pitch_toward_mach_hold();
    bench.forget();
}

struct HoldCase {
    const char* name;
    double      target;  // the speed or raw Mach the hold was entered at
    int         entry_fpm;
    double      now;     // the speed or raw Mach in the frame
    Keys        keys;
    int         mode;    // the PITCH SELECTOR afterwards
};

constexpr double kRawVs = 1777.7;  // the vertical speed in the simulator's units in the frame

// Enters the hold, then one frame with the master on at the value given of
// the variable held: what it sent and where it left the PITCH SELECTOR.
void expect_hold(const HoldCase& c, void (*enter)(AutopilotBench&, double, int), uint32_t held) {
    SCOPED_TRACE(c.name);
    AutopilotBench bench;
    enter(bench, c.target, c.entry_fpm);
    bench.panel.sim().set(held, c.now);
    bench.panel.sim().set(kVerticalSpeed, kRawVs);
    bench.master(1.0);
    EXPECT_EQ(bench.frame_keys(), c.keys);
    EXPECT_EQ(bench.pitch_mode(), c.mode);
}

TEST(IasHold, CommandsAVerticalSpeedFromTheSpeedErrorAndGivesWayAt15Knots) {
    const HoldCase cases[] = {
        {"265 kt: 15 off, VERT SPEED, nothing sent", 250, 1000, 265, {}, kVertSpeed},
        {"264 kt: 14 x 500 + 1000",                   250, 1000, 264,
         {{kVsSet, 8000}, {kVsHold, 1}, {kAltitudeSet, 50000}}, kIasHold},
        {"240 kt: -10 x 500 + 1000",                  250, 1000, 240, {{kVsSet, -4000}, {kVsHold, 1}}, kIasHold},
        {"236 kt: -14 x 500 + 1000",                  250, 1000, 236, {{kVsSet, -6000}, {kVsHold, 1}}, kIasHold},
        {"235 kt: 15 off, VERT SPEED",                250, 1000, 235, {}, kVertSpeed},
        {"on target: the raw vertical speed",         250, 1000, 250, {{kVsSet, 1777}, {kVsHold, 1}}, kIasHold},
        {"entered descending, faster: the ground to level at", 250, -1500, 260,
         {{kVsSet, 3500}, {kVsHold, 1}, {kAltitudeSet, 0}}, kIasHold},
        {"entered descending, slower",                250, -1500, 240, {{kVsSet, -6500}, {kVsHold, 1}}, kIasHold},
        {"entered descending, on target",             250, -1500, 250, {{kVsSet, 1777}, {kVsHold, 1}}, kIasHold},
        {"entered descending, 15 off",                250, -1500, 265, {}, kVertSpeed},
        {"no entry speed: nothing",                   250, 0, 260, {}, kIasHold},
        {"truncated toward zero: -1499.5 sends -1499", 250, -1500, 250.001,
         {{kVsSet, -1499}, {kVsHold, 1}, {kAltitudeSet, 0}}, kIasHold},
        // 7999.9999, which single precision would make 8000.
        {"sent from the full value: 7999.9999 sends 7999", 250, 1000, 263.9999998,
         {{kVsSet, 7999}, {kVsHold, 1}, {kAltitudeSet, 50000}}, kIasHold},
        // The target is single precision: 250.3 kt is kept a hair above 250.3.
        {"at the speed it was entered at, 250.3 kt",  250.3, 1000, 250.3, {{kVsSet, 999}, {kVsHold, 1}}, kIasHold},
    };
    for (const HoldCase& c : cases) expect_hold(c, enter_ias_hold, kAirspeed);
}

TEST(IasHold, CommandsEveryFrameWhileTheMasterIsOnAndNeverOtherwise) {
    AutopilotBench bench;
    enter_ias_hold(bench, 250, 1000);
    bench.panel.sim().set(kAirspeed, 240);
    for (double master : {0.0, 0.5, 0.9999}) {
        bench.master(master);
        bench.panel.frame(3);
        EXPECT_THAT(bench.panel.sim().take_keys(), IsEmpty()) << master;
    }
    bench.master(1.0);
    bench.panel.frame(3);
    EXPECT_EQ(count_keys(bench.panel.sim().take_keys(), kVsSet), 3);
    // In VERT SPEED the control sends nothing, whatever the speed.
    bench.pitch_toward_pitch_hold();
    bench.forget();
    bench.panel.frame(3);
    EXPECT_THAT(bench.panel.sim().keys(), IsEmpty());
}

TEST(IasHold, TheStepFromMachHoldTakesTheSpeedAndTheVerticalSpeedAsTheyAre) {
    AutopilotBench bench;
    enter_ias_hold(bench, 250, 1000);
    bench.pitch_toward_mach_hold();  // MACH HOLD
    bench.fly(30000.0, 600);
    bench.panel.sim().set(kAirspeed, 280);
    bench.pitch_toward_pitch_hold();  // IAS HOLD at 280 kt, 600 ft/min
    bench.panel.sim().set(kAirspeed, 290);
    bench.master(1.0);
    EXPECT_EQ(bench.frame_keys(), (Keys{{kVsSet, 5600}, {kVsHold, 1}, {kAltitudeSet, 50000}}));
}

TEST(IasHold, OnlyWithCLOCKOnThePanel) {
    AutopilotBench bench({"AUTOPILOT1"});
    enter_ias_hold(bench, 250, 1000);
    bench.panel.sim().set(kAirspeed, 240);
    bench.master(1.0);
    bench.panel.frame(3);
    EXPECT_THAT(bench.panel.sim().keys(), IsEmpty());
}

// ---------------------------------------------------------------- MACH HOLD

// MACH HOLD entered from VERT SPEED (two clicks: the second takes the
// target again), the master off.
void enter_mach_hold(AutopilotBench& bench, double raw_mach, int entry_fpm) {
    bench.fly(35000.0, entry_fpm);
    bench.panel.sim().set(kAirspeed, 270);
    bench.panel.sim().set(kMach, raw_mach - 500);
    bench.pitch_toward_mach_hold();
    bench.panel.sim().set(kMach, raw_mach);
    bench.pitch_toward_mach_hold();
    bench.forget();
}

TEST(MachHold, CommandsAVerticalSpeedFromTheMachErrorAndGivesWayAt655Units) {
    const HoldCase cases[] = {
        {"100 above: 100 x 25 + 1000",     16000, 1000, 16100, {{kVsSet, 3500}, {kVsHold, 1}, {kAltitudeSet, 50000}}, kMachHold},
        {"100 below: -100 x 25 + 1000",    16000, 1000, 15900, {{kVsSet, -1500}, {kVsHold, 1}}, kMachHold},
        {"on target: the raw vertical speed", 16000, 1000, 16000, {{kVsSet, 1777}, {kVsHold, 1}}, kMachHold},
        {"655.4 above: VERT SPEED",        16000, 1000, 16655.4, {}, kVertSpeed},
        {"655.2 above: still held",        16000, 1000, 16655.2,
         {{kVsSet, 17380}, {kVsHold, 1}, {kAltitudeSet, 50000}}, kMachHold},
        {"655.4 below: VERT SPEED",        16000, 1000, 15344.6, {}, kVertSpeed},
        {"entered descending, 100 above", 16000, -1000, 16100, {{kVsSet, 1500}, {kVsHold, 1}, {kAltitudeSet, 0}}, kMachHold},
        {"entered descending, 100 below", 16000, -1000, 15900, {{kVsSet, -3500}, {kVsHold, 1}}, kMachHold},
        {"entered descending, on target", 16000, -1000, 16000, {{kVsSet, 1777}, {kVsHold, 1}}, kMachHold},
        {"no entry speed: nothing",        16000, 0, 16100, {}, kMachHold},
        {"at 10235, Mach 0.5, still held", 10300, 1000, 10235, {{kVsSet, -625}, {kVsHold, 1}}, kMachHold},
        {"at 10234, below Mach 0.5: IAS HOLD, nothing sent", 10300, 1000, 10234, {}, kIasHold},
    };
    for (const HoldCase& c : cases) expect_hold(c, enter_mach_hold, kMach);
}

// Below Mach 0.5 the hold hands over to IAS HOLD, which acts from the next
// frame on the airspeed taken on the way into MACH HOLD.
TEST(MachHold, BelowMachHalfIasHoldTakesOverFromTheNextFrame) {
    AutopilotBench bench;
    enter_mach_hold(bench, 12000, 1000);
    bench.panel.sim().set(kMach, 10234);
    bench.panel.sim().set(kAirspeed, 274);
    bench.master(1.0);
    EXPECT_THAT(bench.frame_keys(), IsEmpty());
    EXPECT_EQ(bench.pitch_mode(), kIasHold);
    EXPECT_EQ(bench.frame_keys(), (Keys{{kVsSet, 3000}, {kVsHold, 1}, {kAltitudeSet, 50000}}));
}

// Every click toward MACH HOLD, also at the stop, takes the Mach number and
// the vertical speed again.
TEST(MachHold, AClickAtTheStopTakesTheTargetAgain) {
    AutopilotBench bench;
    enter_mach_hold(bench, 16000, 1000);
    bench.fly(36000.0, 500);
    bench.panel.sim().set(kMach, 17000);
    bench.pitch_toward_mach_hold();
    EXPECT_THAT(bench.panel.sim().take_keys(), IsEmpty());
    bench.panel.sim().set(kMach, 17100);
    bench.master(1.0);
    EXPECT_EQ(bench.frame_keys(), (Keys{{kVsSet, 3000}, {kVsHold, 1}, {kAltitudeSet, 50000}}));
}

// ---------------------------------------------------------------- the frame

TEST(AutopilotStep, RollsFirstThenHoldsTheSpeed) {
    AutopilotBench bench;
    enter_ias_hold(bench, 250, 1000);
    bench.turn_knob_left(3);
    bench.panel.sim().set(kTurnAttitude, 0.0);
    bench.panel.sim().set(kAirspeed, 240);
    bench.master(1.0);
    EXPECT_EQ(bench.frame_keys(), (Keys{{kRollTowardHigher, 0}, {kVsSet, -4000}, {kVsHold, 1}}));
}

TEST(AutopilotStep, WithTheMasterOffNothingIsEverSent) {
    for (double master : {0.0, 0.5}) {
        SCOPED_TRACE(master);
        AutopilotBench bench;
        enter_mach_hold(bench, 16000, 1000);
        bench.turn_knob_right(4);
        bench.forget();
        bench.master(master);
        for (double mach : {16100.0, 10000.0, 20000.0}) {
            bench.panel.sim().set(kMach, mach);
            bench.panel.frame(2);
        }
        bench.panel.sim().set(kAirspeed, 200);
        bench.pitch_toward_pitch_hold();  // IAS HOLD, 70 kt off
        bench.forget();
        bench.panel.frame(3);
        EXPECT_THAT(bench.panel.sim().keys(), IsEmpty());
        EXPECT_EQ(bench.pitch_mode(), kIasHold);
    }
}

}  // namespace
}  // namespace vorlan::autopilot
