// ZEVO_ASI: the airspeed and speed-reference needles held on the 40 to 400
// knot scale, the Mach disc turning above 250 knots and Mach 0.36, and the
// speed-reference knob, which the simulator answers.
#include <cmath>

#include "flight/air_data.h"

namespace vorlan::flight {
namespace {

// Elements in tree order.
constexpr int kDisc           = 2;
constexpr int kAirspeedNeedle = 3;
constexpr int kReferenceBug   = 4;

constexpr DialPoint kPivot = {154, 153};
constexpr DialPoint kAt40  = {194, 37};
constexpr DialPoint kAt60  = {215, 45};
constexpr DialPoint kAt200 = {175, 280};
constexpr DialPoint kAt400 = {135, 33};

constexpr MousePoint kKnobDown = {245, 280};
constexpr MousePoint kKnobUp   = {280, 280};

// The Mach number as this gauge reads the variable.
double raw(double mach) { return mach * kZevoMachUnits; }

TEST(ZevoAsi, MachDiscTurnsAbove250KnotsAndMach036) {
    const struct {
        double knots, mach;
        double degrees;
    } cases[] = {
        {400.0, 0.80, 52.4},   // 158.4 for the Mach number less 106 for the speed
        {250.0, 0.80, 158.4},
        {249.9, 0.80, 0.0},    // below 250 knots the disc stands still
        {412.0, 0.80, 43.92},  // the disc takes the airspeed beyond the scale's end
        {250.0, 0.37, 3.6},
        {250.0, 0.36, 0.0},    // at Mach 0.36 or less it stands still
        {400.0, 0.36, 0.0},
        {300.0, 0.40, 0.0},    // 14.4 less 35.33: never turned back past 0
        {400.0, 0.40, 0.0},
        {0.0,   0.0,  0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.knots << " knots, Mach " << c.mach);
        const ElementView disc = first_frame("ZEVO_ASI", kDisc, {{kAirspeed, c.knots}, {kMach, raw(c.mach)}});
        EXPECT_NEAR(disc.angle, c.degrees, 1e-4);
        EXPECT_EQ(disc.x, 0.0);  // turned, never moved
        EXPECT_EQ(disc.y, 0.0);
    }
}

// Worked in single precision: the Mach number, the speed fraction, both
// terms and the angle are each a float, so the disc stands at the float
// these steps give (at 400 knots and Mach 0.80, a few millionths off 52.4).
TEST(ZevoAsi, MachDiscIsWorkedInSinglePrecision) {
    const struct {
        double knots, mach;
    } cases[] = {{400.0, 0.80}, {300.0, 0.80}, {327.3, 0.71}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.knots);
        volatile float mach           = static_cast<float>(raw(c.mach) * 3.2 / 65536.0);
        volatile float mach_term      = (mach - 0.36f) * 360.0f;
        volatile float speed_fraction = static_cast<float>((c.knots - 250.0) / 150.0);
        volatile float speed_term     = speed_fraction * 106.0f;
        volatile float angle          = mach_term - speed_term;
        const ElementView disc = first_frame("ZEVO_ASI", kDisc, {{kAirspeed, c.knots}, {kMach, raw(c.mach)}});
        EXPECT_EQ(disc.angle, static_cast<double>(angle));
    }
}

TEST(ZevoAsi, NeedlesStayOnTheScaleFrom40To400Knots) {
    const struct {
        double knots, shown;
    } cases[] = {{-5.0, 40.0}, {30.0, 40.0}, {40.0, 40.0}, {250.5, 250.5}, {400.0, 400.0}, {412.0, 400.0}};
    Instrument zevo("ZEVO_ASI");
    zevo.panel.sim().set_reactive(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.knots);
        zevo.set({{kAirspeed, c.knots}, {kSpeedReference, c.knots}});
        zevo.panel.frame();
        EXPECT_EQ(zevo.panel.value("ZEVO_ASI", kAirspeedNeedle), c.shown);
        EXPECT_EQ(zevo.panel.value("ZEVO_ASI", kReferenceBug), c.shown);
    }
}

// The needles and the disc show what the gauge fetched just before it was
// drawn, not what the simulator held at the update pass.
TEST(ZevoAsi, ShowsTheSpeedsAsTheyStandWhenTheGaugeIsDrawn) {
    Instrument zevo("ZEVO_ASI");
    zevo.panel.sim().set_reactive(false);
    zevo.set({{kAirspeed, 200.0}, {kSpeedReference, 150.0}, {kMach, raw(0.3)}});
    zevo.panel.between_passes(
        [&] { zevo.set({{kAirspeed, 400.0}, {kSpeedReference, 250.0}, {kMach, raw(0.8)}}); });
    zevo.panel.frame();
    zevo.panel.between_passes({});
    EXPECT_EQ(zevo.panel.value("ZEVO_ASI", kAirspeedNeedle), 400.0);
    EXPECT_EQ(zevo.panel.value("ZEVO_ASI", kReferenceBug), 250.0);
    EXPECT_NEAR(zevo.panel.value("ZEVO_ASI", kDisc), 52.4, 1e-4);  // (0.8 - 0.36) x 360 - 106
}

// Between rows a needle turns in proportion; the airspeed pointer turns 7
// degrees a tick at most, the bug 45.
TEST(ZevoAsi, NeedlesPointAtTheirRowsAndTurnAsFastAsTheirLimits) {
    EXPECT_NEAR(first_frame("ZEVO_ASI", kAirspeedNeedle, {{kAirspeed, 50.0}}).degrees,
                between(kPivot, kAt40, kAt60, 0.5), 1e-9);
    EXPECT_NEAR(first_frame("ZEVO_ASI", kReferenceBug, {}).degrees, toward(kPivot, kAt40), 1e-9);
    EXPECT_NEAR(first_frame("ZEVO_ASI", kReferenceBug, {{kSpeedReference, 400.0}}).degrees,
                toward(kPivot, kAt400), 1e-9);

    Instrument zevo("ZEVO_ASI");
    const double airspeed_before = zevo.draw(kAirspeedNeedle).degrees;
    const double bug_before      = zevo.panel.element("ZEVO_ASI", kReferenceBug).degrees;
    zevo.draw(kAirspeedNeedle, {{kAirspeed, 200.0}, {kSpeedReference, 200.0}});
    EXPECT_NEAR(turn(airspeed_before, zevo.panel.element("ZEVO_ASI", kAirspeedNeedle).degrees), 7.0, 1e-9);
    EXPECT_NEAR(turn(bug_before, zevo.panel.element("ZEVO_ASI", kReferenceBug).degrees), 45.0, 1e-9);
    zevo.panel.frame(30);
    EXPECT_NEAR(zevo.panel.element("ZEVO_ASI", kAirspeedNeedle).degrees, toward(kPivot, kAt200), 1e-9);
    EXPECT_NEAR(zevo.panel.element("ZEVO_ASI", kReferenceBug).degrees, toward(kPivot, kAt200), 1e-9);
}

// The knob's areas make the host send the simulator's own events; the
// module adds nothing. The simulator steps its speed reference a knot each.
TEST(ZevoAsi, KnobStepsTheSimulatorsSpeedReference) {
    Instrument zevo("ZEVO_ASI", {{kSpeedReference, 250.0}});
    zevo.panel.frame();
    ASSERT_TRUE(zevo.panel.click("ZEVO_ASI", kKnobDown));
    EXPECT_EQ(zevo.panel.sim().take_keys(), (Keys{{kSpeedReferenceDown, 0}}));
    EXPECT_EQ(zevo.draw(kReferenceBug).value, 249.0);
    ASSERT_TRUE(zevo.panel.click("ZEVO_ASI", kKnobUp));
    ASSERT_TRUE(zevo.panel.click("ZEVO_ASI", kKnobUp));
    EXPECT_EQ(zevo.panel.sim().take_keys(), (Keys{{kSpeedReferenceUp, 0}, {kSpeedReferenceUp, 0}}));
    EXPECT_EQ(zevo.draw(kReferenceBug).value, 251.0);

    // Held, each area sends again every few frames: the press and three repeats.
    ASSERT_TRUE(zevo.panel.press("ZEVO_ASI", kKnobUp));
    zevo.panel.frame(3 * Panel::repeat_frames);
    zevo.panel.release();
    EXPECT_EQ(count_keys(zevo.panel.sim().take_keys(), kSpeedReferenceUp), 4);
    EXPECT_EQ(zevo.draw(kReferenceBug).value, 255.0);
    ASSERT_TRUE(zevo.panel.press("ZEVO_ASI", kKnobDown));
    zevo.panel.frame(3 * Panel::repeat_frames);
    zevo.panel.release();
    EXPECT_EQ(count_keys(zevo.panel.sim().take_keys(), kSpeedReferenceDown), 4);
    EXPECT_EQ(zevo.draw(kReferenceBug).value, 251.0);
}

TEST(ZevoAsi, KnobAreasEndWhereTheirBoxesDo) {
    const struct {
        MousePoint point;
        uint32_t   key;  // 0: no area
    } cases[] = {
        {{232, 257}, kSpeedReferenceDown}, {{261, 305}, kSpeedReferenceDown}, {{262, 280}, 0},
        {{264, 257}, kSpeedReferenceUp},   {{293, 305}, kSpeedReferenceUp},   {{294, 280}, 0},
        {{240, 256}, 0},                   {{240, 306}, 0},                   {{270, 306}, 0},
        {{154, 153}, 0},
    };
    Instrument zevo("ZEVO_ASI");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.point.x << ", " << c.point.y << ")");
        EXPECT_EQ(zevo.panel.click("ZEVO_ASI", c.point), c.key != 0);
        const Keys sent = c.key ? Keys{{c.key, 0}} : Keys{};
        EXPECT_EQ(zevo.panel.sim().take_keys(), sent);
    }
}

TEST(ZevoAsi, SpeedReferenceStopsAtZeroInTheSimulator) {
    Instrument zevo("ZEVO_ASI", {{kSpeedReference, 0.5}});
    zevo.panel.click("ZEVO_ASI", kKnobDown);
    EXPECT_EQ(zevo.panel.sim().get(kSpeedReference), 0.0);
    zevo.panel.click("ZEVO_ASI", kKnobDown);
    EXPECT_EQ(zevo.panel.sim().get(kSpeedReference), 0.0);
    zevo.panel.click("ZEVO_ASI", kKnobUp);
    EXPECT_EQ(zevo.panel.sim().get(kSpeedReference), 1.0);
}

}  // namespace
}  // namespace vorlan::flight
