// What a pilot does with the autopilot panel and the altitude selectors, and
// what they show. Each action clicks where the gauge's record puts the
// control; each reading is what the last frame drew.
#pragma once

#include <array>
#include <initializer_list>
#include <string>

#include "cockpit.h"
#include "vocabulary/autopilot.h"

namespace vorlan::autopilot {

// A mouse area's box, gauge pixels.
struct Area {
    int32_t x, y, width, height;

    bool holds(MousePoint p) const { return x <= p.x && p.x < x + width && y <= p.y && p.y < y + height; }
    // Its four corner pixels, and four pixels just beside it.
    std::array<MousePoint, 4> corners() const {
        return {MousePoint{x, y}, {x + width - 1, y}, {x, y + height - 1}, {x + width - 1, y + height - 1}};
    }
    std::array<MousePoint, 4> beside() const {
        return {MousePoint{x - 1, y}, {x, y - 1}, {x + width, y + height - 1}, {x + width - 1, y + height}};
    }
};

struct AutopilotCockpit : Cockpit {
    using Cockpit::Cockpit;

    // ---------------------------------------------------------------- AUTOPILOT1

    void pitch_toward_mach_hold(int clicks = 1) { repeat(clicks, {50, 45}); }
    void pitch_toward_pitch_hold(int clicks = 1) { repeat(clicks, {90, 45}); }
    void wheel_toward_descend(int clicks = 1) { repeat(clicks, {205, 35}); }
    void wheel_toward_climb(int clicks = 1) { repeat(clicks, {205, 120}); }
    void hold_altitude() { repeat(1, {210, 75}); }
    void turn_knob_left(int clicks = 1) { repeat(clicks, {270, 75}); }
    void turn_knob_right(int clicks = 1) { repeat(clicks, {330, 75}); }
    void servos_up(int clicks = 1) { repeat(clicks, {420, 20}); }
    void servos_down(int clicks = 1) { repeat(clicks, {410, 100}); }
    void nav_toward_ext_nav(int clicks = 1) { repeat(clicks, {490, 50}); }
    void nav_toward_ils(int clicks = 1) { repeat(clicks, {530, 50}); }

    // The selectors' positions as drawn: the image shown less the first image.
    int64_t pitch_mode() const { return panel.element("AUTOPILOT1", 5).image - kPitchSelector; }
    int64_t servos() const { return panel.element("AUTOPILOT1", 6).image - kServoSwitch; }
    int64_t nav_mode() const { return panel.element("AUTOPILOT1", 7).image - kNavSelector; }
    double  turn_pointer() const { return panel.value("AUTOPILOT1", 3); }
    double  wheel() const { return panel.value("AUTOPILOT1", 4); }
    bool    legends_lit() const { return panel.element("AUTOPILOT1", 2).image == kLitLegends; }

    void master(double value) { panel.sim().set(kAutopilotMaster, value); }

    // ---------------------------------------------------------------- altitude selectors

    // The knobs of ALT_SEL (or of ALT_SEL60).
    void select_up_50(int clicks = 1, const char* gauge = "ALT_SEL") { knob(gauge, 0, clicks); }
    void select_down_50(int clicks = 1, const char* gauge = "ALT_SEL") { knob(gauge, 1, clicks); }
    void select_up_1000(int clicks = 1, const char* gauge = "ALT_SEL") { knob(gauge, 2, clicks); }
    void select_down_1000(int clicks = 1, const char* gauge = "ALT_SEL") { knob(gauge, 3, clicks); }

    // Dials the selection from 0 up to feet, a multiple of 50.
    void select(int feet, const char* gauge = "ALT_SEL") {
        select_up_1000(feet / 1000, gauge);
        select_up_50(feet % 1000 / 50, gauge);
    }

    // The counter's drums, highest first, and a lamp.
    double ten_thousands(const char* gauge = "ALT_SEL") const { return panel.value(gauge, 4); }
    double thousands(const char* gauge = "ALT_SEL") const { return panel.value(gauge, 5); }
    double hundreds(const char* gauge = "ALT_SEL") const { return panel.value(gauge, 6); }
    bool   lamp_lit(const std::string& gauge) const {
        const int64_t image = panel.element(gauge, gauge == "ALT_WARN" ? 2 : 3).image;
        return image == (gauge == "ALT_SEL" ? kAltSelLamp : gauge == "ALT_SEL60" ? kAltSel60Lamp : kAltWarnLamp);
    }

    // Level flight at feet, moving at fpm.
    void fly(double feet, int fpm = 0) {
        panel.sim().set(kAltitude, feet);
        panel.sim().set(kVerticalSpeed, vs_units(fpm));
    }

  private:
    void repeat(int clicks, MousePoint point) {
        for (int n = 0; n < clicks; ++n) panel.click("AUTOPILOT1", point);
    }

    // A point inside each knob box of each variant: +50, -50, +1000, -1000.
    void knob(const char* gauge, int which, int clicks) {
        static constexpr MousePoint alt_sel[]   = {{60, 50}, {20, 50}, {140, 50}, {140, 90}};
        static constexpr MousePoint alt_sel60[] = {{230, 100}, {180, 100}, {110, 70}, {110, 110}};
        const MousePoint point = std::string(gauge) == "ALT_SEL60" ? alt_sel60[which] : alt_sel[which];
        for (int n = 0; n < clicks; ++n) panel.click(gauge, point);
    }
};

// The autopilot bench: the panel with CLOCK, whose update runs the
// per-frame control after the power step, the simulator played by hand
// with its autopilot master off. Started, one frame drawn, and what the
// start-up sent and played forgotten.
struct AutopilotBench : AutopilotCockpit {
    explicit AutopilotBench(std::initializer_list<const char*> gauges = {"AUTOPILOT1", "CLOCK"}) {
        panel.sim().set_reactive(false);
        place(gauges);
        panel.start();
        panel.frame();
        forget();
    }

    // Forgets what was sent and played so far.
    void forget() {
        panel.sim().take_keys();
        panel.take_sound_calls();
    }

    // What one frame sent.
    Keys frame_keys() {
        forget();
        panel.frame();
        return panel.sim().take_keys();
    }
};

}  // namespace vorlan::autopilot
