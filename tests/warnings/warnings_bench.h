// The warnings bench: CLOCK for power, the radio altimeter and the warning
// gauges under test on one panel, and what the pilot flies, does, sees and
// hears there.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "cockpit.h"
#include "vocabulary/warnings.h"

namespace vorlan::warnings {

// The radio height in metres that the altimeter shows as these whole feet
// (half a foot over, so that truncation after the conversion lands on them).
inline double metres_for(double feet) { return (feet + 0.5) / 3.28; }

// The vertical speed variable (metres per second x 256) for feet per minute,
// as the ground-proximity warning converts it.
inline double vertical_speed_for(double feet_per_minute) { return feet_per_minute * 1.30048; }

// A gentle descent and a climb, feet per minute.
inline constexpr double kDescending = -700.0;
inline constexpr double kClimbing   = 700.0;

// The radio altimeter's elements and controls.
inline constexpr int        kDhLamp         = 3;
inline constexpr int        kPointer        = 4;
inline constexpr int        kDhMarker       = 5;
inline constexpr int        kFlag           = 6;
inline constexpr MousePoint kDhDownArrow    = {250, 280};
inline constexpr MousePoint kDhUpArrow      = {300, 280};
inline constexpr MousePoint kSelfTestButton = {40, 250};
inline constexpr MousePoint kLampButton     = {20, 20};  // GPWS and BELOW_GS

struct WarningsBench : Cockpit {
    // CLOCK and RADALT1, then the gauges, in this order: the warnings draw
    // after the altimeter and see this frame's radio altitude. Started with
    // power or without, one frame drawn, and the start-up's sound calls
    // forgotten. With a sound folder the panel mixes what it plays.
    explicit WarningsBench(std::initializer_list<const char*> gauges = {}, bool powered = true,
                           const std::filesystem::path& sound_folder = {}) {
        if (!sound_folder.empty()) panel.set_sound_folder(sound_folder);
        // The bench plays the simulator: it gives the radio height and the
        // vertical speed each as it is to be, which the stand-in's air data
        // would fly and tie together.
        panel.sim().set_reactive(false);
        power(powered);
        place({"CLOCK", "RADALT1"});
        place(gauges);
        panel.start();
        panel.frame();
        panel.take_sound_calls();
    }

    void fly(double feet, double feet_per_minute) {
        panel.sim().set(kRadioHeight, metres_for(feet));
        panel.sim().set(kVerticalSpeed, vertical_speed_for(feet_per_minute));
    }

    // What the pilot hears from the updates that act on this height: one
    // frame draws it, the next one's updates call out from it.
    std::vector<Play> heard_at(double feet, double feet_per_minute) {
        fly(feet, feet_per_minute);
        panel.frame();
        panel.take_sounds();
        panel.frame();
        return panel.take_sounds();
    }

    // ---------------------------------------------------------------- the radio altimeter

    double altitude_shown() const { return panel.value("RADALT1", kPointer); }
    bool   dh_lamp_lit() const { return panel.element("RADALT1", kDhLamp).image == kDhLampLit; }
    bool   dh_warn_lit() const { return panel.element("DH_WARN", 2).image == kDhWarnLight; }
    bool   flag_shown() const { return panel.element("RADALT1", kFlag).image == kWarningFlag; }
    double decision_height() {
        panel.frame();
        return panel.value("RADALT1", kDhMarker);
    }

    void press_self_test() { panel.click("RADALT1", kSelfTestButton); }

    // Steps the decision height with the arrows from where it stands, one
    // frame a step; a height the arrows cannot reach fails the test.
    void set_decision_height(double feet) {
        for (int step = 0; step < 400 && decision_height() != feet; ++step)
            panel.click("RADALT1", decision_height() < feet ? kDhUpArrow : kDhDownArrow);
        EXPECT_EQ(decision_height(), feet) << "the arrows did not reach it";
    }
};

}  // namespace vorlan::warnings
