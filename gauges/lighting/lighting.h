// The lighting panel: what its gauges share.
#pragma once

#include "frame/switch.h"
#include "gauges/power/power.h"

// EMERLIGHTS: 1 centred (disarmed), 2 lever down (armed). EMERWARN shows it.
extern int32_t emer_lights_switch;

// SMOKING_SIGN and SEATBELT_SIGN: lever up or down on every click. The
// simulator hears nothing of them; the cabin hears the chime with power.
constexpr TwoPositionSwitch cabin_sign(int32_t* position) {
    return {.art         = LEVER_ART,
            .position    = position,
            .off         = LEVER_UP,
            .on          = LEVER_DOWN,
            .sound       = &chime_slot,
            .sound_needs = &power_available,
            .help_id     = 0xAB86};
}
