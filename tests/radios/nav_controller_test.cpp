// The navigation controller and the NAV windows: the NAV frequencies and the
// courses as the simulator holds them, the flight-director mode selector and
// the F/D TRIM wheel held in the module, and the key events its areas make
// the host send.
#include <cmath>

#include "radios/radio_panel.h"
#include "vocabulary/lighting.h"

namespace vorlan {
namespace {

using namespace radios;
using testing::ElementsAre;
using testing::ElementsAreArray;

using Digits = std::vector<double>;

struct NavPanel : RadioPanel {
    NavPanel() : RadioPanel({"NAV_CONTROLLER", "NAV1", "NAV2"}) {
        panel.sim().set_reactive(false);
        panel.start();
    }
};

TEST(NavWindows, BothGaugesShowEachReceiversFrequencyTheFrameAfterItChanges) {
    NavPanel nav;
    nav.panel.sim().set_bcd(kNav1, 0x1795);
    nav.panel.sim().set_bcd(kNav2, 0x1090);
    nav.panel.frame();
    EXPECT_THAT(nav.nav1_on_controller(), ElementsAre(1, 1, 7, 9, 5));  // 117.95
    EXPECT_THAT(nav.window("NAV1"), ElementsAre(1, 1, 7, 9, 5));
    EXPECT_THAT(nav.nav2_on_controller(), ElementsAre(1, 1, 0, 9, 0));  // 110.90
    EXPECT_THAT(nav.window("NAV2"), ElementsAre(1, 1, 0, 9, 0));

    nav.panel.sim().set_bcd(kNav1, 0x0800);
    nav.panel.frame();
    EXPECT_THAT(nav.nav1_on_controller(), ElementsAre(1, 0, 8, 0, 0));  // 108.00
    EXPECT_THAT(nav.window("NAV1"), ElementsAre(1, 0, 8, 0, 0));
    EXPECT_THAT(nav.nav2_on_controller(), ElementsAre(1, 1, 0, 9, 0));
}

TEST(NavWindows, TheFrequencyIsReadFromTheFirstFourBytesOfTheValue) {
    // A frequency read as a double would be a tiny number: all digits 0.
    NavPanel nav;
    nav.panel.sim().set_bcd(kNav1, 0x1795);
    ASSERT_LT(nav.panel.sim().get(kNav1), 1e-300);
    nav.panel.frame();
    EXPECT_THAT(nav.window("NAV1"), ElementsAre(1, 1, 7, 9, 5));
}

TEST(CourseCounters, RollLikeAMechanicalCounter) {
    struct Case {
        double course;
        Digits drums;  // hundreds, tens, units
    };
    const Case cases[] = {
        {9.5,   {0, 5, 9.5}},    // tens half-way from 0 to 1
        {99.5,  {5, 95, 9.5}},   // tens and hundreds both rolling
        {100.0, {10, 0, 0}},
        {359.0, {30, 50, 9}},    // the tens drum waits for 359.1
        {359.5, {30, 55, 9.5}},
        {123.4, {10, 20, 3.4}},  // the units drum keeps the fraction
    };
    for (const Case& c : cases) {
        for (bool first : {true, false}) {
            SCOPED_TRACE(std::string(first ? "COURSE 1 at " : "COURSE 2 at ") + std::to_string(c.course));
            NavPanel nav;
            nav.panel.sim().set(first ? kNav1Course : kNav2Course, c.course);
            nav.panel.sim().set(first ? kNav2Course : kNav1Course, 0.0);
            nav.panel.frame();
            const Digits shown = first ? nav.course1() : nav.course2();
            const Digits other = first ? nav.course2() : nav.course1();
            ASSERT_EQ(shown.size(), 3u);
            EXPECT_EQ(shown[0], c.drums[0]);
            EXPECT_EQ(shown[1], c.drums[1]);
            EXPECT_NEAR(shown[2], c.drums[2], 1e-9);
            EXPECT_THAT(other, ElementsAre(0, 0, 0));
        }
    }
}

TEST(NavController, EveryDrumStandsAtXOneAndMovesInYOnly) {
    NavPanel nav;
    nav.panel.frame();
    for (int n = 1; n <= nav.panel.element_count("NAV_CONTROLLER"); ++n) {
        const ElementView e = nav.panel.element("NAV_CONTROLLER", n);
        if (e.kind == KIND_MOVING_IMAGE) {
            EXPECT_EQ(e.x, 1.0) << "element " << n;
        }
    }
}

TEST(ModeSelector, StepsFromOffToOneBeyondGoAroundAndStopsAtBothEnds) {
    NavPanel nav;
    nav.panel.frame();
    EXPECT_EQ(nav.mode_knob(), kModeKnob);  // OFF
    nav.mode_toward_off();
    nav.panel.frame();
    EXPECT_EQ(nav.mode_knob(), kModeKnob);
    for (int mode = 1; mode <= 4; ++mode) {
        nav.mode_toward_go_around();
        nav.panel.frame();
        EXPECT_EQ(nav.mode_knob(), kModeKnob + mode);  // F/I, RADIO AUTO, RADIO MAN, G/A
    }
    // One step beyond G/A: a position without a knob image.
    nav.mode_toward_go_around();
    nav.panel.frame();
    EXPECT_EQ(nav.panel.value("NAV_CONTROLLER", 21), 5.0);
    EXPECT_EQ(nav.mode_knob(), -1);
    nav.mode_toward_go_around();
    nav.panel.frame();
    EXPECT_EQ(nav.panel.value("NAV_CONTROLLER", 21), 5.0);
    for (int mode = 4; mode >= 0; --mode) {
        nav.mode_toward_off();
        nav.panel.frame();
        EXPECT_EQ(nav.mode_knob(), kModeKnob + mode);
    }
    EXPECT_THAT(nav.panel.sim().keys(), testing::IsEmpty());
    EXPECT_THAT(nav.panel.sound_calls(), testing::IsEmpty());
}

TEST(TrimWheel, StepsByOneBetweenItsStopsAndRepeatsWhileHeld) {
    NavPanel nav;
    Panel&   panel = nav.panel;
    panel.frame();
    EXPECT_EQ(nav.trim_wheel(), 0.0);
    for (int n = 0; n < 20; ++n) panel.click("NAV_CONTROLLER", NavPanel::kTrimUpperArea);
    panel.frame();
    EXPECT_EQ(nav.trim_wheel(), 15.0);
    panel.click("NAV_CONTROLLER", NavPanel::kTrimLowerArea);
    panel.frame();
    EXPECT_EQ(nav.trim_wheel(), 14.0);
    for (int n = 0; n < 40; ++n) panel.click("NAV_CONTROLLER", NavPanel::kTrimLowerArea);
    panel.frame();
    EXPECT_EQ(nav.trim_wheel(), -15.0);

    // Held, the upper area steps again every few frames until let go.
    ASSERT_TRUE(panel.press("NAV_CONTROLLER", NavPanel::kTrimUpperArea));
    panel.frame(Panel::repeat_frames * 2);
    EXPECT_EQ(nav.trim_wheel(), -12.0);
    panel.release();
    panel.frame(Panel::repeat_frames * 2);
    EXPECT_EQ(nav.trim_wheel(), -12.0);
    EXPECT_THAT(panel.sim().keys(), testing::IsEmpty());
}

// Pressed and held for two repeats: the tuning, course and heading areas
// send their event three times, the lights' area once.
TEST(NavController, AreasMakeTheHostSendTheirKeyEvents) {
    struct Case {
        const char* control;
        MousePoint  point;
        uint32_t    event;
        bool        repeats;
    };
    const Case cases[] = {
        {"NAV 1 whole MHz down",   {160, 110}, kNav1Tuning[0], true},
        {"NAV 1 whole MHz up",     {160, 80},  kNav1Tuning[1], true},
        {"NAV 1 fraction down",    {190, 110}, kNav1Tuning[2], true},
        {"NAV 1 fraction up",      {190, 80},  kNav1Tuning[3], true},
        {"NAV 2 whole MHz down",   {460, 110}, kNav2Tuning[0], true},
        {"NAV 2 whole MHz up",     {460, 80},  kNav2Tuning[1], true},
        {"NAV 2 fraction down",    {490, 110}, kNav2Tuning[2], true},
        {"NAV 2 fraction up",      {490, 80},  kNav2Tuning[3], true},
        {"above the NAV 1 window", {160, 10},  lighting::kToggleNavLights, false},
        {"COURSE 1 down",          {70, 80},   kCourse1Down, true},
        {"COURSE 1 up",            {100, 80},  kCourse1Up, true},
        {"COURSE 2 down",          {580, 80},  kCourse2Down, true},
        {"COURSE 2 up",            {610, 80},  kCourse2Up, true},
        {"heading select down",    {330, 110}, kHeadingSelectDown, true},
        {"heading select up",      {360, 110}, kHeadingSelectUp, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        NavPanel nav;
        ASSERT_TRUE(nav.panel.press("NAV_CONTROLLER", c.point));
        nav.panel.frame(Panel::repeat_frames * 2);
        nav.panel.release();
        EXPECT_EQ(nav.panel.sim().keys(), Keys(c.repeats ? 3 : 1, Key{c.event, 0}));
    }
}

// With the simulator stand-in tuning, a click shows in both windows a frame later.
TEST(NavController, ATuningClickReachesTheSimulatorAndShowsInTheWindows) {
    RadioPanel nav({"NAV_CONTROLLER", "NAV1"});
    Panel&     panel = nav.panel;
    panel.sim().set_bcd(kNav1, 0x1795);
    panel.sim().set(kNav1Course, 359.0);
    panel.start();
    struct Step {
        MousePoint point;
        Digits     nav1;
    };
    const Step steps[] = {
        {{160, 80},  {1, 0, 8, 9, 5}},  // whole MHz up past 117 wraps to 108
        {{190, 80},  {1, 0, 8, 0, 0}},  // fraction up past .95 wraps to .00 of the same MHz
        {{190, 110}, {1, 0, 8, 9, 5}},
        {{160, 110}, {1, 1, 7, 9, 5}},
    };
    for (const Step& step : steps) {
        panel.click("NAV_CONTROLLER", step.point);
        panel.frame();
        EXPECT_THAT(nav.nav1_on_controller(), ElementsAreArray(step.nav1));
        EXPECT_THAT(nav.window("NAV1"), ElementsAreArray(step.nav1));
    }
    panel.click("NAV_CONTROLLER", {100, 80});  // COURSE 1 up from 359
    panel.frame();
    EXPECT_THAT(nav.course1(), ElementsAre(0, 0, 0));
}

// The glideslope capture is SPERRY_ADI's: it sets the flag whenever the
// deviation lies within 15, and in RADIO AUTO its pitch bar (element 5)
// shows the pitch less a fifth of the deviation while captured, the pitch
// less the trim while not. Each mode step below is made with the flag set
// and the deviation at 20, beyond capture; the selector is then brought to
// RADIO AUTO by steps that keep the flag.
TEST(ModeSelector, TheStepsThatLeaveOrEnterTheRadioModesClearTheGlideslopeCapture) {
    struct Case {
        int  from;
        bool toward_go_around;
        bool clears;
    };
    const Case cases[] = {
        {0, true, true},   {1, true, false},  {2, true, true},   {3, true, false},  {4, true, false},
        {5, true, false},  // at the end: nothing changes
        {5, false, false}, {4, false, false}, {3, false, false}, {2, false, true},
    };
    constexpr double kPitchDeg = 3.0, kDeviation = 20.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + (c.toward_go_around ? " toward G/A" : " toward OFF"));
        RadioPanel nav({"NAV_CONTROLLER", "SPERRY_ADI"});
        Panel&     panel = nav.panel;
        panel.sim().set_reactive(false);
        panel.sim().set(kPitch, kPitchDeg);
        panel.start();
        nav.modes_toward_go_around(c.from);
        panel.sim().set(kGlideslopeDeviation, 0.0);
        panel.frame();  // captured
        panel.sim().set(kGlideslopeDeviation, kDeviation);
        if (c.toward_go_around)
            nav.mode_toward_go_around();
        else
            nav.mode_toward_off();
        const int to = c.toward_go_around ? std::min(c.from + 1, 5) : c.from - 1;
        if (to == 1) nav.mode_toward_go_around();
        if (to > 2) nav.modes_toward_off(to - 2);
        panel.frame();
        EXPECT_EQ(panel.value("SPERRY_ADI", 5), c.clears ? kPitchDeg : kPitchDeg - kDeviation / 5);
    }
}

}  // namespace
}  // namespace vorlan
