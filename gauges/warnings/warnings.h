// Warnings and callouts: what other gauge folders read, and what the
// warning gauges share.
#pragma once

#include <cstdint>

#include "frame/gauge.h"
#include "gauges/power/power.h"

// RADALT1's radio-altitude state. Only RADALT1 writes it; the pointer's
// update refreshes the altitude, so it changes only while the host draws
// RADALT1.
//
// Radio altitude in whole feet as the altimeter shows it, 0 .. 3000: 0
// without power, 2500 during the self-test with power.
extern int32_t radio_altitude_ft;
// The decision height set with the arrows, -50 .. 3000 in steps of 10; at 10
// and below the DH lamps never light from the height.
extern int32_t decision_height_ft;
// 1 while the radio altimeter's self-test runs.
extern int32_t radalt_test_active;

// The DH lamps of RADALT1 and DH_WARN light with power below a decision
// height above 10 ft, and throughout the self-test.
inline bool dh_lamp_lit() {
    const bool below_minimums = radio_altitude_ft < decision_height_ft && decision_height_ft > 10;
    return power_available == 1 && (below_minimums || radalt_test_active == 1);
}

// Lamps that flash and sounds that are paced go by the simulator's clock:
// a lamp shows during the even seconds of the clock's seconds (sim variable
// 0x5); an aural warning is asked for at ticks that are multiples of 9,
// twice a second.
inline bool even_second(double clock_seconds) { return trunc_i32(clock_seconds) % 2 == 0; }
inline bool on_warning_pace(int32_t tick) { return tick % 9 == 0; }

// The PULL UP and BELOW G/S lamps are buttons too: a click inhibits the
// warning, the next one lets it sound again.
inline constexpr Box WARNING_LAMP_BUTTON = {0, 0, 42, 42};

template <int32_t* Inhibit>
int32_t VORLAN_CALL toggle_inhibit(MousePoint*, uint32_t) {
    *Inhibit = *Inhibit == 0 ? 1 : 0;
    return 0;
}

template <int32_t* Inhibit>
inline constexpr MouseArea inhibit_rows[] = {
    mouse_call(WARNING_LAMP_BUTTON, CURSOR_HAND, MOUSE_LEFT_CLICK, toggle_inhibit<Inhibit>),
};
