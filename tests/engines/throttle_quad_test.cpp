// The throttle quadrant: lever images from the simulator, fuel levers and the
// engine commands they give, throttle levers set from the pointer, the flap
// and speed-brake detents, and the takeoff-configuration warning.
#include "record_rows.h"
#include "vocabulary/engines.h"

namespace vorlan::engines {
namespace {

using testing::IsEmpty;

const std::string kQuad = "THROTTLE_QUAD";

// Points in each engine's fuel-lever and throttle areas, engine 1 first:
// near the edges of the fuel levers' areas, inside the throttles'.
const MousePoint  kFuelLever[4] = {{190, 300}, {230, 372}, {320, 250}, {390, 235}};
// Only x is fixed, as it picks the engine; the pointer's y sets the thrust, so each test chooses
// its own.
constexpr int32_t kThrottleX[4] = {182, 250, 321, 360};

// The lever groups list engine 4 first.
int pulled_reverser(int engine) { return 7 - engine; }
// Elements 10 down to 7 for engines 1 to 4.
int stowed_reverser(int engine) { return 11 - engine; }
int throttle_handle(int engine) { return 15 - engine; }
// Elements 19 down to 16 for engines 1 to 4. Element 15, the hidden strip, lies between the
// throttle handles and these icons, which is why the offset grows by five here and not by four.
int fuel_lever_icon(int engine) { return 20 - engine; }

// A panel with the quadrant alone and a simulator that reacts to key events. Starting is left to
// each test, so that a test can first set the values that SVC_INIT reads.
class Quadrant : public testing::Test {
  protected:
    // Starting may itself send keys, such as the shutdown of stopped engines. They are thrown away
    // with the sounds, so a test sees only what its own actions cause. Without bitmaps the
    // background has no height.
    void start(bool load_bitmaps = true) {
        panel.place(kQuad, load_bitmaps);
        panel.start();
        panel.sim().take_keys();
        panel.take_sound_calls();
    }
    ElementView shown(int element) { return panel.element(kQuad, element); }
    Panel panel;
};

// Each element drawn on top of the one before, the lever groups engine 4
// first; each engine's levers stand a little apart from the others'.
TEST_F(Quadrant, RecordsOfItsTwentyTwoElements) {
    start();
    const GaugeRecords& quad = panel.records(kQuad);
    EXPECT_TRUE(quad.has_service);
    // clang-format off
    expect_elements(quad, {{KIND_STATIC_IMAGE, 9360, 1,   0,   0, 0, 0, 0x1,            0},
                           {KIND_SLIDER,       9296, 1,  82, 130, 0, 0, 0x3,            1},
                           {KIND_SLIDER,       9280, 1, 350, 102, 0, 0, 0x3,            2},  // pulled reversers
                           {KIND_SLIDER,       9280, 1, 294, 102, 0, 0, 0x3,            3},
                           {KIND_SLIDER,       9280, 1, 238, 102, 0, 0, 0x3,            4},
                           {KIND_SLIDER,       9280, 1, 182, 102, 0, 0, 0x3,            5},
                           {KIND_SLIDER,       9264, 1, 350,  83, 0, 0, 0x3,            6},  // stowed reversers
                           {KIND_SLIDER,       9264, 1, 294,  81, 0, 0, 0x3,            7},
                           {KIND_SLIDER,       9264, 1, 238,  83, 0, 0, 0x3,            8},
                           {KIND_SLIDER,       9264, 1, 182,  80, 0, 0, 0x3,            9},
                           {KIND_SLIDER,       9248, 1, 348, 167, 0, 0, 0x3,           10},  // throttle handles
                           {KIND_SLIDER,       9248, 1, 292, 165, 0, 0, 0x3,           11},
                           {KIND_SLIDER,       9248, 1, 236, 167, 0, 0, 0x3,           12},
                           {KIND_SLIDER,       9248, 1, 180, 164, 0, 0, 0x3,           13},
                           {KIND_STATIC_IMAGE, 9232, 1, 180,  20, 0, 0, ELEMENT_HIDDEN, 14},
                           {KIND_ICON,         9216, 2, 360, 238, 0, 0, 0x3,           15},  // fuel levers
                           {KIND_ICON,         9216, 2, 314, 238, 0, 0, 0x3,           16},
                           {KIND_ICON,         9216, 2, 221, 238, 0, 0, 0x3,           17},
                           {KIND_ICON,         9216, 2, 175, 238, 0, 0, 0x3,           18},
                           {KIND_SLIDER,       9344, 1,  15,  84, 0, 0, 0x3,           19},
                           {KIND_SLIDER,       9312, 1, 560,  15, 0, 0, 0x3,           20},
                           {KIND_SLIDER,       9328, 1, 441,   3, 0, 0, 0x3,           21}});
    // clang-format on
    // Each slider moves in y only, by its variable (and function) times its scale.
    struct Moves {
        int      element;
        uint32_t sim_var;
        bool     function;
        double   scale;
    };
    // These four read their variable directly, with no function between. The trim pointer and the
    // trim wheel share one variable and differ only in scale.
    std::vector<Moves> moves = {{2, 0x30F, false, 290}, {20, 0x30F, false, 192}, {21, 0x148, false, 0.014},
                                {22, 0x145, false, 0.006}};
    for (int engine = 1; engine <= 4; ++engine)
        for (int lever : {pulled_reverser(engine), stowed_reverser(engine), throttle_handle(engine)})
            moves.push_back({lever, kThrottle[engine - 1], true, -0.00823});
    for (const Moves& m : moves) {
        SCOPED_TRACE(m.element);
        // Element numbers start at 1 and the list at 0. Source 0 is the x axis, which must have
        // neither variable nor function, and source 1 is the y axis.
        const std::vector<SourceRecord>& axes = quad.elements.at(static_cast<size_t>(m.element - 1)).sources;
        EXPECT_EQ(std::make_tuple(axes.at(0).sim_var, axes.at(0).has_update), std::make_tuple(0u, false));
        EXPECT_EQ(std::make_tuple(axes.at(1).sim_var, axes.at(1).has_update, axes.at(1).scale),
                  std::make_tuple(m.sim_var, m.function, m.scale));
    }
    for (int engine = 1; engine <= 4; ++engine) {
        const SourceRecord& lever = quad.elements.at(static_cast<size_t>(fuel_lever_icon(engine) - 1)).sources.at(0);
        EXPECT_EQ(std::make_pair(lever.sim_var, lever.has_update), std::make_pair(kFuelLeverPosition[engine - 1], true));
    }

    // Help id 0; every row with the hand cursor, the fuel levers and flap
    // detents a click, the speed brake and the throttles followed as the held
    // pointer moves. Their boxes are where the clicks below find them.
    ASSERT_EQ(quad.mouse.size(), 20u);
    EXPECT_EQ(quad.mouse[0].help_id, 0u);
    for (size_t row = 1; row <= 17; ++row)
        EXPECT_EQ(std::make_pair(quad.mouse[row].cursor, quad.mouse[row].mouse_flags),
                  std::make_pair(int32_t{CURSOR_HAND}, row <= 10 ? 0x20000000u : 0x20800000u))
            << row;

    // The one-bit strip is never drawn; at idle the reversers are stowed.
    panel.frame();
    for (int n = 1; n <= 22; ++n) EXPECT_EQ(shown(n).hidden, n == 15 || (n >= 3 && n <= 6)) << n;
}

TEST_F(Quadrant, TrimFlapAndSpeedBrakeShowTheSimulatorsValues) {
    start();
    panel.sim().set(0x30F, -0.25);
    panel.sim().set(0x148, 6551);
    panel.sim().set(0x145, 12000);
    panel.frame();
    EXPECT_EQ(shown(2).y, -0.25);   // trim pointer
    EXPECT_EQ(shown(20).y, -0.25);  // trim wheel
    EXPECT_EQ(shown(21).y, 6551);   // flap handle
    EXPECT_EQ(shown(22).y, 12000);  // speed-brake handle
}

// The handle takes the throttle value but never goes below 0, while both reverser images take it
// unchanged, even when hidden. Above -1 the stowed image shows and below -1 the pulled one. Both
// comparisons leave out -1 itself, so at that value neither is drawn.
TEST_F(Quadrant, LeverImagesFollowEachEnginesThrottle) {
    struct Case {
        double throttle;
        double handle;
        bool   stowed_shown, pulled_shown;
    };
    const Case cases[] = {
        {16383,     16383, true,  false},
        {0.5,       0.5,   true,  false},
        {0,         0,     true,  false},
        {-0.5,      0,     true,  false},  // in the reverse range the handle stays at idle
        {-0.99999,  0,     true,  false},
        {-1.0,      0,     false, false},  // exactly -1: neither reverser image
        {-1.00001,  0,     false, true},
        {-8000,     0,     false, true},
    };
    start();
    for (int engine = 1; engine <= 4; ++engine) {
        for (const Case& c : cases) {
            SCOPED_TRACE("engine " + std::to_string(engine) + " at " + std::to_string(c.throttle));
            panel.sim().set(kThrottle[engine - 1], c.throttle);
            panel.frame();
            EXPECT_EQ(shown(throttle_handle(engine)).y, c.handle);
            EXPECT_EQ(shown(stowed_reverser(engine)).y, c.throttle);
            EXPECT_EQ(shown(pulled_reverser(engine)).y, c.throttle);
            EXPECT_EQ(shown(stowed_reverser(engine)).hidden, !c.stowed_shown);
            EXPECT_EQ(shown(pulled_reverser(engine)).hidden, !c.pulled_shown);
            // The next engine's levers, at idle, are not moved.
            const int other = engine % 4 + 1;
            EXPECT_EQ(shown(throttle_handle(other)).y, 0);
            EXPECT_FALSE(shown(stowed_reverser(other)).hidden);
            EXPECT_TRUE(shown(pulled_reverser(other)).hidden);
        }
        // Back to idle, because the last case leaves this engine at -8000. Engine 4's neighbour is
        // engine 1, which would otherwise fail the idle checks above.
        panel.sim().set(kThrottle[engine - 1], 0);
    }
}

// The same click opens a closed lever and closes an open one. Each engine's turn ends with its
// lever closed, so the next turn can expect its own lever to be the only open one.
TEST_F(Quadrant, FuelLeverClicksOpenAndCloseTheirOwnEngine) {
    start();
    for (int engine = 1; engine <= 4; ++engine) {
        SCOPED_TRACE(engine);
        ASSERT_TRUE(panel.click(kQuad, kFuelLever[engine - 1]));
        panel.frame();
        for (int e = 1; e <= 4; ++e) EXPECT_EQ(shown(fuel_lever_icon(e)).image, e == engine ? 9217 : 9216) << e;
        EXPECT_THAT(panel.sim().keys(), IsEmpty());  // opening commands nothing

        panel.click(kQuad, kFuelLever[engine - 1]);
        panel.frame();
        EXPECT_EQ(shown(fuel_lever_icon(engine)).image, 9216);
        // Exactly one key, for this engine. Taking it also empties the list for the next engine's
        // check that opening sends nothing.
        EXPECT_EQ(panel.sim().take_keys(), (Keys{{kShutdown[engine - 1], 0}}));
    }
    EXPECT_THAT(panel.sounds(), IsEmpty());  // no starter turning: no spool-up
}

// The three values are set before the start because SVC_INIT reads them: the running flag keeps it
// from shutting engine 3 down, and a position above 12000 opens the lever. The first click
// therefore closes it.
TEST_F(Quadrant, ClosingAFuelLeverShutsTheSimulatorsEngineDown) {
    panel.sim().set(kEngineRunning[2], 1.0);
    panel.sim().set(kFuelLeverPosition[2], 16383);
    panel.sim().set(kN2[2], 66.0);
    start();
    panel.frame();
    EXPECT_EQ(shown(fuel_lever_icon(3)).image, 9217);
    panel.click(kQuad, kFuelLever[2]);
    // No frame has been run since the click, so the shutdown goes out with the click and the
    // simulator answers it at once.
    EXPECT_EQ(panel.sim().get(kEngineRunning[2]), 0.0);
    double last = panel.sim().get(kN2[2]);
    for (int second = 0; second < 3; ++second) {
        panel.frame(18);
        const double n2 = panel.sim().get(kN2[2]);
        EXPECT_LT(n2, last);  // running down
        last = n2;
    }
    // The three seconds above only show N2 falling; a further minute lets it run right down, to 0
    // exactly and not below.
    panel.frame(18 * 60);
    EXPECT_EQ(panel.sim().get(kN2[2]), 0.0);
}

// ---------------------------------------------------------------- SVC_INIT

TEST(QuadrantInit, ShutsDownEveryEngineThatIsNotRunning) {
    // keys is the complete list expected from the start, in engine order.
    struct Case {
        const char* name;
        double      running[4];
        Keys        keys;
    };
    // Only a flag equal to zero counts as stopped. In the last row engine 3's 0.5 is therefore
    // spared, while engine 4's -0.0 compares equal to 0 and is shut down together with engine 2.
    const Case cases[] = {
        {"all stopped",              {0, 0, 0, 0},         {{0x101C3, 0}, {0x101C8, 0}, {0x101CD, 0}, {0x101D2, 0}}},
        {"all running",              {1, 1, 1, 1},         {}},
        {"0.5 is not stopped, -0.0 is", {1, 0, 0.5, -0.0},  {{0x101C8, 0}, {0x101D2, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Panel panel;
        // The simulator must not act on the shutdown keys, so the flags stay as the row gives
        // them.
        panel.sim().set_reactive(false);
        for (int e = 0; e < 4; ++e) panel.sim().set(kEngineRunning[e], c.running[e]);
        panel.place(kQuad);
        panel.start();
        EXPECT_EQ(panel.sim().keys(), c.keys);
    }
}

// The limit is not included: 12000.5 opens the lever and 12000 leaves it closed.
TEST(QuadrantInit, FuelLeversOpenWhereTheSimulatorHoldsThemAbove12000) {
    Panel panel;
    const double sim_levers[4] = {12000.5, 12000, 16383, 0};
    for (int e = 0; e < 4; ++e) {
        // A stopped engine would be sent a shutdown at the start, so all four are set running to
        // keep the key list empty for the last check.
        panel.sim().set(kEngineRunning[e], 1.0);
        panel.sim().set(kFuelLeverPosition[e], sim_levers[e]);
    }
    panel.place(kQuad);
    panel.start();
    panel.frame();
    const int64_t images[4] = {9217, 9216, 9217, 9216};
    for (int engine = 1; engine <= 4; ++engine)
        EXPECT_EQ(panel.element(kQuad, fuel_lever_icon(engine)).image, images[engine - 1]) << engine;
    EXPECT_THAT(panel.sim().keys(), IsEmpty());  // engines running: nothing shut down
}

// A second SVC_INIT does not begin from nothing. Engine 1's lever falls back to closed, while the
// other three keep the position the clicks gave them; engine 2's stays open although the simulator
// still holds it at 12000.
TEST(QuadrantInit, AgainClosesEngineOnesLeverAndKeepsTheOthers) {
    Panel panel;
    for (uint32_t var : kEngineRunning) panel.sim().set(var, 1.0);
    panel.sim().set(kFuelLeverPosition[1], 12000);  // at 12000 the simulator's lever is not open
    panel.place(kQuad);
    panel.start();
    // One click per lever. All of them are closed at this point, so each click opens one.
    for (const MousePoint& lever : kFuelLever) panel.click(kQuad, lever);
    panel.service(kQuad, SVC_INIT);
    panel.frame();
    for (int engine = 1; engine <= 4; ++engine)
        EXPECT_EQ(panel.element(kQuad, fuel_lever_icon(engine)).image, engine == 1 ? 9216 : 9217) << engine;
}

// Both values must equal 1 exactly, so 0.9999 on the ground and 2.0 armed are both refused. Five
// frames are run after the start, and a single key in the list shows that the message is not
// repeated.
TEST(QuadrantInit, SpoilersArmedOnTheGroundAreToldOnce) {
    struct Case {
        double armed, on_ground;
        bool   told;
    };
    const Case cases[] = {
        {1.0, 1.0, true}, {1.0, 0.0, false}, {0.0, 1.0, false}, {1.0, 0.9999, false}, {2.0, 1.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.armed) + " armed, " + std::to_string(c.on_ground) + " on ground");
        Panel panel;
        // Keeps the shutdown keys for stopped engines out of the list, which is compared as a
        // whole.
        for (uint32_t var : kEngineRunning) panel.sim().set(var, 1.0);
        panel.sim().set(0x144, c.armed);
        panel.sim().set(kOnGround, c.on_ground);
        panel.place(kQuad);
        panel.start();
        panel.frame(5);
        EXPECT_EQ(panel.sim().keys(), (c.told ? Keys{{0x10210, 0}} : Keys{}));
    }
}

// ---------------------------------------------------------------- throttle levers

TEST_F(Quadrant, ThrottleLeverClickSetsItsEngineFullForwardAtTheTopEdge) {
    start();
    for (int engine = 1; engine <= 4; ++engine) {
        // At y = 0 the whole height of 384 lies below the pointer, and 384 x 16383 / 384 is the
        // full 16383.
        ASSERT_TRUE(panel.click(kQuad, {kThrottleX[engine - 1], 0}));
        EXPECT_EQ(panel.sim().take_keys(), (Keys{{kThrottleSet[engine - 1], 16383}})) << engine;
    }
}

TEST_F(Quadrant, ThrottleLeverFollowsThePointerOverTheBackgroundsHeight) {
    struct Case {
        int32_t y;
        int32_t position;
    };
    // (384 - y) x 16383 / 384, each step truncated toward zero and to 16 bits.
    const Case cases[] = {
        {0,      16383},
        {96,     12287},
        {192,    8191},
        {383,    42},
        {384,    0},       // the bottom edge is idle
        {385,    -42},     // below it the reverse range, truncated toward zero
        {500,    -4949},
        {-142,   22441},   // the area's top, above the gauge
        {33153,  21717},   // 384 - y no longer fits 16 bits
        {-32000, 5377},    // the result no longer fits 16 bits
    };
    start();
    ASSERT_TRUE(panel.press(kQuad, {300, 10}));  // engine 3's lever
    // The press already sets the throttle once. That key is dropped, so the list holds one key for
    // each move.
    panel.sim().take_keys();
    Keys expected;
    for (const Case& c : cases) {
        // The held lever keeps following the pointer far outside its area, and even beyond the
        // gauge, until the button is released.
        panel.move_to({300, c.y});
        expected.push_back({0x1011E, c.position});
    }
    EXPECT_EQ(panel.sim().take_keys(), expected);
    panel.release();
    // This point lies over the same lever, so only the release can explain why no key is sent.
    panel.move_to({300, 100});
    EXPECT_THAT(panel.sim().keys(), IsEmpty());
}

// The two points are one pixel apart. At y = 235 the fuel lever's area wins and no throttle key is
// sent. At y = 234 the throttle gets the click: 150 x 16383 / 384 = 6399.6, cut to 6399.
TEST_F(Quadrant, FuelLeversTakeTheClickWhereTheThrottleAreasReachThem) {
    start();
    panel.click(kQuad, {195, 235});
    panel.frame();
    EXPECT_EQ(shown(fuel_lever_icon(1)).image, 9217);
    EXPECT_THAT(panel.sim().keys(), IsEmpty());
    panel.click(kQuad, {195, 234});
    EXPECT_EQ(panel.sim().keys(), (Keys{{0x1011C, 6399}}));
}

// The area is already there before the start, so the press is a hit, but neither it nor the move
// sends a key. The same click works once the panel has started.
TEST(QuadrantThrottle, IgnoredBeforeInit) {
    Panel panel;
    panel.place(kQuad);
    ASSERT_TRUE(panel.press(kQuad, {200, 0}));
    panel.move_to({200, 100});
    panel.release();
    EXPECT_THAT(panel.sim().keys(), IsEmpty());
    panel.start();
    // Drops what the start itself sends, so that the last check sees the throttle key alone.
    panel.sim().take_keys();
    panel.click(kQuad, {200, 0});
    EXPECT_EQ(panel.sim().keys(), (Keys{{0x1011C, 16383}}));
}

// The throttle position is a fraction of the background's height, which is the divisor, so with no
// height there is no position to send. The mouse areas do not depend on the bitmaps and still take
// the press.
TEST_F(Quadrant, ThrottleIgnoredWhileTheBackgroundHasNoHeight) {
    start(/*load_bitmaps=*/false);
    ASSERT_TRUE(panel.press(kQuad, {250, 0}));
    panel.move_to({250, 200});
    panel.release();
    EXPECT_THAT(panel.sim().keys(), IsEmpty());
    panel.click(kQuad, kFuelLever[1]);  // the rest of the quadrant works
    panel.click(kQuad, kFuelLever[1]);
    // Opening sends nothing and closing sends engine 2's shutdown, so the two clicks leave one
    // key.
    EXPECT_EQ(panel.sim().keys(), (Keys{{0x101C8, 0}}));
}

// ---------------------------------------------------------------- detents

TEST_F(Quadrant, FlapAndSpeedBrakeDetentsSendTheirKeyEvents) {
    // keys is the full list for one click, in the order sent.
    struct Case {
        const char* detent;
        MousePoint  point;
        Keys        keys;
    };
    // The two ends of the flap lever have key events of their own with no value, while the four
    // detents between them share one event and differ in the position they pass. The speed brake's
    // RET sends two keys, and their order is checked as well.
    const Case cases[] = {
        {"flaps UP",  {515, 36},  {{0x1003B, 0}}},
        {"flaps 10",  {594, 126}, {{0x100A2, 3275}}},
        {"flaps 15",  {550, 134}, {{0x100A2, 6551}}},
        {"flaps 25",  {550, 200}, {{0x100A2, 9827}}},
        {"flaps 35",  {550, 262}, {{0x100A2, 13103}}},
        {"flaps DN",  {594, 307}, {{0x10043, 0}}},
        {"speed brake RET", {427, 1},   {{0x10213, 0}, {0x10211, 0}}},
        {"speed brake ARM", {496, 55},  {{0x10212, 0}}},
        {"speed brake EXT", {460, 116}, {{0x100FA, 16383}}},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.detent);
        ASSERT_TRUE(panel.click(kQuad, c.point));
        EXPECT_EQ(panel.sim().take_keys(), c.keys);
    }
    // Between the flap detents nothing is hit.
    for (MousePoint gap : {MousePoint{550, 76}, MousePoint{550, 127}, MousePoint{550, 308}, MousePoint{514, 50}})
        EXPECT_FALSE(panel.click(kQuad, gap)) << gap.x << "," << gap.y;
}

// The speed-brake area answers the press and then the move, which makes two equal keys for one
// held click. The flap area answers the press alone. This is the difference in mouse flags between
// rows 1 to 10 and the rows after them.
TEST_F(Quadrant, SpeedBrakeDetentsRepeatAsTheHeldPointerMovesFlapDetentsDoNot) {
    start();
    panel.press(kQuad, {450, 30});  // ARM
    panel.move_to({451, 31});
    panel.release();
    EXPECT_EQ(panel.sim().take_keys(), (Keys{{0x10212, 0}, {0x10212, 0}}));
    panel.press(kQuad, {550, 100});  // flaps 10
    panel.move_to({551, 101});
    panel.release();
    EXPECT_EQ(panel.sim().take_keys(), (Keys{{0x100A2, 3275}}));
}

// ---------------------------------------------------------------- takeoff warning

TEST(TakeoffWarning, SoundsEveryFrameWithThrustOnTheGroundAndFlapsOutOfTheBand) {
    // warns means one warning sound in every frame, not one for the whole run.
    struct Case {
        const char* name;
        double      throttles[4];
        double      on_ground;
        double      flaps;
        bool        warns;
    };
    // The warning needs engine 1 above 8000, the on-ground value at exactly 1 and the flaps
    // outside 6500 to 9900. Both ends of that band belong to it, so 6500 and 9900 are silent while
    // 6499.9 and 9900.1 warn.
    const Case cases[] = {
        {"flaps up",                     {8001, 0, 0, 0},      1.0,    0,       true},
        {"thrust exactly 8000",          {8000, 0, 0, 0},      1.0,    0,       false},
        {"flaps just below 6500",        {16383, 0, 0, 0},     1.0,    6499.9,  true},
        {"flaps exactly 6500",           {16383, 0, 0, 0},     1.0,    6500,    false},
        {"flaps 15",                     {16383, 0, 0, 0},     1.0,    6551,    false},
        {"flaps 25",                     {16383, 0, 0, 0},     1.0,    9827,    false},
        {"flaps exactly 9900",           {16383, 0, 0, 0},     1.0,    9900,    false},
        {"flaps just above 9900",        {16383, 0, 0, 0},     1.0,    9900.1,  true},
        {"flaps 35",                     {16383, 0, 0, 0},     1.0,    13103,   true},
        {"flaps down",                   {16383, 0, 0, 0},     1.0,    16383,   true},
        {"airborne",                     {16383, 0, 0, 0},     0.0,    0,       false},
        {"on ground only at exactly 1",  {16383, 0, 0, 0},     0.9999, 0,       false},
        {"engines 2 to 4 do not count",  {0, 16383, 16383, 16383}, 1.0, 0,      false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Panel panel;
        // The simulator must leave the thrust and flap values alone for the three frames, or the
        // cases close to a limit would drift across it.
        panel.sim().set_reactive(false);
        panel.place(kQuad);
        panel.start();
        // Sounds made by the start are dropped, so only the three frames below are counted.
        panel.take_sound_calls();
        for (int e = 0; e < 4; ++e) panel.sim().set(kThrottle[e], c.throttles[e]);
        panel.sim().set(kOnGround, c.on_ground);
        panel.sim().set(kFlapPosition, c.flaps);
        panel.frame(3);
        // A count of three for three frames shows that the sound is requested again in each frame
        // for as long as the condition lasts.
        EXPECT_EQ(count_calls(panel.sound_calls(), SOUND_PLAY, kTakeoffWarning), c.warns ? 3 : 0);
    }
}

}  // namespace
}  // namespace vorlan::engines
