// The engine start panel: the START buttons and their interlock, the starter
// turning the engine over, the start air and its pressure, and the arming
// switch and start selector.
#include "cockpit.h"
#include "record_rows.h"

namespace vorlan::engines {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// START_SWITCHES sends these four keys while the panel starts, before any frame is drawn.
// take_keys empties the list as it reads it, so the three frames that follow would show up any
// starter-off sent again by the per-frame update.
TEST(StartSwitches, InitTurnsEveryStarterOffInEngineOrder) {
    Panel panel;
    panel.place("START_SWITCHES");
    panel.start();
    EXPECT_EQ(panel.sim().take_keys(),
              (Keys{{kStarterOff[0], 0}, {kStarterOff[1], 0}, {kStarterOff[2], 0}, {kStarterOff[3], 0}}));
    panel.frame(3);
    EXPECT_THAT(panel.sim().keys(), IsEmpty());
    // Element 1 is the background image, so engine n's button is element n + 1.
    for (int engine = 1; engine <= 4; ++engine) EXPECT_EQ(panel.element("START_SWITCHES", engine + 1).image, kDark);
}

// One row of the interlock table. button is the image expected one frame after the click: lit when
// the starter engaged, pressed in when the click was refused.
struct InterlockCase {
    const char* name;
    bool        armed;
    double      engine_3_n2;  // the start air's source
    double      battery_master;
    double      running;      // engine 1's flag
    int64_t     button;
};

TEST(StartSwitches, ButtonEngagesTheStarterOnlyWithTheInterlockMet) {
    const InterlockCase cases[] = {
        {"armed, 29 psi, power, stopped", true,  kN2For29Psi, 1.0, 0.0, kLit},
        {"28 psi is not enough",          true,  kN2For28Psi, 1.0, 0.0, kPressed},
        {"not armed",                     false, kN2For29Psi, 1.0, 0.0, kPressed},
        {"no power",                      true,  kN2For29Psi, 0.0, 0.0, kPressed},
        {"battery master at 0.9999",      true,  kN2For29Psi, 0.9999, 0.0, kPressed},
        {"engine already running",        true,  kN2For29Psi, 1.0, 1.0, kPressed},
        {"running flag at 0.5",           true,  kN2For29Psi, 1.0, 0.5, kPressed},
    };
    for (const InterlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bench for each row, because the arming switch and the button both keep their
        // position between clicks.
        StartBench bench;
        bench.panel.sim().set(kN2[2], c.engine_3_n2);
        bench.panel.sim().set(kBatteryMaster, c.battery_master);
        bench.panel.sim().set(kEngineRunning[0], c.running);
        // The interlock is tested at the click, so the gauges need a frame first to take up the
        // values just set, the start-air pressure above all.
        bench.panel.frame();
        if (c.armed) bench.toggle_arming();
        bench.press_start(1);
        bench.panel.frame();
        EXPECT_EQ(bench.button(1), c.button);
        // An engaged starter is heard of in the simulator once N2 passes 13 %.
        bench.panel.frame(14 * kFramesPerPercent);
        // Only a lit button stands for a turning starter. A button that is merely pressed in must
        // send no motoring request, even after 252 frames, by which time an engaged starter would
        // have reached 14 %.
        const bool engaged = c.button == kLit;
        EXPECT_EQ(count_keys(bench.panel.sim().take_keys(), kMotoring[0]) > 0, engaged && c.running == 0.0);
        // Pressed again, the button goes dark.
        bench.press_start(1);
        bench.panel.frame();
        // The second press releases the button whether it was lit or only pressed in, so every row
        // ends dark.
        EXPECT_EQ(bench.button(1), kDark);
    }
}

TEST(StartSwitches, EachButtonTurnsItsOwnEngine) {
    for (int engine = 1; engine <= 4; ++engine) {
        SCOPED_TRACE(engine);
        StartBench bench;
        bench.engage(engine);
        bench.panel.frame(14 * kFramesPerPercent);
        for (int other = 1; other <= 4; ++other) EXPECT_EQ(bench.button(other), other == engine ? kLit : kDark);
        const Keys keys = bench.panel.sim().take_keys();
        // With no keys at all the next check would compare 0 with 0 and pass, so an empty list has
        // to fail here first.
        ASSERT_FALSE(keys.empty());
        // When the total equals the count of this engine's own motoring key, no other engine was
        // turned and no other command was sent.
        EXPECT_EQ(keys.size(), size_t(count_keys(keys, kMotoring[engine - 1])));
    }
}

// Arming, air and power decide whether a start may begin. Once the button is lit, taking away the
// arming and the air neither darkens it nor stops the motoring requests.
TEST(StartSwitches, InterlockIsTestedOnlyAtTheClick) {
    StartBench bench;
    bench.engage(1);
    bench.toggle_arming();               // disarmed
    bench.panel.sim().set(kN2[2], 0.0);  // no start air
    bench.panel.frame(14 * kFramesPerPercent);
    // Shows that the air is really gone, so the lit button below cannot be explained by pressure
    // left over from before.
    EXPECT_EQ(bench.psi(), 0.0);
    EXPECT_EQ(bench.button(1), kLit);
    EXPECT_GT(count_keys(bench.panel.sim().take_keys(), kMotoring[0]), 0);
    // The same conditions refuse a second engine.
    bench.press_start(2);
    bench.panel.frame();
    EXPECT_EQ(bench.button(2), kPressed);
}

// The GE N2 gauge shows the starter's N2 untouched while the button is lit
// and the fuel lever closed.
TEST(StartSwitches, StarterRaisesN2AtOnePercentASecondHeldAt22WithPower) {
    // The frame counts run from the click, not from the previous point, so the loop advances by
    // the difference each time.
    struct Point {
        int    frames;  // since the click
        double n2;
    };
    // At 18 frames per percent, 90 frames give 5 % and 396 give 22 %. Frame 397 is where the
    // tables part: with power the value stays at 22, without it the ramp adds another 1/18 and
    // reaches 900 / 18 = 50 %.
    const Point with_power[]    = {{1, 1.0 / 18}, {90, 5.0}, {396, 22.0}, {397, 22.0}, {900, 22.0}};
    const Point without_power[] = {{1, 1.0 / 18}, {90, 5.0}, {396, 22.0}, {397, 22.0 + 1.0 / 18}, {900, 50.0}};
    for (bool power : {true, false}) {
        SCOPED_TRACE(power ? "with power" : "power lost after the click");
        StartBench bench({"GE_N2E1"});
        bench.engage(1);
        // Power has to go after the click, since the interlock refuses a start without it.
        if (!power) bench.power(false);
        int done = 0;
        // The conditional picks between two arrays of the same type, which includes their length.
        // A point added to one table needs a partner in the other, or the loop no longer compiles.
        for (const Point& p : power ? with_power : without_power) {
            bench.panel.frame(p.frames - done);
            done = p.frames;
            // The ramp is built from steps of 1/18, which binary fractions cannot hold exactly,
            // hence the tolerance.
            EXPECT_NEAR(bench.panel.value("GE_N2E1", 2), p.n2, 1e-4) << p.frames;
        }
    }
}

// The limit itself does not count: 234 frames make exactly 13 % and send nothing, and the 235th
// frame sends the first request. From there each frame sends one, so the expected lists have as
// many entries as frames were run.
TEST(StartSwitches, MotoringIsRequestedEveryFrameAbove13Percent) {
    StartBench bench;
    bench.engage(2);
    bench.panel.frame(13 * kFramesPerPercent);  // exactly 13 %
    EXPECT_THAT(bench.panel.sim().take_keys(), IsEmpty());
    bench.panel.frame();
    EXPECT_EQ(bench.panel.sim().take_keys(), (Keys{{kMotoring[1], 0}}));
    bench.panel.frame(20);  // on past the 22 % hold too
    EXPECT_EQ(bench.panel.sim().take_keys(), Keys(20, Key{kMotoring[1], 0}));
    // Power lost: no more requests; back: they resume.
    bench.power(false);
    // The button is not touched while power is away. The start is only suspended, which is why the
    // requests return below without another click.
    bench.panel.frame(5);
    EXPECT_THAT(bench.panel.sim().take_keys(), IsEmpty());
    bench.power(true);
    bench.panel.frame(2);
    EXPECT_EQ(bench.panel.sim().take_keys(), Keys(2, Key{kMotoring[1], 0}));
    // The simulator reports the engine running: the starter's work is done.
    bench.panel.sim().set(kEngineRunning[1], 1.0);
    bench.panel.frame(5);
    EXPECT_THAT(bench.panel.sim().take_keys(), IsEmpty());
}

// One way of letting the button out. keys lists what the releasing click itself sends;
// still_motoring tells whether the starter goes on asking for motoring in the frames after it.
struct ReleaseCase {
    const char* name;
    bool        engaged;  // else only pressed in
    bool        fuel_in;
    Keys        keys;     // at the release
    bool        still_motoring;
};

// The button's second press is the release. Before fuel it sends the starter-off key and ends the
// motoring; with fuel in, it sends nothing and the starter carries on, although the button goes
// dark in both cases.
TEST(StartSwitches, ReleasingTheButtonAbandonsTheStartOnlyBeforeFuel) {
    const ReleaseCase cases[] = {
        {"engaged, before fuel: abandoned", true,  false, {{kStarterOff[3], 0}}, false},
        {"pressed in only",                 false, false, {{kStarterOff[3], 0}}, false},
        {"engaged, fuel in: starter stays", true,  true,  {},                    true},
    };
    for (const ReleaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartBench bench;
        if (c.engaged) bench.toggle_arming();
        bench.press_start(4);
        // 270 frames bring an engaged starter to 15 %, past the 13 % limit, so motoring requests
        // are already flowing when the button is released.
        bench.panel.frame(15 * kFramesPerPercent);
        if (c.fuel_in) {
            bench.move_fuel_lever(4);
            bench.panel.frame();  // the fuel timer starts
        }
        // Drops the motoring requests gathered so far. Otherwise they would mix with the keys of
        // the release, which are compared as a whole list.
        bench.panel.sim().take_keys();
        bench.press_start(4);
        // Read before any frame is run, so the starter-off key must come from the click and not
        // from the next update.
        EXPECT_EQ(bench.panel.sim().take_keys(), c.keys);
        bench.panel.frame(3);
        EXPECT_EQ(bench.button(4), kDark);
        EXPECT_EQ(count_keys(bench.panel.sim().take_keys(), kMotoring[3]), c.still_motoring ? 3 : 0);
    }
}

// The start ends without a second press on START: the closed lever alone puts the button out and
// stops the motoring. The frame between the two lever clicks matters, as the fuel timer starts
// only when an update finds the lever open.
TEST(StartSwitches, ClosingTheFuelLeverEndsTheStart) {
    StartBench bench;
    bench.engage(3);
    bench.panel.frame(15 * kFramesPerPercent);
    bench.move_fuel_lever(3);  // open
    bench.panel.frame();
    bench.move_fuel_lever(3);  // closed
    bench.panel.sim().take_keys();
    bench.panel.frame(3);
    EXPECT_EQ(bench.button(3), kDark);
    EXPECT_EQ(count_keys(bench.panel.sim().take_keys(), kMotoring[2]), 0);
}

// What no behaviour shows: flags, places, help ids and cursors. The icons and
// the needle take their values from functions alone.
TEST(StartPanel, RecordsAsTheSimulatorReadsThem) {
    // The panel is never started here; placing a gauge is enough to read its records.
    Panel panel;
    const GaugeRecords& buttons = panel.records(panel.place("START_SWITCHES"));
    expect_elements(buttons, {{KIND_STATIC_IMAGE, 9984, 1, 0, 0, 0, 0, 0x11, 0},
                              {KIND_ICON, 10000, 3, 0, 0, 0, 0, 0x3, 1},
                              {KIND_ICON, 10000, 3, 42, 0, 0, 0, 0x3, 1},
                              {KIND_ICON, 10000, 3, 84, 0, 0, 0, 0x3, 1},
                              {KIND_ICON, 10000, 3, 126, 0, 0, 0, 0x3, 1}});
    // The boxes stand 42 apart and are 30 wide, like the icons they cover, which leaves gaps of 12
    // between buttons. The bench's click points follow from them: engine 4's (141, 39) is 15 into
    // the box that begins at 126, on the last row of its height of 40.
    expect_mouse(buttons, {parent_row(0xAB27),
                           {MOUSE_CHILD, 0, 0, 30, 40, CURSOR_HAND, 0, 0x20000000, 0, true},
                           {MOUSE_CHILD, 42, 0, 30, 40, CURSOR_HAND, 0, 0x20000000, 0, true},
                           {MOUSE_CHILD, 84, 0, 30, 40, CURSOR_HAND, 0, 0x20000000, 0, true},
                           {MOUSE_CHILD, 126, 0, 30, 40, CURSOR_HAND, 0, 0x20000000, 0, true},
                           kEndParent,
                           kEnd});

    const GaugeRecords& arming = panel.records(panel.place("START_ARM"));
    expect_elements(arming, {{KIND_STATIC_IMAGE, 10064, 1, 0, 0, 0, 0, 0x11, 0}, {KIND_ICON, 10082, 2, 0, 0, 0, 0, 0x3, 1}});
    expect_mouse(arming, {parent_row(0xAB86), {MOUSE_CHILD, 0, 0, 70, 70, CURSOR_HAND, 0, 0x20000000, 0, true},
                          kEndParent, kEnd});

    const GaugeRecords& pressure = panel.records(panel.place("STARTER_PRESS"));
    // The needle's pivot (152, 154) is also the point from which the dial test below takes its
    // bearings, so moving one means changing the other.
    expect_elements(pressure, {{KIND_STATIC_IMAGE, 12624, 1, 0, 0, 0, 0, 0x1, 0},
                               {KIND_STATIC_IMAGE, 17152, 1, 0, 0, 0, 0, 0x4003, 1},
                               {KIND_NEEDLE, 12656, 1, 152, 154, 39, 10, 0x4003, 2}});
    EXPECT_EQ(pressure.elements[2].table.size(), 5u);
    EXPECT_EQ(pressure.elements[2].max_degrees_per_tick, 4);
    EXPECT_TRUE(pressure.mouse.empty());  // no mouse list at all

    const GaugeRecords& selector = panel.records(panel.place("STARTMAN_SEL"));
    expect_elements(selector, {{KIND_STATIC_IMAGE, 12544, 1, 0, 0, 0, 0, 0x11, 0}, {KIND_ICON, 12560, 3, 0, 0, 0, 0, 0x3, 1}});
    expect_mouse(selector, {parent_row(0xAB86), {MOUSE_CHILD, 0, 0, 30, 36, CURSOR_HAND, 0, 0x20000000, 0, true},
                            kEndParent, kEnd});

    for (const char* gauge : {"IGNITION_OVERRIDE", "IGNITION_CONT"}) {
        SCOPED_TRACE(gauge);
        const GaugeRecords& ignition = panel.records(panel.place(gauge));
        expect_elements(ignition, {{KIND_STATIC_IMAGE, 13568, 1, 0, 0, 0, 0, 0x11, 0},
                                   {KIND_ICON, 13584, 3, 0, 0, 0, 0, 0x3, 1}});
        // The two boxes overlap: the first covers y 0 to 35 and the second begins at y 25.
        expect_mouse(ignition, {parent_row(0),
                                {MOUSE_CHILD, 0, 0, 25, 36, CURSOR_HAND, 0, 0x20000000, 0, true},
                                {MOUSE_CHILD, 0, 25, 25, 36, CURSOR_HAND, 0, 0x20000000, 0, true},
                                kEndParent,
                                kEnd});
    }

    // Goes through every gauge placed above. Each element other than a fixed image must name no
    // simulator variable and have an update function instead; at(0) throws for an element with no
    // source at all, which fails the test too.
    for (const PlacementView& placed : panel.placements()) {
        for (const ElementRecord& e : panel.records(placed.id).elements) {
            if (e.kind == KIND_STATIC_IMAGE) continue;
            EXPECT_EQ(std::make_pair(e.sources.at(0).sim_var, e.sources.at(0).has_update), std::make_pair(0u, true))
                << placed.name << " element " << e.number;
        }
    }
}

// ---------------------------------------------------------------- start air

TEST(StarterPress, WithoutTheAirCartEngine3BleedsOnePsiPer2Point4PercentN2) {
    // Pairs on either side of a step show that the division by 2.4 is cut, not rounded: 2.3 gives
    // 0 and 2.4 gives 1, and 100 / 2.4 = 41.67 reads 41.
    const struct {
        double n2;
        double psi;
    } cases[] = {{0.0, 0}, {2.3, 0}, {2.4, 1}, {69.5, 28}, {69.6, 29}, {70.0, 29}, {96.0, 40}, {100.0, 41}};
    Panel panel;
    panel.sim().set_reactive(false);
    panel.place("STARTER_PRESS");
    panel.start();
    ASSERT_EQ(panel.element_count("STARTER_PRESS"), 3);
    for (const auto& c : cases) {
        panel.sim().set(kN2[2], c.n2);
        panel.frame();
        EXPECT_EQ(panel.value("STARTER_PRESS", 3), c.psi) << c.n2;
    }
    // Other engines' N2 supply nothing.
    panel.sim().set(kN2[2], 0.0);
    // Engines 1, 2 and 4 at 90 % would each give 37 psi if they were counted, so a reading of 0
    // shows that engine 3 is the only source.
    for (uint32_t var : {kN2[0], kN2[1], kN2[3]}) panel.sim().set(var, 90.0);
    panel.frame();
    EXPECT_EQ(panel.value("STARTER_PRESS", 3), 0.0);
}

// 24 % N2 is 10 psi, at a bearing of about 59.6 degrees. The first frame covers only 4 of them; 30
// frames allow 120, enough to settle here and again for the move to 15 psi. Between two marks of
// the dial the needle divides the angle evenly.
TEST(StarterPress, NeedleOnTheDialTurnsAtMostFourDegreesAFrame) {
    Panel panel;
    panel.sim().set_reactive(false);
    panel.place("STARTER_PRESS");
    panel.start();
    panel.frame();
    EXPECT_NEAR(panel.element("STARTER_PRESS", 3).degrees, 0.0, 1e-9);  // 0 psi straight up
    panel.sim().set(kN2[2], 24.0);  // 10 psi
    panel.frame();
    EXPECT_NEAR(panel.element("STARTER_PRESS", 3).degrees, 4.0, 1e-9);
    panel.frame(30);
    // 10 psi at (251, 96), seen from the pivot at (152, 154).
    EXPECT_NEAR(panel.element("STARTER_PRESS", 3).degrees, 59.6, 0.1);
    panel.sim().set(kN2[2], 36.0);  // 15 psi: half-way to 20 at (207, 255)
    panel.frame(30);
    EXPECT_NEAR(panel.element("STARTER_PRESS", 3).degrees, halfway(bearing({152, 154}, {251, 96}),
                                                                   bearing({152, 154}, {207, 255})), 1e-9);
}

// The ground crew's air cart, ordered with MECH_CALL's two presses, on the
// ground and with power. MECH_CALL is updated after the pressure gauge, which
// therefore finds the cart connected a frame after it is.
TEST(StarterPress, AirCartGives32ThenSagsWhileEngine3IsStarted) {
    StartBench bench({"MECH_CALL"});
    // With engine 3 at rest the cart is the only source of air, so each reading below is the
    // cart's.
    bench.panel.sim().set(kN2[2], 0.0);
    bench.panel.sim().set(kOnGround, 1.0);
    bench.panel.frame();
    EXPECT_EQ(bench.psi(), 0.0);
    bench.call_mechanic();  // ground power
    bench.call_mechanic();  // the air cart, running 310 ticks from now
    bench.panel.frame(311);
    EXPECT_EQ(bench.psi(), 0.0);
    bench.panel.frame();
    EXPECT_EQ(bench.psi(), 32.0);  // engine 3's button out

    // Pressed in without arming: no rule applies and the pressure stays.
    bench.press_start(3);
    bench.panel.frame();
    EXPECT_EQ(bench.button(3), kPressed);
    EXPECT_EQ(bench.psi(), 32.0);
    // Lets the button out again, so that the press inside engage is a new start and not a release.
    bench.press_start(3);

    // The switch has not been touched before, so this first toggle arms. The cart's 32 psi is
    // enough for the interlock though engine 3 itself is stopped.
    bench.engage(3);
    struct Point {
        int    frames;  // since the click
        double psi;
    };
    // 2.5 % N2 exactly at 45 frames leaves the pressure as it was. Past 22 %
    // only without power, which lets the ramp run on: 36 % at 648 frames.
    const Point points[] = {{1, 15}, {45, 15}, {46, 27}, {396, 27}, {648, 27}, {649, 32}};
    int done = 0;
    for (const Point& p : points) {
        // The first four points are checked with power on, the last of them at the 22 % hold.
        // Cutting the power only then lets the ramp climb from 22 % to the 36 % at which the
        // pressure recovers.
        if (p.frames > 396) bench.power(false);
        bench.panel.frame(p.frames - done);
        done = p.frames;
        EXPECT_EQ(bench.psi(), p.psi) << p.frames;
    }
    EXPECT_EQ(bench.button(3), kLit);
}

// ---------------------------------------------------------------- switches

struct SwitchCase {
    const char* gauge;
    MousePoint  point;
    int64_t     first_image;
    int64_t     second_image;
};

// Each gauge is alone on its panel, so the switches move without CLOCK, power or the rest of the
// start panel. Three clicks go there, back and there again, each with one click sound and no key
// to the simulator.
TEST(StartSwitchGauges, ClickBetweenTwoImagesWithAClickEachWay) {
    const SwitchCase cases[] = {
        {"START_ARM",    Cockpit::kArmSwitch, 10082, 10083},  // off, armed
        {"STARTMAN_SEL", {15, 18},   12560, 12562},  // lever up, lever down
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.gauge);
        Panel panel;
        panel.place(c.gauge);
        panel.start();
        panel.frame();
        EXPECT_EQ(panel.element(c.gauge, 2).image, c.first_image);
        const int64_t expected[] = {c.second_image, c.first_image, c.second_image};
        for (int64_t image : expected) {
            ASSERT_TRUE(panel.click(c.gauge, c.point));
            panel.frame();
            EXPECT_EQ(panel.element(c.gauge, 2).image, image);
        }
        EXPECT_THAT(panel.take_sounds(), ElementsAre(Play{kClick, 0}, Play{kClick, 0}, Play{kClick, 0}));
        EXPECT_THAT(panel.sim().keys(), IsEmpty());
    }
}

// A second SVC_INIT leaves the switch armed. The proof is indirect: engine 1's button would only
// be pressed in, not lit, if the init had put the switch back to off.
TEST(StartSwitchGauges, ArmingSwitchTakesNoPositionFromTheSimulator) {
    StartBench bench;
    bench.toggle_arming();
    bench.panel.service("START_ARM", SVC_INIT);
    bench.press_start(1);
    bench.panel.frame();
    EXPECT_EQ(bench.button(1), kLit);
}

}  // namespace
}  // namespace vorlan::engines
