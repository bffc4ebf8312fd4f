// ASI: the airspeed and maximum-speed pointers stopping at 400, the
// reference bug's knob, and the four speed bugs: pushed down the stack as
// one is lowered onto the next, carried up the stack at every update.
#include <array>
#include <cmath>

#include "flight/air_data.h"

namespace vorlan::flight {
namespace {

// Elements in tree order.
constexpr int kReferenceNeedle = 3;
constexpr int kMaxSpeedNeedle  = 4;
constexpr int kAirspeedNeedle  = 5;
constexpr int kBugNeedle[4]    = {9, 8, 7, 6};  // bug 0, the slowest, is drawn last

// The needles turn about one point; the dial's rows, in knots.
constexpr DialPoint kPivot       = {145, 141};
constexpr DialPoint kAt0         = {160, 26};
constexpr DialPoint kAirspeedAt0 = {162, 28};  // the airspeed pointer's own zero
constexpr DialPoint kAt100       = {232, 73};
constexpr DialPoint kAt120       = {251, 109};
constexpr DialPoint kAt250       = {48, 212};
constexpr DialPoint kAt300       = {18, 131};
constexpr DialPoint kAt400       = {118, 23};

// Where the pilot clicks: the knob below the dial, and each bug's pair of
// areas on the rim.
constexpr MousePoint kReferenceDown = {20, 240};
constexpr MousePoint kReferenceUp   = {50, 240};
constexpr MousePoint kBugDown[4]    = {{203, 25}, {243, 65}, {243, 219}, {203, 254}};
constexpr MousePoint kBugUp[4]      = {{223, 25}, {263, 65}, {263, 219}, {223, 254}};

using Bugs = std::array<int, 4>;  // bug 0 first

// The ASI on a panel of its own, and what the pilot does with its bugs.
struct AsiPanel : Instrument {
    AsiPanel() : Instrument("ASI") { panel.frame(); }

    // The bugs as the next frame draws them, after that frame's update.
    Bugs bugs() {
        panel.frame();
        Bugs shown{};
        for (int bug = 0; bug < 4; ++bug) shown[bug] = static_cast<int>(panel.value(gauge, kBugNeedle[bug]));
        return shown;
    }
    int reference() {
        panel.frame();
        return static_cast<int>(panel.value(gauge, kReferenceNeedle));
    }

    void click(MousePoint point, int times = 1) {
        for (int n = 0; n < times; ++n) ASSERT_TRUE(panel.click(gauge, point));
    }
    void lower(int bug, int clicks = 1) { click(kBugDown[bug], clicks); }
    void raise(int bug, int clicks = 1) { click(kBugUp[bug], clicks); }

    // Sets an ascending stack, slowest bug first, click by click.
    void stack(Bugs target) {
        for (int bug = 0; bug < 4; ++bug) {
            const int now = bugs()[bug];
            if (target[bug] < now) lower(bug, now - target[bug]);
            if (target[bug] > now) raise(bug, target[bug] - now);
        }
        ASSERT_EQ(bugs(), target);
    }
};

TEST(Asi, StartsWithTheBugsAt100To109AndTheReferenceAt104) {
    AsiPanel asi;
    EXPECT_EQ(asi.bugs(), (Bugs{100, 103, 106, 109}));
    EXPECT_EQ(asi.reference(), 104);
}

struct StackCase {
    const char* name;
    Bugs        from;
    int         bug;  // lowered
    int         clicks;
    Bugs        to;
};

TEST(AsiBugs, ABugLoweredOntoTheNextPushesItDownTheStack) {
    const StackCase cases[] = {
        {"far from its neighbour, it moves alone",    {100, 103, 106, 109}, 3, 1, {100, 103, 106, 108}},
        {"bug 1 onto bug 0: the second click pushes", {100, 103, 106, 109}, 1, 2, {98, 101, 106, 109}},
        {"bug 3 into a tight stack pushes all three", {98, 100, 102, 104},  3, 1, {96, 98, 100, 103}},
        {"the push stops at the first pair apart",    {90, 100, 102, 104},  3, 1, {90, 98, 100, 103}},
        {"bug 2 pushes bug 1 and no further",         {100, 110, 112, 120}, 2, 1, {100, 108, 111, 120}},
        {"pushed bugs may go below 40",               {40, 42, 44, 46},     3, 1, {38, 40, 42, 45}},
        {"the bug clicked stops at 40",               {40, 42, 44, 46},     1, 3, {36, 40, 44, 46}},
        {"bug 0 stops at 40",                         {40, 42, 44, 46},     0, 2, {40, 42, 44, 46}},
    };
    for (const StackCase& c : cases) {
        SCOPED_TRACE(c.name);
        AsiPanel asi;
        asi.stack(c.from);
        asi.lower(c.bug, c.clicks);
        EXPECT_EQ(asi.bugs(), c.to);
    }
}

// The push looks only down from the bug clicked, pair by pair, and stops at
// the first pair far enough apart, even with a crossed pair below it.
TEST(AsiBugs, ThePushStopsAboveACrossedPairThatTheUpdateThenSorts) {
    AsiPanel asi;
    asi.raise(0, 3);  // bug 0 onto bug 1 at 103, before any update
    asi.lower(2);     // 105 stands 2 above bug 1: nothing is pushed
    EXPECT_EQ(asi.bugs(), (Bugs{103, 105, 107, 109}));
}

struct OrderCase {
    const char* name;
    int         bug;  // raised
    int         clicks;
    Bugs        to;  // after one update
};

// Raising a bug moves it alone; the next update carries every bug too close
// above its lower neighbour to 2 knots above it, slowest first, so that one
// update sorts the whole stack, past 400 if need be.
TEST(AsiBugs, EachUpdateCarriesTheBugsAboveARaisedOneUpTheStack) {
    const OrderCase cases[] = {
        {"bug 3 raised alone",                     3, 10,  {100, 103, 106, 119}},
        {"bug 0 past bug 1",                       0, 4,   {104, 106, 108, 110}},
        {"bug 1 onto bug 2",                       1, 3,   {100, 106, 108, 110}},
        {"bug 0 to 400 carries the rest past it",  0, 305, {400, 402, 404, 406}},
        {"bug 3 stops at 400",                     3, 300, {100, 103, 106, 400}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        AsiPanel asi;
        asi.raise(c.bug, c.clicks);
        EXPECT_EQ(asi.bugs(), c.to);
    }
}

// A click takes a bug carried past 400 back to 400, and the next update
// carries it up again; lowered, it pushes the stack down with it.
TEST(AsiBugs, BugsCarriedPast400StayInOrder) {
    AsiPanel asi;
    asi.raise(0, 300);
    EXPECT_EQ(asi.bugs(), (Bugs{400, 402, 404, 406}));
    asi.raise(3);
    EXPECT_EQ(asi.bugs(), (Bugs{400, 402, 404, 406}));
    asi.lower(3, 6);
    EXPECT_EQ(asi.bugs(), (Bugs{394, 396, 398, 400}));
}

TEST(AsiReference, StepsBetween40And400AndMovesNoSpeedBug) {
    AsiPanel asi;
    asi.click(kReferenceUp);
    EXPECT_EQ(asi.reference(), 105);
    asi.click(kReferenceDown, 65);
    EXPECT_EQ(asi.reference(), 40);
    asi.click(kReferenceDown);
    EXPECT_EQ(asi.reference(), 40);
    asi.click(kReferenceUp, 360);
    EXPECT_EQ(asi.reference(), 400);
    asi.click(kReferenceUp);
    EXPECT_EQ(asi.reference(), 400);
    EXPECT_EQ(asi.bugs(), (Bugs{100, 103, 106, 109}));
}

// Each area steps one setting a knot a click, and on while held; its
// neighbour's box begins where its own ends. The bugs stand far apart, so
// that none pushes another.
TEST(AsiMouse, EachAreaStepsItsOwnSetting) {
    enum Setting { kReference, kBug0, kBug1, kBug2, kBug3 };
    const struct {
        MousePoint point;
        Setting    setting;
        int        step;
    } cases[] = {
        {kReferenceDown, kReference, -1}, {{36, 270}, kReference, -1},  // the down area ends at x 36, y 270
        {kReferenceUp,   kReference, +1}, {{37, 214}, kReference, +1},
        {kBugDown[0],    kBug0,      -1}, {{212, 44}, kBug0,      -1},
        {kBugUp[0],      kBug0,      +1}, {{213, 5},  kBug0,      +1},
        {kBugDown[1],    kBug1,      -1}, {{233, 45}, kBug1,      -1},
        {kBugUp[1],      kBug1,      +1}, {{272, 84}, kBug1,      +1},
        {kBugDown[2],    kBug2,      -1}, {{252, 236}, kBug2,     -1},
        {kBugUp[2],      kBug2,      +1}, {{253, 202}, kBug2,     +1},
        {kBugDown[3],    kBug3,      -1}, {{193, 237}, kBug3,     -1},
        {kBugUp[3],      kBug3,      +1}, {{232, 271}, kBug3,     +1},
    };
    const Bugs apart = {100, 120, 140, 160};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.point.x << ", " << c.point.y << ")");
        AsiPanel asi;
        asi.stack(apart);
        const auto settings = [&] {
            const Bugs bugs = asi.bugs();
            return std::array<int, 5>{asi.reference(), bugs[0], bugs[1], bugs[2], bugs[3]};
        };
        std::array<int, 5> expected = {104, apart[0], apart[1], apart[2], apart[3]};
        asi.click(c.point);
        expected[c.setting] += c.step;
        EXPECT_EQ(settings(), expected);
        ASSERT_TRUE(asi.panel.press("ASI", c.point));
        asi.panel.frame(3 * Panel::repeat_frames);
        asi.panel.release();
        expected[c.setting] += 4 * c.step;  // the press and three repeats
        EXPECT_EQ(settings(), expected);
    }
    AsiPanel asi;
    for (MousePoint outside : {MousePoint{9, 213}, MousePoint{65, 240}, MousePoint{233, 5}, MousePoint{150, 150}})
        EXPECT_FALSE(asi.panel.click("ASI", outside));
}

TEST(AsiPointers, StopAt400WithNoLowerStop) {
    const struct {
        double airspeed, max_speed;  // knots
        double airspeed_shown, max_speed_shown;
    } cases[] = {
        {412.0, 401.0, 400.0, 400.0},
        {400.0, 400.0, 400.0, 400.0},
        {399.5, 400.5, 399.5, 400.0},
        {250.0, 250.0, 250.0, 250.0},
        {-12.0, -3.0,  -12.0, -3.0},
    };
    Instrument asi("ASI");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.airspeed);
        asi.set({{kAirspeed, c.airspeed}, {kMaxSpeed, c.max_speed * kMaxSpeedUnits}});
        asi.panel.frame();
        EXPECT_EQ(asi.panel.value("ASI", kAirspeedNeedle), c.airspeed_shown);
        EXPECT_EQ(asi.panel.value("ASI", kMaxSpeedNeedle), c.max_speed_shown);
    }
}

// Where the needles stand on the dial: the airspeed pointer's zero lies on a
// point of its own; between rows a needle turns in proportion.
TEST(AsiDial, NeedlesPointAtTheirRows) {
    const auto mid = [](DialPoint a, DialPoint b, double t) { return between(kPivot, a, b, t); };
    const struct {
        const char* name;
        int         element;
        Vars        vars;
        double      degrees;
    } cases[] = {
        {"airspeed 0",              kAirspeedNeedle,     {},                                  toward(kPivot, kAirspeedAt0)},
        {"maximum speed 0",         kMaxSpeedNeedle,     {},                                  toward(kPivot, kAt0)},
        {"airspeed 110",            kAirspeedNeedle,     {{kAirspeed, 110.0}},                mid(kAt100, kAt120, 0.5)},
        {"airspeed 412",            kAirspeedNeedle,     {{kAirspeed, 412.0}},                toward(kPivot, kAt400)},
        {"maximum speed 250",       kMaxSpeedNeedle,     {{kMaxSpeed, 250.0 * kMaxSpeedUnits}}, toward(kPivot, kAt250)},
        {"reference bug at 104",    kReferenceNeedle, {},                                  mid(kAt100, kAt120, 0.2)},
        {"bug 0 at 100",            kBugNeedle[0], {},                                  toward(kPivot, kAt100)},
        {"bug 3 at 109",            kBugNeedle[3], {},                                  mid(kAt100, kAt120, 0.45)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(first_frame("ASI", c.element, c.vars).degrees, c.degrees, 1e-9);
    }
}

// The airspeed pointer turns as far as it must at once; every other needle
// 3 degrees a tick at most.
TEST(AsiDial, OnlyTheAirspeedPointerTurnsWithoutLimit) {
    AsiPanel asi;
    double before[10] = {};
    for (int n = kReferenceNeedle; n <= 9; ++n) before[n] = asi.panel.element("ASI", n).degrees;
    asi.set({{kAirspeed, 300.0}, {kMaxSpeed, 300.0 * kMaxSpeedUnits}});
    asi.click(kReferenceUp, 100);
    asi.raise(0, 100);  // the update carries bugs 1 to 3 along
    asi.panel.frame();
    const auto turned = [&](int n) { return std::abs(turn(before[n], asi.panel.element("ASI", n).degrees)); };
    EXPECT_NEAR(turned(kAirspeedNeedle), std::abs(turn(toward(kPivot, kAirspeedAt0), toward(kPivot, kAt300))), 1e-9);
    EXPECT_GT(turned(kAirspeedNeedle), 90.0);
    for (int n : {kReferenceNeedle, kMaxSpeedNeedle, kBugNeedle[0], kBugNeedle[1], kBugNeedle[2], kBugNeedle[3]})
        EXPECT_NEAR(turned(n), 3.0, 1e-9) << n;
}

}  // namespace
}  // namespace vorlan::flight
