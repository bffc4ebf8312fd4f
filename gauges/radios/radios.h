// The radios: what other gauge folders read of them. The flight director's
// mode and pitch trim are set on NAV_CONTROLLER and drive SPERRY_ADI's
// command bars.
#pragma once

#include <cstdint>

// NAV_CONTROLLER's mode selector (also its knob's image).
extern int32_t fd_mode;
enum : int32_t {
    FD_OFF                = 0,
    FD_FLIGHT_INSTRUMENTS = 1,  // F/I
    FD_RADIO_AUTO         = 2,
    FD_RADIO_MANUAL       = 3,
    FD_GO_AROUND          = 4,
    FD_BEYOND_GO_AROUND   = 5,  // one step past G/A: no lettering, no knob image
};

// NAV_CONTROLLER's F/D TRIM wheel, -15 to 15 in steps of 1.
extern int32_t fd_pitch_trim;

// 1 once SPERRY_ADI has captured the glideslope; it sets it, and
// NAV_CONTROLLER clears it on the mode changes that leave or enter the
// radio modes.
extern int32_t fd_glideslope_captured;
