// The cockpit fixture: gauges on one panel with the simulator stand-in, and
// what a pilot does with them and sees and hears from them. Each action
// clicks where the gauge's record puts the control; each reading is what the
// last frame drew.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "support.h"
#include "vocabulary/engines.h"
#include "vocabulary/power.h"

namespace vorlan {

struct Cockpit {
    // Places the gauges, in this order; nothing is started.
    explicit Cockpit(std::initializer_list<const char*> gauges = {}) { place(gauges); }

    void place(std::initializer_list<const char*> gauges) {
        for (const char* name : gauges) panel.place(name);
    }

    // Frames one by one until the condition holds: the number of frames it
    // took, or -1 if it did not hold within limit frames.
    int frames_until(const std::function<bool()>& holds, int limit) {
        for (int n = 1; n <= limit; ++n) {
            panel.frame();
            if (holds()) return n;
        }
        return -1;
    }

    // The battery master as the simulator holds it: power for every gauge
    // that needs it, once CLOCK has seen it.
    void power(bool on) { panel.sim().set(kBatteryMaster, on ? 1.0 : 0.0); }

    // ---------------------------------------------------------------- power panel

    // The battery lever moved step by step: 'u' toward external power, 'd'
    // toward battery; each in a place only that area holds.
    void move_battery_lever(const std::string& moves) {
        for (char move : moves) panel.click("BATTERYSW", move == 'u' ? MousePoint{12, 5} : MousePoint{12, 45});
    }
    void call_mechanic() { panel.click("MECH_CALL", kCallButton); }
    void call_attendant() { panel.click("FA_CALL", kCallButton); }

    int64_t battery_lever() const { return panel.element("BATTERYSW", 2).image; }
    bool    ground_power_lit() const { return panel.element("EXTPWR_AVAIL", 2).image == power::kGroundPowerLight; }

    // ---------------------------------------------------------------- start panel

    void toggle_arming() { panel.click("START_ARM", kArmSwitch); }
    void press_start(int engine) { panel.click("START_SWITCHES", kStartButton[engine - 1]); }
    void move_fuel_lever(int engine) { panel.click("THROTTLE_QUAD", kFuelLever[engine - 1]); }

    // Arms the start air and presses the engine's START button.
    void engage(int engine) {
        toggle_arming();
        press_start(engine);
    }

    int64_t button(int engine) const { return panel.element("START_SWITCHES", engine + 1).image; }
    double  psi() const { return panel.value("STARTER_PRESS", 3); }

    // Where the controls are.
    static constexpr MousePoint kCallButton     = {18, 18};
    static constexpr MousePoint kArmSwitch      = {35, 35};
    static constexpr MousePoint kStartButton[4] = {{15, 20}, {57, 20}, {99, 20}, {141, 39}};
    static constexpr MousePoint kFuelLever[4]   = {{190, 300}, {230, 300}, {330, 300}, {370, 300}};

    Panel panel;
};

// The power gauges, on one panel.
inline constexpr std::initializer_list<const char*> kPowerPanel = {"CLOCK", "BATTERYSW", "EXTPWR_AVAIL",
                                                                   "MECH_CALL", "FA_CALL"};

// The engine start bench: CLOCK gives power from the battery master, engine
// 3 gives 29 psi of start air, and the simulator does nothing of its own.
// The instruments are placed after the start panel and the quadrant, so they
// draw what this frame's updates left. Started, one frame drawn, and what
// the start-up sent and played forgotten.
struct StartBench : Cockpit {
    explicit StartBench(std::initializer_list<const char*> instruments = {}) {
        panel.sim().set_reactive(false);
        power(true);
        panel.sim().set(kN2[2], engines::kN2For29Psi);
        place({"CLOCK", "START_SWITCHES", "START_ARM", "STARTER_PRESS", "THROTTLE_QUAD"});
        place(instruments);
        panel.start();
        panel.frame();
        panel.sim().take_keys();
        panel.take_sound_calls();
    }
};

}  // namespace vorlan
