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
    // Element numbers start at 1, as the panel's value and element calls take them; the record
    // tests subtract 1 to index the elements vector. A part with a lower number is drawn earlier,
    // which decides whether it sees pointer state from this frame or from the one before.
    int         card, bug, to_from, course, bar;
};

constexpr Hsi kHsi    = {"HSI",        2, 3, 4, 5, 6};
// Element 3 is the glideslope pointer here, which moves the bug to 4. The arrow at 6 follows the
// course pointer at 5, so unlike on HSI it can use that pointer's value in the same frame.
constexpr Hsi kSperry = {"SPERRY_HSI", 2, 4, 6, 5, 7};
const Hsi     kBoth[] = {kHsi, kSperry};

struct CourseCase {
    const char* name;
    double      heading;
    double      course;
    // Whole course less whole heading, plus 719, which is 359 and a full turn of 360. Course 359
    // on heading 0 gives 1078, and course 0 on heading 359 gives 360, so headings from 0 to 359
    // keep the value positive.
    double      pointer;  // degrees the course pointer turns
};

// Each input is truncated before the subtraction: 45 - 90 + 719 = 674, where truncating only the
// result would give 673. Heading 1100 gives -381, which as a 32-bit unsigned value is 4294967296 -
// 381 = 4294966915.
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
        // Two frames are needed: in the first the course pointer stores 359 - 90 = 269, and in the
        // second the bug picks that up.
        panel.show({{kHeading, 90.0}, {kHeadingBug, 120.0}}, 2);
        EXPECT_EQ(panel.panel.value(hsi.gauge, hsi.bug), 120 + 269 + 360);
        panel.show({{kHeading, 100.0}, {kHeadingBug, 130.5}});
        // The bug setting 130.5 is truncated to 130. Had the new heading reached the bug at once,
        // the value would be 749 and not 759.
        EXPECT_EQ(panel.panel.value(hsi.gauge, hsi.bug), 130 + 269 + 360);  // the new bug, the old heading
        // No variable changes here; the extra frame alone brings in the 359 - 100 = 259 stored
        // during the last one.
        panel.panel.frame();
        EXPECT_EQ(panel.panel.value(hsi.gauge, hsi.bug), 130 + 259 + 360);
    }
}

// The arrow copies the course pointer's value and adds 180 when the indication is negative: 719 +
// 180 = 899. The weak cases show that the sign decides, since an indication truncated to a whole
// number would turn 0.01 into 0 and hide the arrow. A hidden arrow still gets its value.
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
            // The second frame is for HSI, whose arrow is drawn before the course pointer and
            // would otherwise show the pointer left by the constructor's frame.
            panel.show({{kHeading, 90.0}, {kNav1Course, 90.0}, {kToFrom, c.indication}}, 2);
            EXPECT_EQ(panel.panel.element(hsi.gauge, hsi.to_from).hidden, c.hidden);
            EXPECT_EQ(panel.panel.value(hsi.gauge, hsi.to_from), c.arrow);
            // On HSI the course pointer is the arrow's child in the element chain, so this also
            // checks that hiding the arrow does not mark its child hidden.
            EXPECT_FALSE(panel.panel.element(hsi.gauge, hsi.course).hidden);
        }
    }
}

TEST(Hsi, ToFromArrowShowsAgainWhenTheIndicationReturns) {
    for (const Hsi& hsi : kBoth) {
        SCOPED_TRACE(hsi.gauge);
        // One panel is kept through all three settings, so the hidden mark must be cleared as well
        // as set. A single frame is enough each time because the arrow reads the indication
        // itself, not a value stored by another part.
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
    // Only the course changes; heading and indication stay as set in the simulator. The new
    // pointer value is 100 - 90 + 719 = 729, and a TO indication adds nothing to it.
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
        // Heading less course plus 90.5, with fractions kept: 90.75 - 10.25 + 90.5 = 171.0. The
        // sense is opposite to the course pointer's, which takes course less heading.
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
            // This y is the value before the source's scale is applied, so it equals the deviation
            // although the record scales it by -0.682813 on HSI and -0.632813 on SPERRY_HSI.
            EXPECT_EQ(panel.panel.element(hsi.gauge, hsi.bar).y, c.deviation);
        }
    }
}

TEST(Hsi, SperryGlideslopePointerFollowsTheDeviation) {
    Instruments panel({"SPERRY_HSI"});
    panel.show({{kGlideslopeDeviation, -42.0}});
    // The value is again unscaled: the record's factor of 0.6 would make it -25.2.
    EXPECT_EQ(panel.panel.element("SPERRY_HSI", 3).y, -42.0);
}

TEST(Hsi, KnobsSetCourseAndHeadingBugInTheSimulator) {
    Instruments panel({"HSI", "SPERRY_HSI"});
    panel.show({{kNav1Course, 359.0}, {kHeadingBug, 0.0}});
    panel.panel.sim().take_keys();
    // Ups and downs come in pairs, so the course is back at 359 and the bug at 0 afterwards, which
    // the wrap checks below depend on.
    for (MousePoint knob : {kHsiCourseUp, kHsiCourseDown, kHsiHeadingDown, kHsiHeadingUp})
        ASSERT_TRUE(panel.panel.click("HSI", knob));
    for (MousePoint knob : {kSperryHeadingDown, kSperryHeadingUp}) ASSERT_TRUE(panel.panel.click("SPERRY_HSI", knob));
    EXPECT_THAT(panel.panel.sim().take_keys(),
                ElementsAre(Key{kCourse1Up, 0}, Key{kCourse1Down, 0}, Key{kHeadingSelectDown, 0},
                            Key{kHeadingSelectUp, 0}, Key{kHeadingSelectDown, 0}, Key{kHeadingSelectUp, 0}));

    // The simulator turns them a degree a click, round the compass.
    ASSERT_TRUE(panel.panel.click("HSI", kHsiCourseUp));
    // Both gauges' heading knobs act on the same simulator variable. Down from 0 must wrap to 359,
    // just as the course above wraps from 359 to 0.
    ASSERT_TRUE(panel.panel.click("SPERRY_HSI", kSperryHeadingDown));
    EXPECT_EQ(panel.panel.sim().get(kNav1Course), 0.0);
    EXPECT_EQ(panel.panel.sim().get(kHeadingBug), 359.0);

    // Held, a knob repeats.
    panel.panel.sim().take_keys();
    ASSERT_TRUE(panel.panel.press("HSI", kHsiCourseDown));
    panel.panel.frame(Panel::repeat_frames);
    panel.panel.release();
    // One key comes from the press and one from the repeat. Taking the keys also empties the list,
    // so the last check sees only what the two refused clicks might send.
    EXPECT_EQ(count_keys(panel.panel.sim().take_keys(), kCourse1Down), 2);

    // SPERRY_HSI has no course knob; neither dial takes a click in its middle.
    EXPECT_FALSE(panel.panel.click("SPERRY_HSI", {240, 260}));
    EXPECT_FALSE(panel.panel.click("HSI", {150, 150}));
    EXPECT_THAT(panel.panel.sim().keys(), IsEmpty());
}

// A sprite's sources: x, y and angle, each a variable, whether a function
// computes it, and its scale.
using SpriteSources = std::vector<std::tuple<uint32_t, bool, double>>;

SpriteSources sources_of(const ElementRecord& sprite) {
    SpriteSources sources;
    for (const SourceRecord& s : sprite.sources) sources.emplace_back(s.sim_var, s.has_update, s.scale);
    return sources;
}

TEST(Hsi, RecordsAsTheHostReadsThem) {
    Panel panel;
    panel.place("HSI");
    const GaugeRecords& hsi = panel.records("HSI");
    EXPECT_FALSE(hsi.has_service);
    // The three needles stand at (150, 150), the point both sprites use as their pivot; moving one
    // part alone would put it off the common centre.
    expect_chain(hsi, {{KIND_STATIC_IMAGE, 4864, 1, 0, 0, 0, 0, 0x1},
                       {KIND_SPRITE, 4896, 2, 22, 22, 150, 150, 0x4003},
                       {KIND_NEEDLE, 4928, 1, 150, 150, 8, 128, 0x4003},
                       {KIND_NEEDLE, 4944, 1, 150, 150, 13, 45, 0x4003},
                       {KIND_NEEDLE, 4912, 1, 150, 150, 89, 106, 0x4003},
                       {KIND_SPRITE, 4880, 2, 22, 22, 150, 150, 0x4003}});
    const ElementRecord& card = hsi.elements[kHsi.card - 1];
    const ElementRecord& bar  = hsi.elements[kHsi.bar - 1];
    EXPECT_EQ(sources_of(card), (SpriteSources{{0, false, 0}, {0, false, 0}, {0x51, false, 1}}));
    // The deviation feeds y directly, while the angle needs a function because it combines heading
    // and course.
    EXPECT_EQ(sources_of(bar), (SpriteSources{{0, false, 0}, {0x28, false, -0.682813}, {0x2D, true, 1}}));
    EXPECT_EQ(std::make_pair(card.texture_scale_x, card.texture_scale_y), std::make_pair(0.98f, 0.98f));
    EXPECT_EQ(std::make_pair(bar.texture_scale_x, bar.texture_scale_y), std::make_pair(1.5f, 1.5f));
    // The gyro's failure on both sprites, and on nothing else.
    for (const ElementRecord& e : hsi.elements) {
        SCOPED_TRACE(e.number);
        if (e.kind != KIND_SPRITE) {
            EXPECT_TRUE(e.failures.empty());
            continue;
        }
        // The assertion stops the test before the first failure is indexed, which an empty list
        // would not allow.
        ASSERT_EQ(e.failures.size(), 1u);
        EXPECT_EQ(std::make_tuple(e.failures[0].key, e.failures[0].action), std::make_tuple(0x08u, 0u));
    }
    // The pointers are the module's: no variable, no table, no turn limit.
    for (int n : {kHsi.bug, kHsi.to_from, kHsi.course}) {
        const ElementRecord& pointer = hsi.elements[n - 1];
        EXPECT_EQ(std::make_tuple(pointer.sources[0].sim_var, pointer.sources[0].has_update), std::make_tuple(0u, true));
        EXPECT_TRUE(pointer.table.empty());
        // Without a limit the pointers reach a new angle in one frame, as the turn tests above
        // expect.
        EXPECT_EQ(pointer.max_degrees_per_tick, 0);
    }
    // Each area must contain the point that the click test uses: course down spans x 227 to 258
    // and y 234 to 298, which holds (240, 260). The rows are compared in list order, down before
    // up.
    expect_knobs(hsi, {{227, 234, 32, 65, CURSOR_DOWN, 0x20200000, kCourse1Down},
                       {260, 234, 32, 65, CURSOR_UP, 0x20200000, kCourse1Up},
                       {12, 234, 32, 65, CURSOR_DOWN, 0x20200000, kHeadingSelectDown},
                       {45, 234, 32, 65, CURSOR_UP, 0x20200000, kHeadingSelectUp}});
}

TEST(Hsi, SperryRecordsAsTheHostReadsThem) {
    Panel panel;
    panel.place("SPERRY_HSI");
    const GaugeRecords& sperry = panel.records("SPERRY_HSI");
    EXPECT_FALSE(sperry.has_service);
    // Elements 8 to 11 are the DME2 window and 12 to 15 the DME1 window, with the same bitmaps as
    // the separate DME gauges. The needles stand at (203, 218), the sprites' pivot.
    expect_chain(sperry, {{KIND_STATIC_IMAGE, 14592, 1, 0, 0, 0, 0, 0x1},
                          {KIND_SPRITE, 14624, 2, 75, 87, 203, 218, 0x4003},
                          {KIND_SLIDER, 14688, 1, 357, 216, 0, 0, 0x4003},
                          {KIND_NEEDLE, 14656, 1, 203, 218, 16, 130, 0x4003},
                          {KIND_NEEDLE, 14640, 1, 203, 218, 89, 106, 0x4003},
                          {KIND_NEEDLE, 14672, 1, 203, 218, 13, 54, 0x4003},
                          {KIND_SPRITE, 14608, 2, 75, 87, 203, 218, 0x4003},
                          {KIND_ICON, 6176, 1, 20, 34, 0, 0, 0x4003},
                          {KIND_MOVING_IMAGE, 6192, 2, 284, 55, 0, 0, 0x4003},
                          {KIND_MOVING_IMAGE, 6192, 2, 310, 55, 0, 0, 0x4003},
                          {KIND_MOVING_IMAGE, 6208, 2, 333, 51, 0, 0, 0x4003},
                          {KIND_ICON, 6176, 1, 20, 34, 0, 0, 0x4003},
                          {KIND_MOVING_IMAGE, 6192, 2, 42, 55, 0, 0, 0x4003},
                          {KIND_MOVING_IMAGE, 6192, 2, 67, 55, 0, 0, 0x4003},
                          {KIND_MOVING_IMAGE, 6208, 2, 91, 51, 0, 0, 0x4003}});
    const ElementRecord& card = sperry.elements[kSperry.card - 1];
    const ElementRecord& bar  = sperry.elements[kSperry.bar - 1];
    EXPECT_EQ(sources_of(card), (SpriteSources{{0, false, 0}, {0, false, 0}, {0x51, false, 1}}));
    EXPECT_EQ(sources_of(bar), (SpriteSources{{0, false, 0}, {0x28, false, -0.632813}, {0x2D, true, 1}}));
    EXPECT_EQ(std::make_pair(card.texture_scale_x, card.texture_scale_y), std::make_pair(1.0f, 1.0f));
    EXPECT_EQ(std::make_pair(bar.texture_scale_x, bar.texture_scale_y), std::make_pair(1.5f, 1.5f));
    for (const ElementRecord& e : sperry.elements) EXPECT_TRUE(e.failures.empty()) << e.number;
    // Index 2 is element 3. Its second source drives y and its first has neither variable nor
    // scale, so the pointer moves only vertically.
    const std::vector<SourceRecord>& glideslope = sperry.elements[2].sources;
    EXPECT_EQ(std::make_tuple(glideslope[1].sim_var, glideslope[1].has_update, glideslope[1].scale),
              std::make_tuple(0x29u, false, 0.6));
    EXPECT_EQ(std::make_tuple(glideslope[0].sim_var, glideslope[0].scale), std::make_tuple(0u, 0.0));
    expect_knobs(sperry, {{302, 315, 45, 45, CURSOR_DOWN, 0x20200000, kHeadingSelectDown},
                          {353, 315, 45, 45, CURSOR_UP, 0x20200000, kHeadingSelectUp}});
}

}  // namespace
}  // namespace vorlan::flight
