// The engine start panel and the throttle quadrant on one powered panel, with
// the simulator played by hand, and what a pilot does with them.
#pragma once

#include <initializer_list>
#include <string>

#include "support.h"

namespace vorlan::start {

inline constexpr uint32_t kBatteryMaster = 0x16C;
inline constexpr uint32_t kOnGround      = 0x3C;

// Per engine, engine 1 first.
inline constexpr uint32_t kRunning[4]    = {0x83, 0xA6, 0xC9, 0xEC};
inline constexpr uint32_t kN2[4]         = {0x271, 0x284, 0x297, 0x2AA};
inline constexpr uint32_t kN1[4]         = {0x270, 0x283, 0x296, 0x2A9};
inline constexpr uint32_t kStarterOff[4] = {0x10187, 0x1018D, 0x10193, 0x10199};
inline constexpr uint32_t kMotoring[4]   = {0x102FC, 0x102FD, 0x102FE, 0x102FF};
inline constexpr uint32_t kLightOff[4]   = {0x101BF, 0x101C4, 0x101C9, 0x101CE};

inline constexpr MousePoint kStartButton[4] = {{15, 20}, {57, 20}, {99, 20}, {141, 39}};
inline constexpr MousePoint kArmSwitch      = {35, 35};
inline constexpr MousePoint kMechanic       = {18, 18};
inline constexpr MousePoint kFuelLever[4]   = {{190, 300}, {230, 300}, {330, 300}, {370, 300}};

// The START button's images.
inline constexpr int64_t kDark    = 10000;
inline constexpr int64_t kPressed = 10001;
inline constexpr int64_t kLit     = 10002;

// Engine 3's N2 in the simulator bleeds one psi per 2.4 %.
inline constexpr double kN2For28Psi = 69.5;
inline constexpr double kN2For29Psi = 70.0;

// Frames are ticks here: 18 a second, and the starter turns the engine 1 %
// N2 a second.
inline constexpr int kFramesPerPercent = 18;

inline int count_keys(const Keys& keys, uint32_t event) {
    int count = 0;
    for (const Key& key : keys)
        if (key.event == event) ++count;
    return count;
}

// CLOCK gives power from the battery master, engine 3 gives 29 psi of start
// air, and the simulator does nothing of its own. The instruments are placed
// after the start panel and the quadrant, so they draw what this frame's
// updates left.
struct StartBench {
    explicit StartBench(std::initializer_list<const char*> instruments = {}) {
        panel.sim().set_reactive(false);
        panel.sim().set(kBatteryMaster, 1.0);
        panel.sim().set(kN2[2], kN2For29Psi);
        for (const char* name : {"CLOCK", "START_SWITCHES", "START_ARM", "STARTER_PRESS", "THROTTLE_QUAD"})
            panel.place(name);
        for (const char* name : instruments) panel.place(name);
        panel.start();
        panel.frame();
        panel.sim().take_keys();
        panel.take_sound_calls();
    }

    void toggle_arming() { panel.click("START_ARM", kArmSwitch); }
    void press_start(int engine) { panel.click("START_SWITCHES", kStartButton[engine - 1]); }
    void move_fuel_lever(int engine) { panel.click("THROTTLE_QUAD", kFuelLever[engine - 1]); }
    void power(bool on) { panel.sim().set(kBatteryMaster, on ? 1.0 : 0.0); }

    // Arms the start air and presses the engine's START button.
    void engage(int engine) {
        toggle_arming();
        press_start(engine);
    }

    int64_t button(int engine) const { return panel.element("START_SWITCHES", engine + 1).image; }
    double  psi() const { return panel.value("STARTER_PRESS", 3); }

    Panel panel;
};

}  // namespace vorlan::start
