// The ground crew's call button and its sequence: ground power cart, air
// cart, disconnect and all-clear; and the flight attendant's chime.
#include "cockpit.h"

namespace vorlan::power {
namespace {

using testing::IsEmpty;

const Play kExternalElecCall = {kExternalElec, 0};
const Play kCockpitCall      = {kCockpitToGround, 0};
const Play kAllClearCall     = {kAllClear, 0};
// The 1 sets the looping sound apart from the one-shot calls above, which carry 0; comparisons
// with this value check that flag as well as the file.
const Play kAirCartLoop      = {kAirCart, 1};

// On the ground, every power gauge started and one frame drawn.
void start_on_ground(Cockpit& cockpit, double master = 1.0) {
    // Ground and power are set before the start, and the closing frame lets the gauges see them: a
    // call made before the first frame goes unanswered.
    cockpit.panel.sim().set(kOnGround, 1.0);
    cockpit.panel.sim().set(kBatteryMaster, master);
    cockpit.place(kPowerPanel);
    cockpit.panel.start();
    cockpit.panel.frame();
}

// Both counts are in frames, while the expected delays are in ticks, so the same 49 and 311 must
// come out of each row.
struct TimerCase {
    int frames_between_calls;
    int frames_per_tick;
};

// Ground power is ready 48 ticks after the first call, the air cart runs 310
// ticks after the second: off on the timer's last tick, on at the next.
TEST(GroundCrew, TheCartsArriveOnTheirTimersCountedInTicks) {
    // The rows put the second call in the same tick as the first, before ground power is ready, on
    // the very tick it lights, and long after. The last row draws three frames a tick, which would
    // give other results if the timers counted frames.
    const TimerCase cases[] = {{0, 1}, {10, 1}, {49, 1}, {120, 1}, {10, 3}};
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frames_between_calls << " frames between calls, "
                                        << c.frames_per_tick << " frames a tick");
        Cockpit cockpit;
        Panel&  panel = cockpit.panel;
        panel.set_frames_per_tick(c.frames_per_tick);
        start_on_ground(cockpit);
        // From here the next frame begins a new tick, so the first watched frame counts as 1 after
        // the call. With one frame a tick this draws nothing.
        panel.frame(c.frames_per_tick - 1);  // to the last frame of the first tick

        // Zero stands for not seen yet; the first sighting is stored as a tick difference and is
        // not overwritten later.
        uint32_t lit_after = 0, air_after = 0;
        const uint32_t first_call = panel.sim().ticks();
        // Draws one frame and notes the tick at which the light first shows. From that frame on,
        // each watched frame also fails the test if the light has gone out again.
        auto watch = [&] {
            panel.frame();
            if (lit_after == 0 && cockpit.ground_power_lit()) lit_after = panel.sim().ticks() - first_call;
            if (lit_after != 0) {
                EXPECT_TRUE(cockpit.ground_power_lit());  // and stays lit
            }
        };
        cockpit.call_mechanic();
        for (int n = 0; n < c.frames_between_calls; ++n) watch();
        const uint32_t second_call = panel.sim().ticks();
        cockpit.call_mechanic();
        // Taking the sounds here also empties the list, so the first sound found in the loop below
        // must be the air cart's. The exact match shows that nothing else was heard between the
        // two calls.
        EXPECT_EQ(panel.take_sounds(), (std::vector<Play>{kExternalElecCall, kCockpitCall}));
        // 400 ticks leave room beyond the 311 expected, and bound the loop if a cart never comes.
        while (panel.sim().ticks() < second_call + 400) {
            watch();
            if (air_after == 0 && !panel.take_sounds().empty()) air_after = panel.sim().ticks() - second_call;
        }
        // Counted from the first call, whatever the second call's timing: still dark at tick 48,
        // lit at 49. The air cart below counts from the second call in the same way, silent at 310
        // and heard at 311.
        EXPECT_EQ(lit_after, 49u);
        EXPECT_EQ(air_after, 311u);
        EXPECT_TRUE(panel.sound_playing(kAirCart));
    }
}

TEST(GroundCrew, TheAirCartLoopIsAskedForOnEveryUpdateWhileItRuns) {
    Cockpit cockpit;
    Panel&  panel = cockpit.panel;
    start_on_ground(cockpit);
    cockpit.call_mechanic();
    cockpit.call_mechanic();
    panel.take_sounds();
    // The 311th frame is the first one past the timer, so it yields exactly one request; the four
    // frames after it yield one each.
    panel.frame(311);
    EXPECT_EQ(panel.take_sounds(), (std::vector<Play>{kAirCartLoop}));
    panel.frame(4);
    EXPECT_EQ(panel.take_sounds(), std::vector<Play>(4, kAirCartLoop));
}

// A refused call must leave the sequence where it was. The answer is therefore the one the refused
// call would have had: the first call's with calls_before 0, the second call's with 1.
struct RefusalCase {
    const char* name;
    int         calls_before;  // calls the crew answered first
    double      master;        // at the refused call, engines stopped
    double      on_ground;
    Play        answer;        // the call heard once power and ground are back
};

TEST(GroundCrew, AnswersCallsOnlyWithPowerAndOnTheGround) {
    const RefusalCase cases[] = {
        {"no power at the first call",            0, 0.0, 1.0, kExternalElecCall},
        {"airborne at the first call",            0, 1.0, 0.0, kExternalElecCall},
        {"0x3C at 0.5 is not on the ground",      0, 1.0, 0.5, kExternalElecCall},
        {"no power at the air-cart order",        1, 0.0, 1.0, kCockpitCall},
        {"airborne at the air-cart order",        1, 1.0, 0.0, kCockpitCall},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        Cockpit cockpit;
        Panel&  panel = cockpit.panel;
        start_on_ground(cockpit);
        for (int n = 0; n < c.calls_before; ++n) cockpit.call_mechanic();
        panel.sim().set(kBatteryMaster, c.master);
        panel.sim().set(kOnGround, c.on_ground);
        // The gauges get one frame to see the changed power and ground state, then the sounds of
        // the answered calls are dropped so that only the refused call is judged.
        panel.frame();
        panel.take_sounds();
        cockpit.call_mechanic();
        EXPECT_THAT(panel.take_sounds(), IsEmpty());
        panel.frame(400);
        EXPECT_THAT(panel.take_sounds(), IsEmpty());  // no air cart either

        panel.sim().set(kBatteryMaster, 1.0);
        panel.sim().set(kOnGround, 1.0);
        panel.frame();
        panel.take_sounds();
        cockpit.call_mechanic();
        EXPECT_EQ(panel.take_sounds(), std::vector<Play>{c.answer});
    }
}

// The timers run on in the air, but the arrival itself waits for the ground. Once there, the carts
// are not taken away by leaving it: only the repeated request for the loop ceases.
TEST(GroundCrew, TheCartsComeOnlyOnTheGroundAndStayWhenItIsLeft) {
    Cockpit cockpit;
    Panel&  panel = cockpit.panel;
    start_on_ground(cockpit);
    cockpit.call_mechanic();
    cockpit.call_mechanic();
    panel.take_sounds();
    panel.sim().set(kOnGround, 0.0);
    // 400 frames outlast both timers, 49 and 311, so being airborne is all that holds the carts
    // back.
    panel.frame(400);
    EXPECT_FALSE(cockpit.ground_power_lit());
    EXPECT_THAT(panel.take_sounds(), IsEmpty());

    panel.sim().set(kOnGround, 1.0);
    // One frame is enough for both carts, which shows that their time had already run out in the
    // air.
    panel.frame();
    EXPECT_TRUE(cockpit.ground_power_lit());
    EXPECT_EQ(panel.take_sounds(), (std::vector<Play>{kAirCartLoop}));

    panel.sim().set(kOnGround, 0.0);
    panel.frame(5);
    EXPECT_TRUE(cockpit.ground_power_lit());
    // No new request is made in the air, yet the loop already started plays on because nothing
    // stops it.
    EXPECT_THAT(panel.take_sounds(), IsEmpty());
    EXPECT_TRUE(panel.sound_playing(kAirCart));
}

// One row for the third call, the disconnect. Keys and calls are what that click alone must
// produce, in order; next_answer tells whether the sequence went back to its start or on to the
// all-clear.
struct DisconnectCase {
    const char* name;
    bool        at_external_power;  // lever moved up onto the ground power
    bool        air_cart_ran;
    uint32_t    running;            // an engine started right before the call, or 0
    Keys        keys;
    Calls       calls;
    bool        hum_stopped;
    Play        next_answer;        // with power and on the ground
};

// Each disconnect begins with these two stops, in this order, even when the air cart never ran.
const Calls kCartsStopped = {{SOUND_STOP, kCockpitToGround}, {SOUND_STOP, kAirCart}};

// The first list is taken by value, so the shared kCartsStopped stays unchanged while the extra
// calls are appended to a copy.
Calls with(Calls calls, const Calls& more) {
    calls.insert(calls.end(), more.begin(), more.end());
    return calls;
}

TEST(GroundCrew, TheDisconnectEndsGroundPowerOnlyWithTheEnginesStoppedAtExternalPower) {
    // clang-format off
    const DisconnectCase cases[] = {
        {"at external power, engines stopped: master toggled off, sequence over",
         true,  true,  0,    {{kToggleMaster, 0}},
         with(kCartsStopped, {{SOUND_PLAY, kAirOff}, {SOUND_STOP, kInverters}}), true,  kExternalElecCall},
        {"at external power before the air cart ran: no air-off call",
         true,  false, 0,    {{kToggleMaster, 0}},
         with(kCartsStopped, {{SOUND_STOP, kInverters}}),                        true,  kExternalElecCall},
        {"at external power with engine 1 running: nothing switched, all-clear next",
         true,  true,  0x83, {},
         with(kCartsStopped, {{SOUND_PLAY, kAirOff}}),                           false, kAllClearCall},
        {"at battery, engines stopped: nothing switched, all-clear next",
         false, true,  0,    {},
         with(kCartsStopped, {{SOUND_PLAY, kAirOff}}),                           false, kAllClearCall},
        {"at battery before the air cart ran",
         false, false, 0,    {},
         kCartsStopped,                                                          false, kAllClearCall},
    };
    // clang-format on
    for (const DisconnectCase& c : cases) {
        SCOPED_TRACE(c.name);
        Cockpit cockpit;
        Panel&  panel = cockpit.panel;
        // Starting with the master off lets the lever itself switch the battery on, which is what
        // starts the inverters' hum that the disconnect may have to end.
        start_on_ground(cockpit, 0.0);
        cockpit.move_battery_lever("d");  // the battery on, and its hum
        panel.frame();
        cockpit.call_mechanic();
        panel.frame(49);
        cockpit.call_mechanic();
        if (c.air_cart_ran) panel.frame(311);
        // Two steps up: from battery through off to external power.
        if (c.at_external_power) cockpit.move_battery_lever("uu");
        panel.frame();
        // These are preconditions: without a lit light and a playing hum, the checks after the
        // disconnect could pass for the wrong reason.
        ASSERT_TRUE(cockpit.ground_power_lit());
        ASSERT_TRUE(panel.sound_playing(kInverters));
        ASSERT_EQ(panel.sound_playing(kAirCart), c.air_cart_ran);
        // No frame is drawn between this and the call, so the expected result depends on the
        // engine's state being read at the click.
        if (c.running) panel.sim().set(c.running, 1.0);
        panel.sim().take_keys();
        panel.take_sound_calls();

        cockpit.call_mechanic();
        EXPECT_EQ(panel.sim().keys(), c.keys);
        EXPECT_EQ(ops_of(panel.take_sound_calls()), c.calls);
        EXPECT_EQ(panel.sound_playing(kInverters), !c.hum_stopped);
        // Long enough for either timer to run out again, so a timer left running by the disconnect
        // would bring a cart back and be noticed here.
        panel.frame(400);
        EXPECT_FALSE(cockpit.ground_power_lit());
        EXPECT_FALSE(panel.sound_playing(kAirCart));
        EXPECT_EQ(count_calls(panel.take_sound_calls(), SOUND_PLAY, kAirCart), 0);

        // The first two rows toggled the master off, and a call without power would go unanswered.
        panel.sim().set(kBatteryMaster, 1.0);
        panel.frame();
        panel.take_sounds();
        cockpit.call_mechanic();
        EXPECT_EQ(panel.take_sounds(), std::vector<Play>{c.next_answer});
    }
}

// After the disconnect at battery: the all-clear is heard with power on the
// ground and the sequence starts over; missed, the next call only resets it.
TEST(GroundCrew, TheAllClearComesWithPowerOnTheGroundOrIsMissed) {
    struct Case {
        const char*       name;
        double            master, on_ground;  // at the all-clear call
        std::vector<Play> answers;            // to that call and two more, back on the ground with power
    };
    const Case cases[] = {
        {"on the ground with power", 1.0, 1.0, {kAllClearCall, kExternalElecCall, kCockpitCall}},
        {"airborne",                 1.0, 0.0, {kExternalElecCall}},
        {"without power",            0.0, 1.0, {kExternalElecCall}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cockpit cockpit;
        Panel&  panel = cockpit.panel;
        start_on_ground(cockpit);
        // No frames pass between these calls, so no cart has arrived: the sequence advances by
        // calls alone and does not wait for the carts.
        for (int n = 0; n < 3; ++n) cockpit.call_mechanic();  // up to the disconnect
        panel.sim().set(kBatteryMaster, c.master);
        panel.sim().set(kOnGround, c.on_ground);
        panel.frame();
        panel.take_sounds();
        cockpit.call_mechanic();
        panel.sim().set(kBatteryMaster, 1.0);
        panel.sim().set(kOnGround, 1.0);
        panel.frame();
        cockpit.call_mechanic();
        cockpit.call_mechanic();
        // Covers calls four to six. In the missed rows the fourth is silent, the fifth resets in
        // silence and the sixth is answered as a first call, leaving one sound instead of three.
        EXPECT_EQ(panel.take_sounds(), c.answers);
    }
}

// Having the variables set is not enough; power counts only once a frame has been drawn after the
// start. The two early calls must not advance the sequence either, so the third still gets the
// first answer.
TEST(GroundCrew, NoCallBeforeTheClockHasSeenPower) {
    Cockpit cockpit;
    Panel&  fresh = cockpit.panel;
    fresh.sim().set(kOnGround, 1.0);
    fresh.sim().set(kBatteryMaster, 1.0);
    cockpit.place(kPowerPanel);
    cockpit.call_mechanic();  // before the start: power is not yet known
    fresh.start();
    cockpit.call_mechanic();  // started, but no frame yet
    EXPECT_THAT(fresh.sounds(), IsEmpty());
    fresh.frame();
    cockpit.call_mechanic();
    EXPECT_EQ(fresh.take_sounds(), std::vector<Play>{kExternalElecCall});
}

TEST(CabinCall, TheChimeSoundsOnlyWithPower) {
    struct Case {
        const char* name;
        double      master;
        uint32_t    running;
        bool        heard;
    };
    const Case cases[] = {
        {"battery master on",       1.0, 0,    true},
        {"engine 3 running",        0.0, 0xC9, true},
        {"no power",                0.0, 0,    false},
        {"battery master at 0.5",   0.5, 0,    false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cockpit cockpit;
        Panel&  panel = cockpit.panel;
        panel.sim().set(kBatteryMaster, c.master);
        if (c.running) panel.sim().set(c.running, 1.0);
        panel.place("CLOCK");
        panel.place("FA_CALL");
        panel.start();
        panel.frame();
        panel.take_sounds();
        // The button takes the click in each row, with or without power; only the sound depends on
        // power.
        EXPECT_TRUE(panel.click("FA_CALL", Cockpit::kCallButton));
        EXPECT_EQ(panel.sounds(), (c.heard ? std::vector<Play>{{kDingDong, 0}} : std::vector<Play>{}));
        EXPECT_THAT(panel.sim().keys(), IsEmpty());
    }
}

// The square is 36 units wide and high, counted from 0: 35 is the last coordinate inside and 36
// the first outside, on each axis. The ground-power light takes no click.
TEST(CallButtons, TakeClicksInTheirSquareOnly) {
    Cockpit cockpit;
    Panel&  panel = cockpit.panel;
    panel.place("MECH_CALL");
    panel.place("FA_CALL");
    panel.place("EXTPWR_AVAIL");
    for (const char* name : {"MECH_CALL", "FA_CALL"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(panel.click(name, {0, 0}));
        EXPECT_TRUE(panel.click(name, {35, 35}));
        EXPECT_FALSE(panel.click(name, {36, 0}));
        EXPECT_FALSE(panel.click(name, {0, 36}));
    }
    EXPECT_FALSE(panel.click("EXTPWR_AVAIL", {5, 5}));
}

// The first two steps of starting an engine on the ground: the battery on,
// then ground power and the air cart from the crew.
TEST(PowerScenario, BatteryOnThenGroundPowerAndTheAirCart) {
    Cockpit cockpit;
    Panel&  panel = cockpit.panel;
    panel.sim().set(kOnGround, 1.0);
    panel.place("CLOCK");
    panel.place("BATTERYSW");
    panel.place("EXTPWR_AVAIL");
    panel.place("MECH_CALL");
    panel.start();
    panel.frame();
    EXPECT_EQ(cockpit.battery_lever(), kLeverCentred);
    EXPECT_EQ(count_calls(panel.take_sound_calls(), SOUND_STOP, kInverters), 1);  // no power
    cockpit.call_mechanic();
    EXPECT_THAT(panel.take_sounds(), IsEmpty());  // the crew does not answer without power

    cockpit.move_battery_lever("d");
    // One lever move sends all three toggles, and the simulator acts on them at once: the
    // variables below read 1.0 before another frame is drawn.
    EXPECT_EQ(panel.sim().take_keys(), (Keys{{kToggleMaster, 0}, {kToggleB, 0}, {kToggleC, 0}}));
    EXPECT_EQ(panel.sim().get(kBatteryMaster), 1.0);
    EXPECT_EQ(panel.sim().get(kSwitchB), 1.0);
    EXPECT_EQ(panel.sim().get(kSwitchC), 1.0);
    EXPECT_EQ(panel.take_sounds(), (std::vector<Play>{{kBigClick, 0}, {kInverters, 1}}));
    panel.frame(3);
    EXPECT_EQ(cockpit.battery_lever(), kLeverDown);
    EXPECT_EQ(count_calls(panel.take_sound_calls(), SOUND_STOP, kInverters), 0);  // power
    EXPECT_TRUE(panel.sound_playing(kInverters));

    cockpit.call_mechanic();
    // The earlier call without power did not use up a step, so this one is answered as the first.
    EXPECT_EQ(panel.take_sounds(), std::vector<Play>{kExternalElecCall});
    panel.frame(48);
    EXPECT_FALSE(cockpit.ground_power_lit());
    panel.frame();
    EXPECT_TRUE(cockpit.ground_power_lit());

    cockpit.call_mechanic();
    EXPECT_EQ(panel.take_sounds(), std::vector<Play>{kCockpitCall});
    // The wait starts anew at the second call: 310 frames are still silent and the next one brings
    // the loop.
    panel.frame(310);
    EXPECT_THAT(panel.take_sounds(), IsEmpty());
    EXPECT_FALSE(panel.sound_playing(kAirCart));
    panel.frame();
    EXPECT_EQ(panel.take_sounds(), std::vector<Play>{kAirCartLoop});
    EXPECT_TRUE(panel.sound_playing(kAirCart));
    EXPECT_TRUE(panel.sound_playing(kInverters));
    // The keys were last taken after the lever move, so neither call to the crew nor the arrival
    // of the carts has sent a key event.
    EXPECT_THAT(panel.sim().keys(), IsEmpty());
}

}  // namespace
}  // namespace vorlan::power
