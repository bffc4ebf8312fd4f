// The two horizontal situation indicators: compass card, course pointer,
// heading bug, TO/FROM arrow and deviation bar, each HSI with its own pointer
// state; the SPERRY_HSI's glideslope pointer; the knobs.
#include "flight/navigation_panel.h"

namespace vorlan::flight {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Where each HSI draws its parts, in tree order.
struct Hsi {
    const char* gauge;
    int         card, bug, to_from, course, bar;
};

constexpr Hsi kHsi    = {"HSI",        2, 3, 4, 5, 6};
constexpr Hsi kSperry = {"SPERRY_HSI", 2, 4, 6, 5, 7};
const Hsi     kBoth[] = {kHsi, kSperry};

struct CourseCase {
    const char* name;
    double      heading;
    double      course;
    double      pointer;  // degrees the course pointer turns
};

TEST(Hsi, CoursePointerTurnsByCourseLessHeadingAFullTurnOn) {
    const CourseCase cases[] = {
        {"heading 90, course 90: one degree left of up",   90.0,   90.0,  719},
        {"heading 0, course 359",                          0.0,    359.0, 1078},
        {"heading 359, course 0",                          359.0,  0.0,   360},
        {"both truncated to whole degrees",                90.9,   45.7,  674},
        {"a heading past a full turn: held as unsigned",   1100.0, 0.0,   4294966915.0},
    };
    for (const Hsi& hsi : kBoth) {
        for (const CourseCase& c : cases) {
            SCOPED_TRACE(std::string(hsi.gauge) + ", " + c.name);
            Instruments panel({hsi.gauge});
            panel.show({{kHeading, c.heading}, {kNav1Course, c.course}});
            EXPECT_EQ(panel.panel.value(hsi.gauge, hsi.course), c.pointer);
            EXPECT_EQ(panel.panel.element(hsi.gauge, hsi.course).degrees, c.pointer);  // no table: the value is the turn
            EXPECT_EQ(panel.panel.element(hsi.gauge, hsi.card).angle, c.heading);     // the card turns with the heading
        }
    }
}

// The heading bug is drawn before the course pointer on both gauges, so it
// takes the heading the course pointer stored the frame before.
TEST(Hsi, HeadingBugFollowsTheHeadingAFrameLate) {
    for (const Hsi& hsi : kBoth) {
        SCOPED_TRACE(hsi.gauge);
        Instruments panel({hsi.gauge});
        panel.show({{kHeading, 90.0}, {kHeadingBug, 120.0}}, 2);
        EXPECT_EQ(panel.panel.value(hsi.gauge, hsi.bug), 120 + 269 + 360);
        panel.show({{kHeading, 100.0}, {kHeadingBug, 130.5}});
        EXPECT_EQ(panel.panel.value(hsi.gauge, hsi.bug), 130 + 269 + 360);  // the new bug, the old heading
        panel.panel.frame();
        EXPECT_EQ(panel.panel.value(hsi.gauge, hsi.bug), 130 + 259 + 360);
    }
}

TEST(Hsi, ToFromArrowHiddenWithoutIndicationHalfRoundForFrom) {
    const struct {
        const char* name;
        double      indication;
        bool        hidden;
        double      arrow;  // with the course pointer at 719
    } cases[] = {
        {"no indication: hidden", 0.0,   true,  719},
        {"TO: along the course",  1.0,   false, 719},
        {"FROM: half round",      -1.0,  false, 899},
        {"a weak FROM",           -0.01, false, 899},
        {"a weak TO",             0.01,  false, 719},
    };
    for (const Hsi& hsi : kBoth) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(hsi.gauge) + ", " + c.name);
            Instruments panel({hsi.gauge});
            panel.show({{kHeading, 90.0}, {kNav1Course, 90.0}, {kToFrom, c.indication}}, 2);
            EXPECT_EQ(panel.panel.element(hsi.gauge, hsi.to_from).hidden, c.hidden);
            EXPECT_EQ(panel.panel.value(hsi.gauge, hsi.to_from), c.arrow);
            EXPECT_FALSE(panel.panel.element(hsi.gauge, hsi.course).hidden);
        }
    }
}

TEST(Hsi, ToFromArrowShowsAgainWhenTheIndicationReturns) {
    for (const Hsi& hsi : kBoth) {
        SCOPED_TRACE(hsi.gauge);
        Instruments panel({hsi.gauge});
        panel.show({{kToFrom, 0.0}});
        EXPECT_TRUE(panel.panel.element(hsi.gauge, hsi.to_from).hidden);
        panel.show({{kToFrom, -1.0}});
        EXPECT_FALSE(panel.panel.element(hsi.gauge, hsi.to_from).hidden);
        panel.show({{kToFrom, 0.0}});
        EXPECT_TRUE(panel.panel.element(hsi.gauge, hsi.to_from).hidden);
    }
}

// HSI draws its arrow before its course pointer, SPERRY_HSI after: on HSI the
// arrow lags a frame behind a new course. SPERRY_HSI is placed first, so an
// arrow that took the other gauge's course pointer would not lag.
TEST(Hsi, EachGaugeKeepsItsOwnPointers) {
    Instruments panel({"SPERRY_HSI", "HSI"});
    panel.show({{kHeading, 90.0}, {kNav1Course, 90.0}, {kToFrom, 1.0}}, 2);
    panel.show({{kNav1Course, 100.0}});
    EXPECT_EQ(panel.panel.value("SPERRY_HSI", kSperry.to_from), 729);
    EXPECT_EQ(panel.panel.value("HSI", kHsi.to_from), 719);
    panel.panel.frame();
    EXPECT_EQ(panel.panel.value("HSI", kHsi.to_from), 729);
}

TEST(Hsi, DeviationBarMovesWithTheDeviationAndTurnsWithHeadingLessCourse) {
    const struct {
        const char* name;
        double      heading, course, deviation;
        double      rotation;
    } cases[] = {
        {"heading 90, course 90",         90.0,  90.0,  0.0,   90.5},
        {"neither truncated",             90.75, 10.25, 12.5,  171.0},
        {"heading 0, course 45",          0.0,   45.0,  -30.0, 45.5},
    };
    for (const Hsi& hsi : kBoth) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(hsi.gauge) + ", " + c.name);
            Instruments panel({hsi.gauge});
            panel.show({{kHeading, c.heading}, {kNav1Course, c.course}, {kLateralDeviation, c.deviation}});
            EXPECT_DOUBLE_EQ(panel.panel.element(hsi.gauge, hsi.bar).angle, c.rotation);
            EXPECT_EQ(panel.panel.element(hsi.gauge, hsi.bar).y, c.deviation);
        }
    }
}

TEST(Hsi, SperryGlideslopePointerFollowsTheDeviation) {
    Instruments panel({"SPERRY_HSI"});
    panel.show({{kGlideslopeDeviation, -42.0}});
    EXPECT_EQ(panel.panel.element("SPERRY_HSI", 3).y, -42.0);
}

TEST(Hsi, KnobsSetCourseAndHeadingBugInTheSimulator) {
    Instruments panel({"HSI", "SPERRY_HSI"});
    panel.show({{kNav1Course, 359.0}, {kHeadingBug, 0.0}});
    panel.panel.sim().take_keys();
    for (MousePoint knob : {kHsiCourseUp, kHsiCourseDown, kHsiHeadingDown, kHsiHeadingUp})
        ASSERT_TRUE(panel.panel.click("HSI", knob));
    for (MousePoint knob : {kSperryHeadingDown, kSperryHeadingUp}) ASSERT_TRUE(panel.panel.click("SPERRY_HSI", knob));
    EXPECT_THAT(panel.panel.sim().take_keys(),
                ElementsAre(Key{kCourse1Up, 0}, Key{kCourse1Down, 0}, Key{kHeadingSelectDown, 0},
                            Key{kHeadingSelectUp, 0}, Key{kHeadingSelectDown, 0}, Key{kHeadingSelectUp, 0}));

    // The simulator turns them a degree a click, round the compass.
    ASSERT_TRUE(panel.panel.click("HSI", kHsiCourseUp));
    ASSERT_TRUE(panel.panel.click("SPERRY_HSI", kSperryHeadingDown));
    EXPECT_EQ(panel.panel.sim().get(kNav1Course), 0.0);
    EXPECT_EQ(panel.panel.sim().get(kHeadingBug), 359.0);

    // Held, a knob repeats.
    panel.panel.sim().take_keys();
    ASSERT_TRUE(panel.panel.press("HSI", kHsiCourseDown));
    panel.panel.frame(Panel::repeat_frames);
    panel.panel.release();
    EXPECT_EQ(count_keys(panel.panel.sim().take_keys(), kCourse1Down), 2);

    // SPERRY_HSI has no course knob; neither dial takes a click in its middle.
    EXPECT_FALSE(panel.panel.click("SPERRY_HSI", {240, 260}));
    EXPECT_FALSE(panel.panel.click("HSI", {150, 150}));
    EXPECT_THAT(panel.panel.sim().keys(), IsEmpty());
}

}  // namespace
}  // namespace vorlan::flight
