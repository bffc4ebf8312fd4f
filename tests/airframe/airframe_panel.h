// The airframe panels on one panel with CLOCK, and what a pilot does with
// them: where the controls are, how to be at a given tick, and what the
// lamps and levers show.
#pragma once

#include <initializer_list>
#include <string>

#include "cockpit.h"
#include "vocabulary/airframe.h"

namespace vorlan::airframe {

// Points in the controls' areas.
inline constexpr MousePoint kLever       = {15, 18};  // the one area of the lever art
inline constexpr MousePoint kPitotLeft   = {17, 35};  // toward off
inline constexpr MousePoint kPitotRight  = {52, 35};  // toward 5
inline constexpr MousePoint kBigLeverUp  = {12, 5};
inline constexpr MousePoint kBigOverlap  = {12, 30};  // in both areas: the upper one takes it
inline constexpr MousePoint kBigLeverDown = {12, 45};
inline constexpr MousePoint kGearLever   = {70, 150};

struct AirframePanel : Cockpit {
    // CLOCK first, for power from the battery master; then the gauges, in
    // this order. Started, and what the start-up played forgotten.
    explicit AirframePanel(std::initializer_list<const char*> gauges, bool powered = true) {
        power(powered);
        place({"CLOCK"});
        place(gauges);
        panel.start();
        panel.take_sound_calls();
    }

    // One frame at tick t: the counter is set to the tick before, and the
    // frame advances it before its updates.
    void frame_at(uint32_t t) {
        panel.sim().set(kTick, t - 1.0);
        panel.frame();
    }

    // What the last frame drew.
    int64_t image(const std::string& gauge, int element = 2) const { return panel.element(gauge, element).image; }
    bool    lit(const std::string& gauge, int element = 2) const { return image(gauge, element) != -1; }
};

}  // namespace vorlan::airframe
