// The radios on one panel: where the pilot clicks on them, and what their
// windows read, digit by digit from left to right, as the last frame drew
// them.
#pragma once

#include <string>
#include <vector>

#include "cockpit.h"
#include "vocabulary/radios.h"

namespace vorlan {

struct RadioPanel : Cockpit {
    using Cockpit::Cockpit;

    // The values of a gauge's elements, in the order given.
    std::vector<double> values(const std::string& gauge, std::initializer_list<int> elements) const {
        std::vector<double> shown;
        for (int element : elements) shown.push_back(panel.value(gauge, element));
        return shown;
    }

    // 1xx.xx: the leading 1, tens and units of MHz, tenths, hundredths.
    std::vector<double> nav1_on_controller() const { return values("NAV_CONTROLLER", {15, 16, 17, 18, 19}); }
    std::vector<double> nav2_on_controller() const { return values("NAV_CONTROLLER", {6, 7, 8, 9, 10}); }
    std::vector<double> window(const std::string& gauge) const { return values(gauge, {2, 3, 4, 5, 6}); }
    // Hundreds, tens and units drums.
    std::vector<double> course1() const { return values("NAV_CONTROLLER", {11, 12, 13}); }
    std::vector<double> course2() const { return values("NAV_CONTROLLER", {2, 3, 4}); }
    // Thousands, hundreds, tens, units of kHz, tenths.
    std::vector<double> adf() const { return values("ADF", {3, 4, 5, 6, 2}); }
    std::vector<double> code() const { return values("XPNDR", {2, 3, 4, 5}); }

    double  trim_wheel() const { return panel.value("NAV_CONTROLLER", 20); }
    int64_t mode_knob() const { return panel.element("NAV_CONTROLLER", 21).image; }
    int64_t selector_knob() const { return panel.element("XPNDR2", 2).image; }
    bool    reply_lit() const { return panel.element("XPNDR2", 3).image == radios::kReplyLamp; }

    // ---------------------------------------------------------------- NAV_CONTROLLER

    void mode_toward_off() { panel.click("NAV_CONTROLLER", {260, 60}); }
    void mode_toward_go_around() { panel.click("NAV_CONTROLLER", {300, 60}); }
    void modes_toward_go_around(int steps) {
        for (int n = 0; n < steps; ++n) mode_toward_go_around();
    }
    void modes_toward_off(int steps) {
        for (int n = 0; n < steps; ++n) mode_toward_off();
    }
    // The wheel's upper area adds one, its lower area takes one.
    static constexpr MousePoint kTrimUpperArea = {400, 50};
    static constexpr MousePoint kTrimLowerArea = {400, 100};

    // ---------------------------------------------------------------- COM2

    static constexpr MousePoint kCom2WholeUp     = {30, 10};
    static constexpr MousePoint kCom2WholeDown   = {30, 50};
    static constexpr MousePoint kCom2FractionUp   = {120, 10};
    static constexpr MousePoint kCom2FractionDown = {120, 50};
    void com2(MousePoint area, int clicks = 1) {
        for (int n = 0; n < clicks; ++n) panel.click("COM2", area);
    }

    // ---------------------------------------------------------------- XPNDR2

    void selector_toward_off() { panel.click("XPNDR2", {20, 60}); }
    void selector_toward_on() { panel.click("XPNDR2", {80, 60}); }
};

}  // namespace vorlan
