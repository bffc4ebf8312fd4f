// The autopilot panel: what each control shows, stores and tells the
// simulator, and the mode interlocks of its update. The per-frame control
// does not run here (no CLOCK on the panel) unless a test places it.
#include <vector>

#include "autopilot/autopilot_cockpit.h"
#include "record_rows.h"

namespace vorlan::autopilot {
namespace {

using testing::IsEmpty;

// The panel alone, the simulator played by hand.
struct PanelBench : AutopilotBench {
    PanelBench() : AutopilotBench({"AUTOPILOT1"}) {}
};

TEST(AutopilotPanel, StartsInVertSpeedAndTurnKnobWithTheServosOffAndTheKnobCentred) {
    PanelBench bench;
    ASSERT_EQ(bench.panel.element_count("AUTOPILOT1"), 7);
    const uint32_t kinds[]   = {KIND_STATIC_IMAGE, KIND_ICON, KIND_NEEDLE, KIND_MOVING_IMAGE,
                                KIND_ICON,         KIND_ICON, KIND_ICON};
    const uint32_t bitmaps[] = {12288, 12304, 12320, 12352, 12384, 12336, 12368};
    for (int n = 1; n <= 7; ++n) {
        EXPECT_EQ(bench.panel.element("AUTOPILOT1", n).kind, kinds[n - 1]) << n;
        EXPECT_EQ(bench.panel.element("AUTOPILOT1", n).bitmap_id, bitmaps[n - 1]) << n;
    }
    EXPECT_EQ(bench.pitch_mode(), kVertSpeed);
    EXPECT_EQ(bench.nav_mode(), kTurnKnob);
    EXPECT_EQ(bench.servos(), kServosOff);
    EXPECT_EQ(bench.turn_pointer(), 0.0);
    EXPECT_EQ(bench.wheel(), 0.0);
    EXPECT_EQ(bench.panel.element("AUTOPILOT1", 4).x, 1.0);  // the wheel moves in y only
    EXPECT_FALSE(bench.legends_lit());
}

TEST(AutopilotPanel, LegendsAreLitOnlyWithThePanelLightExactlyOn) {
    const struct {
        double light;
        bool   lit;
    } cases[] = {{1.0, true}, {0.0, false}, {0.5, false}, {0.9999, false}, {2.0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.light);
        PanelBench bench;
        bench.panel.sim().set(kPanelLight, c.light);
        bench.panel.frame();
        EXPECT_EQ(bench.legends_lit(), c.lit);
    }
}

// ---------------------------------------------------------------- PITCH SELECTOR

struct PitchStep {
    const char* name;
    int         from;
    bool        toward_mach_hold;
    double      master;
    int         to;
    Keys        keys;
};

// Each step from its position, with the vertical speed at 1000 ft/min and
// 300 ft/min selected on the wheel before (3 clicks from 0; the wheel also
// puts the selector in VERT SPEED, so the steps to the start come after).
TEST(PitchSelector, EveryStepInBothDirectionsSendsItsEvents) {
    const Key selected_300{kVsSet, 300}, present_1000{kVsSet, 1000};
    const PitchStep cases[] = {
        {"PITCH HOLD to G/P EXT",                kPitchHoldMode, true, 0.0, kGpExtMode, {{kGpExt, 1}}},
        {"G/P EXT to VERT SPEED, master on",     kGpExtMode, true, 1.0, kVertSpeed, {present_1000, {kVsHold, 1}}},
        {"G/P EXT to VERT SPEED, master off",    kGpExtMode, true, 0.0, kVertSpeed, {{kVsHold, 1}}},
        {"G/P EXT to VERT SPEED, master at 0.5", kGpExtMode, true, 0.5, kVertSpeed, {{kVsHold, 1}}},
        {"VERT SPEED to IAS HOLD",               kVertSpeed, true, 0.0, kIasHold,
         {selected_300, {kVsHold, 1}, {kAltitudeSet, 0}}},
        {"IAS HOLD to MACH HOLD",                kIasHold,   true, 1.0, kMachHold,
         {selected_300, {kVsHold, 1}, {kAltitudeSet, 0}}},
        {"MACH HOLD is the stop",                kMachHold,  true, 1.0, kMachHold, {}},
        {"MACH HOLD to IAS HOLD, master on",     kMachHold,  false, 1.0, kIasHold, {selected_300, {kVsHold, 1}}},
        {"MACH HOLD to IAS HOLD, master off",    kMachHold,  false, 0.0, kIasHold, {{kVsHold, 1}}},
        {"IAS HOLD to VERT SPEED, master on",    kIasHold,   false, 1.0, kVertSpeed,
         {present_1000, {kVsHold, 1}, {kAltitudeSet, 0}}},
        {"IAS HOLD to VERT SPEED, master off",   kIasHold,   false, 0.0, kVertSpeed, {{kVsHold, 1}, {kAltitudeSet, 0}}},
        {"VERT SPEED to G/P EXT",                kVertSpeed, false, 1.0, kGpExtMode, {}},
        {"G/P EXT to PITCH HOLD",                kGpExtMode, false, 1.0, kPitchHoldMode, {{kPitchHold, 1}}},
        {"PITCH HOLD is the stop",               kPitchHoldMode, false, 1.0, kPitchHoldMode, {}},
    };
    for (const PitchStep& c : cases) {
        SCOPED_TRACE(c.name);
        PanelBench bench;
        bench.wheel_toward_climb(3);
        if (c.from < kVertSpeed) bench.pitch_toward_mach_hold(kVertSpeed - c.from);
        if (c.from > kVertSpeed) bench.pitch_toward_pitch_hold(c.from - kVertSpeed);
        bench.fly(5000.0, 1000);
        bench.master(c.master);
        bench.panel.sim().take_keys();
        if (c.toward_mach_hold)
            bench.pitch_toward_mach_hold();
        else
            bench.pitch_toward_pitch_hold();
        EXPECT_EQ(bench.panel.sim().take_keys(), c.keys);
        bench.panel.frame();
        EXPECT_EQ(bench.pitch_mode(), c.to);
    }
}

// The steps into VERT SPEED select the vertical speed as it is: the wheel
// shows it (with the master on) and goes on from it.
TEST(PitchSelector, StepsIntoVertSpeedSelectThePresentVerticalSpeed) {
    for (bool toward_mach_hold : {true, false}) {
        SCOPED_TRACE(toward_mach_hold ? "from G/P EXT" : "from IAS HOLD");
        PanelBench bench;
        bench.master(1.0);
        if (toward_mach_hold)
            bench.pitch_toward_pitch_hold();
        else
            bench.pitch_toward_mach_hold();
        bench.fly(5000.0, -1700);
        if (toward_mach_hold)
            bench.pitch_toward_mach_hold();
        else
            bench.pitch_toward_pitch_hold();
        bench.panel.frame();
        EXPECT_EQ(bench.wheel(), -1700.0);
        bench.panel.sim().take_keys();
        bench.wheel_toward_climb();
        EXPECT_EQ(bench.panel.sim().keys().front(), (Key{kVsSet, -1600}));
    }
}

// ---------------------------------------------------------------- wheel and button

TEST(VerticalSpeedWheel, TwelveClicksDownFromAnyModeSelect1200DownInVertSpeed) {
    PanelBench bench;
    bench.pitch_toward_mach_hold(2);
    bench.panel.frame();
    ASSERT_EQ(bench.pitch_mode(), kMachHold);
    bench.panel.sim().take_keys();
    bench.wheel_toward_descend(12);
    const Keys keys = bench.panel.sim().take_keys();
    ASSERT_EQ(keys.size(), 36u);  // three commands a click, with the master off
    EXPECT_EQ(Keys(keys.begin(), keys.begin() + 3), (Keys{{kVsSet, -100}, {kVsHold, 1}, {kAltitudeSet, 0}}));
    EXPECT_EQ(Keys(keys.end() - 3, keys.end()), (Keys{{kVsSet, -1200}, {kVsHold, 1}, {kAltitudeSet, 0}}));
    bench.panel.frame();
    EXPECT_EQ(bench.pitch_mode(), kVertSpeed);
    EXPECT_EQ(bench.wheel(), 0.0);  // the master off: the wheel stays
}

TEST(VerticalSpeedWheel, ShowsTheSelectionInVertSpeedWithTheMasterOn) {
    const struct {
        const char* name;
        int         climb_clicks;
        double      shown;
    } cases[] = {
        {"50 clicks up show 5000",          50,  5000.0},
        {"51 clicks up show 6000, not 5100", 51, 6000.0},
        {"70 clicks up show 6000",          70,  6000.0},
        {"50 clicks down show -5000",       -50, -5000.0},
        {"51 clicks down show -5000",       -51, -5000.0},
        {"12 clicks down show -1200",       -12, -1200.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PanelBench bench;
        bench.master(1.0);
        if (c.climb_clicks > 0)
            bench.wheel_toward_climb(c.climb_clicks);
        else
            bench.wheel_toward_descend(-c.climb_clicks);
        bench.panel.frame();
        EXPECT_EQ(bench.wheel(), c.shown);
    }
}

TEST(VerticalSpeedWheel, KeepsItsValueWithTheMasterNotOnAndShowsZeroInTheSpeedHolds) {
    PanelBench bench;
    bench.master(1.0);
    bench.wheel_toward_climb(8);
    bench.panel.frame();
    ASSERT_EQ(bench.wheel(), 800.0);
    bench.master(0.0);
    bench.wheel_toward_climb(2);
    bench.panel.frame();
    EXPECT_EQ(bench.wheel(), 800.0);
    bench.master(0.5);
    bench.wheel_toward_climb(2);
    bench.panel.frame();
    EXPECT_EQ(bench.wheel(), 800.0);
    bench.master(1.0);
    bench.panel.frame();
    EXPECT_EQ(bench.wheel(), 1200.0);
    // Out of VERT SPEED the wheel stays though the button selects 0, except
    // in the speed holds, where the next update shows 0.
    bench.pitch_toward_pitch_hold();
    bench.hold_altitude();
    bench.panel.frame();
    EXPECT_EQ(bench.wheel(), 1200.0);
    bench.pitch_toward_mach_hold(2);
    bench.panel.frame();
    EXPECT_EQ(bench.pitch_mode(), kIasHold);
    EXPECT_EQ(bench.wheel(), 0.0);
}

// The wheel and the TURN KNOB step again every few frames while held; every
// other control takes one step a click.
TEST(AutopilotPanel, TheWheelAndTheTurnKnobRepeatWhileHeld) {
    const struct {
        MousePoint where;
        uint32_t   counted;  // sent once a step
        int        steps;
    } controls[] = {
        {{205, 35}, kVsSet, 4},         {{205, 120}, kVsSet, 4},          // the wheel
        {{270, 75}, kTurnKnobMoved, 4}, {{330, 75}, kTurnKnobMoved, 4},   // the knob
        {{210, 75}, kAltitudeHoldOn, 1},                                  // the button
        {{420, 20}, kYawDamperOn, 1},                                     // the servos, up
        {{530, 50}, 0x10113, 1},                                          // the NAV SELECTOR, to LOC VOR
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(std::to_string(c.where.x) + "," + std::to_string(c.where.y));
        PanelBench bench;
        bench.panel.press("AUTOPILOT1", c.where);
        bench.panel.frame(3 * Panel::repeat_frames);
        bench.panel.release();
        bench.panel.frame(Panel::repeat_frames);
        EXPECT_EQ(count_keys(bench.panel.sim().take_keys(), c.counted), c.steps);
    }
    PanelBench bench;
    bench.panel.press("AUTOPILOT1", {90, 45});  // toward PITCH HOLD
    bench.panel.frame(3 * Panel::repeat_frames);
    bench.panel.release();
    EXPECT_EQ(bench.pitch_mode(), kGpExtMode);
}

// Each area takes clicks on its own pixels, edges included, and none
// beside them: the boxes of the panel's record.
TEST(AutopilotPanel, EachAreaCoversItsBoxExactly) {
    const Area areas[] = {
        {36, 29, 40, 40},   {77, 29, 40, 40},  {195, 25, 26, 30}, {202, 70, 20, 15},
        {195, 110, 26, 30}, {259, 60, 30, 40}, {319, 60, 30, 40}, {406, 10, 45, 35},
        {396, 86, 45, 35},  {479, 30, 40, 60}, {521, 30, 40, 60},
    };
    PanelBench bench;
    for (const Area& area : areas) {
        for (MousePoint p : area.corners())
            EXPECT_TRUE(bench.panel.click("AUTOPILOT1", p)) << p.x << "," << p.y;
        for (MousePoint p : area.beside())
            EXPECT_FALSE(bench.panel.click("AUTOPILOT1", p)) << p.x << "," << p.y;
    }
}

TEST(WheelButton, HoldsThePresentAltitudeWithoutChangingThePitchMode) {
    const struct {
        double altitude;
        int    held;
    } cases[] = {{12345.9, 12345}, {-20.5, -20}, {0.0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.altitude);
        PanelBench bench;
        bench.pitch_toward_mach_hold(2);
        bench.wheel_toward_climb(5);
        bench.pitch_toward_mach_hold(2);
        bench.fly(c.altitude, 700);
        bench.panel.sim().take_keys();
        bench.hold_altitude();
        EXPECT_EQ(bench.panel.sim().take_keys(), (Keys{{kAltitudeHoldOff, 0}, {kVsSet, 0}, {kVsHold, 0},
                                                        {kAltitudeSet, c.held}, {kAltitudeHoldOn, 0}}));
        bench.panel.frame();
        EXPECT_EQ(bench.pitch_mode(), kMachHold);
        // The selection is back at 0.
        bench.wheel_toward_climb();
        EXPECT_EQ(bench.panel.sim().keys().front(), (Key{kVsSet, 100}));
    }
}

// ---------------------------------------------------------------- TURN KNOB

TEST(TurnKnob, EveryStepTellsTheSimulatorAndTheDetentCentresIt) {
    PanelBench bench;
    bench.turn_knob_left();
    EXPECT_EQ(bench.panel.sim().take_keys(), (Keys{{kTurnKnobMoved, 1}, {kTurnKnobMode, 1}}));
    bench.panel.frame();
    EXPECT_EQ(bench.turn_pointer(), 1.0);
    bench.turn_knob_right();
    EXPECT_EQ(bench.panel.sim().take_keys(),
              (Keys{{kTurnKnobMoved, 1}, {kTurnKnobMode, 1}, {kTurnKnobCentred, 1}}));
    bench.panel.frame();
    EXPECT_EQ(bench.turn_pointer(), 0.0);
    // Through the detent from the other side, likewise.
    bench.turn_knob_right(2);
    bench.turn_knob_left(2);
    EXPECT_EQ(count_keys(bench.panel.sim().take_keys(), kTurnKnobCentred), 1);
}

TEST(TurnKnob, StopsAt32EitherWayWhileThePointerStopsAt30) {
    const struct {
        bool   left;
        int    back;  // clicks the other way after 40
        double pointer;
    } cases[] = {
        {true, 0, 30.0}, {true, 2, 30.0}, {true, 3, 29.0},        // the knob stood at 32
        {false, 0, -30.0}, {false, 2, -30.0}, {false, 3, -29.0},  // and at -32
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.left ? "left" : "right") + ", back " + std::to_string(c.back));
        PanelBench bench;
        if (c.left) {
            bench.turn_knob_left(40);
            bench.turn_knob_right(c.back);
        } else {
            bench.turn_knob_right(40);
            bench.turn_knob_left(c.back);
        }
        bench.panel.frame();
        EXPECT_EQ(bench.turn_pointer(), c.pointer);
        // Every click told the simulator, at the stop too.
        EXPECT_EQ(count_keys(bench.panel.sim().keys(), kTurnKnobMoved), 40 + c.back);
    }
}

// The pointer's dial: +45 at the left (248,88), 0 at the top, -45 at the
// right, seen from (300,87); it turns at most 3 degrees a tick.
TEST(TurnKnob, PointerTurnsLeftForPositiveSettingsAtThreeDegreesATick) {
    PanelBench bench;
    bench.turn_knob_left(30);
    bench.panel.frame();
    EXPECT_NEAR(bench.panel.element("AUTOPILOT1", 3).degrees, -3.0, 1e-9);
    bench.panel.frame(30);
    // Two thirds of the way from the top (0 deg) to +45's point (-91.1 deg).
    const double left = bearing({300, 87}, {248, 88});
    EXPECT_NEAR(bench.panel.element("AUTOPILOT1", 3).degrees, left * 30.0 / 45.0, 1e-6);
}

// ---------------------------------------------------------------- servo switch

TEST(ServoSwitch, UpEngagesTheAutopilotAtThePresentVerticalSpeed) {
    PanelBench bench;
    bench.fly(8000.0, 1500);
    bench.servos_up();
    EXPECT_EQ(bench.panel.sim().take_keys(), (Keys{{kYawDamperOn, 0}}));
    bench.servos_up();
    EXPECT_EQ(bench.panel.sim().take_keys(), (Keys{{kMasterOn, 0}, {kVsSet, 1500}, {kVsHold, 0},
                                                    {kAltitudeSet, 0}, {kAltitudeHoldOn, 0}}));
    bench.servos_up();  // the top stop
    EXPECT_THAT(bench.panel.sim().take_keys(), IsEmpty());
    bench.panel.frame();
    EXPECT_EQ(bench.servos(), kAutoPilot);
    // The selection is the vertical speed found.
    bench.wheel_toward_climb();
    EXPECT_EQ(bench.panel.sim().keys().front(), (Key{kVsSet, 1600}));
}

TEST(ServoSwitch, DownFromAutoPilotLetsGoAndLeavesTurnKnobAndVertSpeed) {
    PanelBench bench;
    bench.servos_up(2);
    bench.nav_toward_ext_nav(2);
    bench.pitch_toward_mach_hold(2);
    bench.panel.sim().set(kHeadingBug, 271.9);
    bench.panel.sim().take_keys();
    bench.servos_down();
    EXPECT_EQ(bench.panel.sim().take_keys(),
              (Keys{{kTurnKnobMoved, 1}, {kMasterOff, 0}, {kHeadingBugSet, 271}, {kVsSet, 0},
                    {kAltitudeSet, 0}, {kAltitudeHoldOff, 0}}));
    bench.panel.frame();
    EXPECT_EQ(bench.servos(), kYawDamper);
    EXPECT_EQ(bench.nav_mode(), kTurnKnob);
    EXPECT_EQ(bench.pitch_mode(), kVertSpeed);
    bench.servos_down();
    EXPECT_EQ(bench.panel.sim().take_keys(), (Keys{{kYawDamperOff, 0}}));
    bench.servos_down();  // the bottom stop
    EXPECT_THAT(bench.panel.sim().take_keys(), IsEmpty());
    bench.panel.frame();
    EXPECT_EQ(bench.servos(), kServosOff);
}

// ---------------------------------------------------------------- NAV SELECTOR

TEST(NavSelector, EachStepSendsItsEventsAndNoneBeyondTheEnds) {
    const struct {
        bool toward_ils;
        int  to;
        Keys keys;
    } walk[] = {
        {false, kHdgSel, {{0x10106, 0}}},
        {false, kExtNav, {{0x10347, 0}, {0x10113, 0}}},
        {false, kExtNav, {}},
        {true, kHdgSel, {{0x10347, 0}, {0x1011B, 0}, {0x10106, 0}}},
        {true, kTurnKnob, {{kTurnKnobMode, 0}}},
        {true, kLocVor, {{0x10113, 0}}},
        {true, kIls, {{0x1010E, 0}}},
        {true, kIls, {}},
        {false, kLocVor, {{0x10116, 0}, {0x10113, 0}}},
        {false, kTurnKnob, {{kTurnKnobMode, 0}, {0x1011B, 0}, {0x10116, 0}}},
    };
    PanelBench bench;
    for (const auto& step : walk) {
        SCOPED_TRACE(std::string(step.toward_ils ? "toward ILS, to " : "toward EXT NAV, to ") +
                     std::to_string(step.to));
        if (step.toward_ils)
            bench.nav_toward_ils();
        else
            bench.nav_toward_ext_nav();
        EXPECT_EQ(bench.panel.sim().take_keys(), step.keys);
        bench.panel.frame();
        EXPECT_EQ(bench.nav_mode(), step.to);
    }
}

// ---------------------------------------------------------------- interlocks

TEST(Interlocks, InIlsAGlideslopeDeviationJustBelowZeroTakesThePitchToVertSpeed) {
    const struct {
        double deviation;
        bool   to_vert_speed;
    } cases[] = {
        {-10.0, true}, {-1.0, true}, {-29.9, true},  // truncated: -29
        {-30.0, false}, {-30.5, false}, {0.0, false}, {-0.5, false}, {5.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deviation);
        PanelBench bench;
        bench.nav_toward_ils(2);
        bench.pitch_toward_mach_hold(2);
        bench.panel.sim().set(kGlideslopeDeviation, c.deviation);
        bench.panel.frame();
        EXPECT_EQ(bench.pitch_mode(), c.to_vert_speed ? kVertSpeed : kMachHold);
        // On every update while it holds.
        bench.pitch_toward_pitch_hold(3);
        bench.panel.frame();
        EXPECT_EQ(bench.pitch_mode(), c.to_vert_speed ? kVertSpeed : kGpExtMode);
    }
}

// The speed holds' zero on the wheel comes before the glideslope rule: in the
// update that takes IAS HOLD to VERT SPEED the wheel is zeroed first, and
// with the master off it keeps that 0.
TEST(Interlocks, TheWheelIsZeroedBeforeTheGlideslopeTakesThePitch) {
    PanelBench bench;
    bench.master(1.0);
    bench.wheel_toward_climb(10);
    bench.panel.frame();
    ASSERT_EQ(bench.wheel(), 1000.0);
    bench.master(0.0);
    bench.nav_toward_ils(2);
    bench.panel.frame();
    bench.pitch_toward_mach_hold();  // IAS HOLD
    bench.panel.sim().set(kGlideslopeDeviation, -10.0);
    bench.panel.frame();
    EXPECT_EQ(bench.pitch_mode(), kVertSpeed);
    EXPECT_EQ(bench.wheel(), 0.0);
}

TEST(Interlocks, TheGlideslopeIsWatchedInIlsAlone) {
    PanelBench bench;
    bench.nav_toward_ils();  // LOC VOR
    bench.pitch_toward_mach_hold();
    bench.panel.sim().set(kGlideslopeDeviation, -10.0);
    bench.panel.frame(3);
    EXPECT_EQ(bench.pitch_mode(), kIasHold);
}

// The knob is seen as its pointer last showed it: the update after the
// pointer has drawn it out of the detent moves the NAV SELECTOR.
TEST(Interlocks, TheKnobOutOfItsDetentTakesHdgSelAndExtNavToTurnKnob) {
    const struct {
        int  nav_clicks_toward_ext_nav;
        bool moves;
    } cases[] = {{1, true}, {2, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nav_clicks_toward_ext_nav);
        PanelBench bench;
        bench.nav_toward_ext_nav(c.nav_clicks_toward_ext_nav);
        bench.panel.frame();
        bench.forget();
        bench.turn_knob_right();
        bench.panel.sim().take_keys();
        bench.panel.frame();  // the update sees the knob centred; then the pointer shows -1
        EXPECT_EQ(bench.nav_mode(), kTurnKnob - c.nav_clicks_toward_ext_nav);
        EXPECT_THAT(bench.panel.sim().take_keys(), IsEmpty());
        bench.panel.frame();
        EXPECT_EQ(bench.nav_mode(), kTurnKnob);
        EXPECT_EQ(bench.panel.sim().take_keys(), c.moves ? (Keys{{kTurnKnobMode, 0}}) : Keys{});
    }
    // From LOC VOR and ILS the knob does not move the selector.
    PanelBench bench;
    bench.nav_toward_ils(2);
    bench.turn_knob_left();
    bench.panel.frame(3);
    EXPECT_EQ(bench.nav_mode(), kIls);
}

TEST(AutopilotPanel, NeverLooksAtThePower) {
    for (double battery : {0.0, 1.0}) {
        SCOPED_TRACE(battery);
        AutopilotBench bench;
        bench.power(battery == 1.0);
        bench.panel.frame();
        bench.panel.sim().take_keys();
        bench.servos_up(2);
        bench.wheel_toward_climb();
        bench.turn_knob_left();
        EXPECT_EQ(bench.panel.sim().take_keys().size(), 1u + 5u + 3u + 2u);
    }
}

}  // namespace
}  // namespace vorlan::autopilot
