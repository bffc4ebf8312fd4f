// SPERRY_ADI on a panel with the controls a pilot sets it with: the
// flight-director mode selector and F/D TRIM wheel of NAV_CONTROLLER, and,
// where a test asks for them, RADIO ALTIMETER and ASI's reference-bug knob.
// CLOCK works out power from the battery master.
#pragma once

#include <initializer_list>
#include <utility>

#include "support.h"
#include "vocabulary/attitude.h"

namespace vorlan::flight {

// SPERRY_ADI's elements in tree order.
constexpr int kSperrySphere = 3, kRisingRunway = 4, kPitchBar = 5, kRollBar = 6, kBankPointer = 7;
constexpr int kInclinometerBall = 8, kLocalizerPointer = 9, kSperryGlideslopePointer = 10, kFastSlowPointer = 11;
constexpr int kAttFlag = 15, kFdFlag = 16;

// The flight-director modes in the selector's order from OFF.
enum Mode { kOff, kFlightInstruments, kRadioAuto, kRadioManual, kGoAround, kBeyondGoAround };

using Values = std::initializer_list<std::pair<uint32_t, double>>;

struct Director {
    // Sets the variables, then places CLOCK, NAV_CONTROLLER, the other
    // gauges and SPERRY_ADI, in that order, and starts them; no frame is
    // drawn yet, so nothing is captured before the test's first frame.
    explicit Director(Values values, std::initializer_list<const char*> others = {}, bool powered = true) {
        panel.sim().set(kBatteryMaster, powered ? 1.0 : 0.0);
        set(values);
        panel.place("CLOCK");
        panel.place("NAV_CONTROLLER");
        for (const char* name : others) panel.place(name);
        panel.place("SPERRY_ADI");
        panel.start();
    }

    void set(Values values) {
        for (const auto& [id, value] : values) panel.sim().set(id, value);
    }
    // Sets the variables, then draws a frame.
    void show(Values values = {}) {
        set(values);
        panel.frame();
    }
    void power(bool on) { panel.sim().set(kBatteryMaster, on ? 1.0 : 0.0); }

    // The mode selector one step at a time; the steps 0 -> 1, 1 -> 0, 2 -> 1
    // and 2 -> 3 clear the glideslope capture.
    void mode_toward_go_around(int steps = 1) {
        for (int n = 0; n < steps; ++n) panel.click("NAV_CONTROLLER", {300, 60});
    }
    void mode_toward_off(int steps = 1) {
        for (int n = 0; n < steps; ++n) panel.click("NAV_CONTROLLER", {260, 60});
    }
    // From OFF to the mode, by the steps toward G/A.
    void select_from_off(Mode mode) { mode_toward_go_around(mode); }
    // The F/D TRIM wheel turned by whole steps: its upper area adds one.
    void trim(int steps) {
        for (int n = 0; n < (steps < 0 ? -steps : steps); ++n)
            panel.click("NAV_CONTROLLER", steps > 0 ? MousePoint{400, 50} : MousePoint{400, 100});
    }
    // ASI's reference bug, from 104 knots, a knot a click.
    void reference_bug_up(int knots) {
        for (int n = 0; n < knots; ++n) panel.click("ASI", {50, 240});
    }

    double pitch_bar() const { return panel.value("SPERRY_ADI", kPitchBar); }
    double roll_bar() const { return panel.element("SPERRY_ADI", kRollBar).x; }
    bool   shown(int flag, int64_t image) const { return panel.element("SPERRY_ADI", flag).image == image; }

    Panel panel;
};

}  // namespace vorlan::flight
