// The gear handle and its lamps: a green lamp per gear at exactly down and
// locked, the GEAR UNSAFE lamp for the nose gear in transit or up with the
// throttle retarded, all with power; the handle's click is the host's own
// key event, and the simulator stand-in moves the gear.
#include "airframe_panel.h"

namespace vorlan::airframe {
namespace {

using testing::IsEmpty;

const std::string kGear = "GEAR_HANDLE";

// Elements in tree order: the panel, the unsafe lamp, the right, nose and
// left green lamps, the handle.
constexpr int kUnsafeLamp = 2;
constexpr int kHandle     = 6;

struct GreenLamp {
    const char* name;
    uint32_t    position;
    int         element;
    int64_t     image;
};
const GreenLamp kGreens[3] = {
    {"right", kGearRight, 3, kRightGreen},
    {"nose",  kGearNose,  4, kNoseGreen},
    {"left",  kGearLeft,  5, kLeftGreen},
};

struct Gear : AirframePanel {
    explicit Gear(bool powered = true) : AirframePanel({"GEAR_HANDLE"}, powered) {}
    std::array<bool, 3> greens() const {
        return {lit(kGear, 3), lit(kGear, 4), lit(kGear, 5)};
    }
    bool unsafe() const { return image(kGear, kUnsafeLamp) == kGearUnsafeLight; }
};

TEST(GearLamps, EachGreenLampNeedsItsGearExactlyDownAndLockedAndPower) {
    struct Case {
        double position;
        bool   powered;
        bool   lit;
    };
    const Case cases[] = {
        {16383, true, true}, {16382, true, false}, {16383.5, true, false}, {0, true, false}, {16383, false, false},
    };
    for (const GreenLamp& lamp : kGreens) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << lamp.name << " gear at " << c.position
                                            << (c.powered ? " with" : " without") << " power");
            Gear cockpit(c.powered);
            cockpit.panel.sim().set(lamp.position, c.position);
            cockpit.panel.frame();
            for (const GreenLamp& other : kGreens) {
                const bool lit = &other == &lamp && c.lit;
                EXPECT_EQ(cockpit.image(kGear, other.element), lit ? other.image : -1) << other.name;
            }
        }
    }
}

// The unsafe lamp looks at the nose gear alone (and engine 1's throttle):
// lit with power while it is not down and locked and either in transit, or
// up with the throttle retarded below 1800.
TEST(GearLamps, GearUnsafeForTheNoseGearInTransitOrUpWithTheThrottleRetarded) {
    struct Case {
        const char* name;
        double      nose, throttle;
        bool        powered;
        bool        lit;
    };
    const Case cases[] = {
        {"up, throttle at 1000",           0,     1000,   true,  true},
        {"up, throttle at 1799.9",         0,     1799.9, true,  true},
        {"up, throttle at 1800",           0,     1800,   true,  false},
        {"up, throttle at 16383",          0,     16383,  true,  false},
        {"in transit, throttle at 1000",   8000,  1000,   true,  true},
        {"in transit, throttle at 16383",  8000,  16383,  true,  true},
        {"just off the up stop",           0.5,   16383,  true,  true},
        {"just short of locked",           16382, 16383,  true,  true},
        {"down and locked, throttle 1000", 16383, 1000,   true,  false},
        {"down and locked, throttle 0",    16383, 0,      true,  false},
        {"below the up stop, throttle up", -1,    5000,   true,  false},
        {"up, throttle at 1000, no power", 0,     1000,   false, false},
        {"in transit, no power",           8000,  1000,   false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gear cockpit(c.powered);
        cockpit.panel.sim().set(kGearNose, c.nose);
        cockpit.panel.sim().set(kThrottle[0], c.throttle);
        cockpit.panel.sim().set(kGearLeft, 8000);  // the main gears do not enter
        cockpit.panel.frame();
        EXPECT_EQ(cockpit.unsafe(), c.lit);
    }
}

// The handle shows the simulator's handle variable as it is; its icon's
// scale of 16383 makes the handle's travel, 0 up to 16383 down, pick the
// image.
TEST(GearHandle, ShowsTheSimulatorsHandle) {
    const struct {
        double  handle;
        int64_t image;
    } cases[] = {
        {0.0,     kHandleUp},
        {1.0,     kHandleUp},
        {16382.0, kHandleUp},
        {16383.0, kHandleDown},
    };
    Gear cockpit;
    for (const auto& c : cases) {
        cockpit.panel.sim().set(kGearHandle, c.handle);
        cockpit.panel.frame();
        EXPECT_EQ(cockpit.image(kGear, kHandle), c.image) << c.handle;
        EXPECT_EQ(cockpit.panel.value(kGear, kHandle), c.handle);
    }
    cockpit.panel.sim().set(kGearHandle, 0.5);
    cockpit.panel.frame();
    EXPECT_EQ(cockpit.panel.value(kGear, kHandle), 0.5);
}

// A click on the handle makes the host send the gear command; the stand-in
// moves the handle at once and the gear over a few seconds: the nose gear
// locks first, and GEAR UNSAFE is lit while it travels.
TEST(GearHandle, AClickSendsTheGearCommandAndTheGearTravels) {
    Gear cockpit;
    Panel& panel = cockpit.panel;
    panel.sim().set(kThrottle[0], 16383);  // the throttle forward: the lamp shows the transit alone
    panel.frame();
    EXPECT_FALSE(cockpit.unsafe());

    ASSERT_TRUE(panel.click(kGear, kGearLever));
    EXPECT_EQ(panel.sim().take_keys(), (Keys{{kGearUpDown, 0}}));
    EXPECT_THAT(panel.sounds(), IsEmpty());
    panel.frame();
    EXPECT_EQ(cockpit.image(kGear, kHandle), kHandleDown);
    EXPECT_TRUE(cockpit.unsafe());

    // Frames (one tick each) until each green lamp lights: a few seconds,
    // the nose gear first.
    std::array<int, 3> locked_after{};
    for (int frame = 1; frame <= 10 * 18; ++frame) {
        panel.frame();
        for (int g = 0; g < 3; ++g)
            if (locked_after[g] == 0 && cockpit.greens()[g]) locked_after[g] = frame;
        if (locked_after[1] == 0) {
            EXPECT_TRUE(cockpit.unsafe()) << "frame " << frame;
        }
    }
    for (int g = 0; g < 3; ++g) {
        SCOPED_TRACE(kGreens[g].name);
        EXPECT_GE(locked_after[g], 3 * 18);
        EXPECT_LE(locked_after[g], 9 * 18);
        EXPECT_GE(locked_after[g], locked_after[1]);
    }
    EXPECT_FALSE(cockpit.unsafe());
    EXPECT_EQ(cockpit.greens(), (std::array<bool, 3>{true, true, true}));

    // Up again: every green out at the next tick, the nose in transit.
    panel.click(kGear, kGearLever);
    panel.frame();
    EXPECT_EQ(cockpit.greens(), (std::array<bool, 3>{false, false, false}));
    EXPECT_TRUE(cockpit.unsafe());
    EXPECT_EQ(cockpit.image(kGear, kHandle), kHandleUp);
    panel.frame(10 * 18);
    for (uint32_t gear : {kGearLeft, kGearNose, kGearRight}) EXPECT_EQ(panel.sim().get(gear), 0.0);
    EXPECT_FALSE(cockpit.unsafe());
}

// The gear stays where it was put until a command, and again once it has
// arrived: the stand-in moves it only in answer to one.
TEST(GearHandle, TheStandInMovesTheGearOnlyAfterACommand) {
    Gear cockpit;
    Sim& sim = cockpit.panel.sim();
    sim.set(kGearNose, 16383);
    cockpit.panel.frame(50);
    EXPECT_EQ(sim.get(kGearNose), 16383);
    EXPECT_TRUE(cockpit.greens()[1]);

    sim.send_key(kGearUpDown, 0);
    cockpit.panel.frame(10 * 18);
    sim.set(kGearNose, 8000);
    cockpit.panel.frame(50);
    EXPECT_EQ(sim.get(kGearNose), 8000);
}

TEST(GearHandle, OnlyTheHandleAreaTakesClicks) {
    Gear cockpit;
    for (MousePoint miss : {MousePoint{9, 100}, MousePoint{130, 100}, MousePoint{70, 61}, MousePoint{70, 262}})
        EXPECT_FALSE(cockpit.panel.click(kGear, miss));
    EXPECT_TRUE(cockpit.panel.click(kGear, {10, 62}));
    EXPECT_TRUE(cockpit.panel.click(kGear, {129, 261}));
    EXPECT_EQ(cockpit.panel.sim().keys(), (Keys{{kGearUpDown, 0}, {kGearUpDown, 0}}));
}

}  // namespace
}  // namespace vorlan::airframe
