// Panels keep apart, placements are addressed one by one, and the sound log
// tells when each call was made.
#include "support.h"
#include "vocabulary/lighting.h"

namespace vorlan {
namespace {

using lighting::kFloodOn;
using lighting::kToggleAnticollision;

constexpr MousePoint kFloodKnob   = {27, 27};
constexpr MousePoint kLeverBox    = {15, 18};
constexpr MousePoint kReferenceUp = {300, 280};  // GE_N1E1's reference knob, one up a click

// The module's state lives in its variables, some of them those of
// templates (the N1 reference knob's); each panel's copy has its own.
TEST(Panels, EachPanelsModuleCopyKeepsItsOwnVariables) {
    Panel first;
    first.place("GE_N1E1");
    first.start();
    for (int n = 0; n < 3; ++n) first.click("GE_N1E1", kReferenceUp);
    first.frame();
    Panel second;
    second.place("GE_N1E1");
    second.start();
    second.frame();
    first.frame();
    EXPECT_EQ(first.value("GE_N1E1", 9), 91.0);
    EXPECT_EQ(second.value("GE_N1E1", 9), 88.0);
}

TEST(Panels, TwoPanelsInOneProcessSeeNothingOfEachOther) {
    Panel first;
    first.sim().set(kBatteryMaster, 1.0);
    first.place("CLOCK");
    first.place("FLOOD_SW");
    first.start();
    first.frame();
    first.click("FLOOD_SW", kFloodKnob);
    const Calls first_heard = ops_of(first.sound_calls());
    ASSERT_EQ(first_heard, (Calls{{SOUND_LOAD, kInverters}, {SOUND_LOAD, kClick}, {SOUND_PLAY, kClick}}));

    {
        // Made, run and scripted to fail after the first has started: the
        // first panel's log, module, simulator and scripts are its own.
        Panel second;
        second.script_sound_load(1);  // the inverters load
        second.script_sound_load(0);  // the click does not
        second.place("CLOCK");
        second.place("FLOOD_SW");
        second.start();
        second.frame(2);  // no power here: the clock stops the hum every frame
        EXPECT_EQ(ops_of(first.sound_calls()), first_heard);
        EXPECT_EQ(count_calls(second.sound_calls(), SOUND_STOP, kInverters), 2);
        EXPECT_EQ(count_calls(second.sound_calls(), SOUND_PLAY, kClick), 0);

        first.frame();
        second.click("FLOOD_SW", kFloodKnob);  // its click slot failed to load: silent
        second.frame();
        EXPECT_EQ(first.value("FLOOD_SW", 2), 1.0);
        EXPECT_EQ(second.value("FLOOD_SW", 2), 1.0);
        EXPECT_EQ(count_calls(second.sound_calls(), SOUND_PLAY, kClick), 0);
        second.click("FLOOD_SW", kFloodKnob);
        second.frame();
        EXPECT_EQ(second.value("FLOOD_SW", 2), 0.0);
        EXPECT_EQ(first.value("FLOOD_SW", 2), 1.0);  // the first panel's module never saw those clicks
        EXPECT_EQ(first.sim().keys(), (Keys{{kFloodOn, 0}}));
        EXPECT_EQ(first.sim().ticks(), 2u);
        EXPECT_EQ(second.sim().ticks(), 4u);
    }

    // The second panel is gone; the first plays on, and its log is whole.
    first.click("FLOOD_SW", kFloodKnob);
    first.frame();
    EXPECT_EQ(first.value("FLOOD_SW", 2), 0.0);
    EXPECT_EQ(ops_of(first.take_sound_calls()),
              (Calls{{SOUND_LOAD, kInverters}, {SOUND_LOAD, kClick}, {SOUND_PLAY, kClick}, {SOUND_PLAY, kClick}}));
}

// The module reaches the host only inside a call the host made; a service
// called with no panel bound stops a debug build, and does nothing in a
// release build.
TEST(Panels, AHostServiceCalledWithNoPanelBoundStopsADebugBuild) {
    Panel         panel;
    panel.place("CLOCK");
    HostServices& services = panel.module().services();
    SimVar        var{};
    var.id    = 0x16C;
    var.value = 7.0;
#if !defined(NDEBUG) && !defined(_WIN32)
    EXPECT_DEATH(services.read_sim_var(&var), "no panel is bound");
    EXPECT_DEATH(services.send_key_event(0x1007D, 0), "no panel is bound");
#else
    services.read_sim_var(&var);
    services.send_key_event(0x1007D, 0);
    EXPECT_EQ(var.value, 7.0);
    EXPECT_TRUE(panel.sim().keys().empty());
#endif
}

TEST(Placements, AGaugePlacedTwiceIsAddressedByPlacementAndStopsCleanly) {
    Panel             panel;
    const PlacementId left  = panel.place("ANTICOLLISION", 10, 20);
    const PlacementId right = panel.place("ANTICOLLISION", 60, 20);
    const PlacementId clock = panel.place("CLOCK", 200, 0, 155, 150);
    const PlacementId quad  = panel.place("THROTTLE_QUAD", 0, 400);

    const std::vector<PlacementView> placements = panel.placements();
    ASSERT_EQ(placements.size(), 4u);
    const auto where = [](const PlacementView& p) {
        return std::make_tuple(p.id.index, p.name, p.label, p.x, p.y, p.width, p.height);
    };
    // A placement without a size takes its background bitmap's.
    const BitmapSize lever = bitmap_size(panel.art_folder(), 12544);
    ASSERT_GT(lever.width, 0);
    EXPECT_EQ(where(placements[0]), std::make_tuple(0, "ANTICOLLISION", "ANTICOLLISION#1", 10, 20, lever.width, lever.height));
    EXPECT_EQ(where(placements[1]), std::make_tuple(1, "ANTICOLLISION", "ANTICOLLISION#2", 60, 20, lever.width, lever.height));
    EXPECT_EQ(where(placements[2]), std::make_tuple(2, "CLOCK", "CLOCK", 200, 0, 155, 150));
    EXPECT_EQ(where(placements[3]), std::make_tuple(3, "THROTTLE_QUAD", "THROTTLE_QUAD", 0, 400, 625, 384));
    EXPECT_EQ(panel.placement("ANTICOLLISION"), left);
    EXPECT_EQ(panel.placement("CLOCK"), clock);
    EXPECT_EQ(quad.index, 3);

    panel.start();
    panel.take_sound_calls();
    panel.sim().take_keys();  // the quadrant's start-up commands
    panel.frame();
    // Both placements show the module's one switch; a click through either
    // moves it, and each is read on its own.
    EXPECT_TRUE(panel.click(right, kLeverBox));
    panel.frame();
    EXPECT_EQ(panel.element(left, 2).image, 12562);
    EXPECT_EQ(panel.element(right, 2).image, 12562);
    EXPECT_TRUE(panel.click(left, kLeverBox));
    EXPECT_FALSE(panel.click(right, {31, 18}));  // beside the lever's box
    panel.frame();
    EXPECT_EQ(panel.element(right, 2).image, 12561);
    EXPECT_EQ(panel.sim().keys(), (Keys{{kToggleAnticollision, 0}, {kToggleAnticollision, 0}}));
    EXPECT_EQ(panel.element_count(right), 2);
    EXPECT_EQ(panel.records(right).name, "ANTICOLLISION");
    EXPECT_THROW(panel.element(PlacementId{4}, 1), PanelError);
    EXPECT_THROW(panel.element(right, 3), PanelError);

    // Each placement is disconnected, the second first; the second free of
    // the shared click slot still names its sound.
    panel.take_sound_calls();
    panel.stop();
    EXPECT_EQ(ops_of(panel.take_sound_calls()),
              (Calls{{SOUND_FREE, kSpoolUp},
                   {SOUND_FREE, kTakeoffWarning},
                   {SOUND_FREE, kInverters},
                   {SOUND_FREE, kClick},
                   {SOUND_FREE, kClick}}));
}

TEST(SoundLog, EachCallCarriesTheFrameAndTheTickItWasMadeIn) {
    Panel panel;
    panel.sim().set(kTick, 100.0);
    panel.place("CLOCK");  // without power it stops the hum every frame
    panel.place("FLOOD_SW");
    panel.start();
    panel.frame(2);
    panel.set_frames_per_tick(2);
    panel.frame(2);
    panel.click("FLOOD_SW", kFloodKnob);
    const std::vector<SoundCall> calls = panel.take_sound_calls();
    using Stamp = std::tuple<int32_t, std::string, uint32_t, uint32_t>;
    std::vector<Stamp> stamps;
    for (const SoundCall& call : calls) stamps.emplace_back(call.op, call.path, call.frame, call.tick);
    EXPECT_EQ(stamps, (std::vector<Stamp>{{SOUND_LOAD, kInverters, 0, 100},
                                          {SOUND_LOAD, kClick, 0, 100},
                                          {SOUND_STOP, kInverters, 1, 101},
                                          {SOUND_STOP, kInverters, 2, 102},
                                          {SOUND_STOP, kInverters, 3, 103},  // two frames a tick from here
                                          {SOUND_STOP, kInverters, 4, 103},
                                          {SOUND_PLAY, kClick, 4, 103}}));
    EXPECT_EQ(panel.frames_run(), 4u);
    // A load names the handle it filled; what later acts on that sound names
    // the same handle, as a mixer follows them.
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_NE(calls[0].handle, calls[1].handle);
    for (size_t i : {2u, 3u, 4u, 5u}) EXPECT_EQ(calls[i].handle, calls[0].handle);
    EXPECT_EQ(calls[6].handle, calls[1].handle);
}

// A slot loaded again while its sound plays (a shared slot, or a gauge
// connected twice) keeps its handle, so the clock's stop still reaches the
// hum: a fresh handle would leave the first hum looping with nobody to stop it.
TEST(SoundLog, ASlotLoadedAgainWhileItsSoundPlaysKeepsItsHandle) {
    Panel panel;
    panel.place("CLOCK");
    panel.place("BATTERYSW");
    panel.start();
    panel.frame();
    panel.click("BATTERYSW", {12, 45});  // to battery: the hum starts looping
    panel.frame(5);
    ASSERT_TRUE(panel.sound_playing(kInverters));
    panel.take_sound_calls();
    panel.service("CLOCK", SVC_CONNECT);
    panel.frame();
    const std::vector<SoundCall> calls = panel.take_sound_calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().op, SOUND_LOAD);
    EXPECT_EQ(calls.front().result, 1);
    for (const SoundCall& call : calls) {
        if (call.path == kInverters) {
            EXPECT_EQ(call.handle, calls.front().handle);
        }
    }

    panel.sim().set(kBatteryMaster, 0.0);  // the clock stops the hum at its next update
    panel.frame(2);
    EXPECT_FALSE(panel.sound_playing(kInverters));
}

TEST(Sim, ATickCounterThatIsNoCountReadsAsZeroOrTheLargest) {
    struct Case {
        double   value;
        uint32_t ticks;
    };
    const Case cases[] = {{41.9, 41},       {0.0, 0},           {-3.0, 0},
                          {std::nan(""), 0}, {5e9, 0xFFFFFFFFu}, {-std::numeric_limits<double>::infinity(), 0}};
    for (const Case& c : cases) {
        Sim sim;
        sim.set(kTick, c.value);
        EXPECT_EQ(sim.ticks(), c.ticks) << c.value;
    }
}

}  // namespace
}  // namespace vorlan
