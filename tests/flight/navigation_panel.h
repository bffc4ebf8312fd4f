// The navigation instruments on a panel with the simulator stand-in: where
// their knobs are, and a panel that shows them what the simulator holds.
#pragma once

#include <initializer_list>
#include <utility>

#include "support.h"
#include "vocabulary/navigation.h"

namespace vorlan::flight {

// Points inside each knob's area, in the gauge's own pixels.
inline constexpr MousePoint kAltBaroUp         = {40, 240};
inline constexpr MousePoint kAltBaroDown       = {10, 240};
inline constexpr MousePoint kAltRightKnobUp    = {220, 240};
inline constexpr MousePoint kAltRightKnobDown  = {260, 240};
inline constexpr MousePoint kHsiCourseDown     = {240, 260};
inline constexpr MousePoint kHsiCourseUp       = {270, 260};
inline constexpr MousePoint kHsiHeadingDown    = {20, 260};
inline constexpr MousePoint kHsiHeadingUp      = {50, 260};
inline constexpr MousePoint kSperryHeadingDown = {320, 330};
inline constexpr MousePoint kSperryHeadingUp   = {370, 330};
inline constexpr MousePoint kRmiSelectorUp     = {10, 20};
inline constexpr MousePoint kRmiSelectorDown   = {35, 20};

using Settings = std::initializer_list<std::pair<uint32_t, double>>;

// Gauges placed after CLOCK, which works out power from the battery master;
// started, with one frame drawn.
struct Instruments {
    Instruments(std::initializer_list<const char*> gauges, bool powered = true) {
        panel.sim().set(kBatteryMaster, powered ? 1.0 : 0.0);
        panel.place("CLOCK");
        for (const char* name : gauges) panel.place(name);
        panel.start();
        panel.frame();
    }

    // Sets the variables, then draws the frames.
    void show(Settings settings, int frames = 1) {
        for (const auto& [id, value] : settings) panel.sim().set(id, value);
        panel.frame(frames);
    }

    void power(bool on) { panel.sim().set(kBatteryMaster, on ? 1.0 : 0.0); }

    Panel panel;
};

}  // namespace vorlan::flight
