// ALT_SEL60: the altitude selector on the other panel's art, with its own
// knob boxes and its own alert slot; its lamp lights only with power. It
// shows and sets ALT_SEL's selection.
#include "gauges/autopilot/altitude_selector.h"

namespace {

constinit AlertMemory alert_memory = {};

// clang-format off
constexpr AltitudeSelector selector = {
    .face             = {.bitmap = 10304, .at = {0, 0}},
    .zeros            = {.bitmap = 10320, .at = {177, 46}},
    .lamp             = {.bitmap = 10336, .at = {39, 29}},
    .ten_thousands    = {.bitmap = 10384, .at = {92, 46}},
    .thousands        = {.bitmap = 10368, .at = {119, 46}},
    .hundreds         = {.bitmap = 10352, .at = {153, 47}},
    .up_50            = {218, 76, 40, 55},
    .down_50          = {165, 76, 52, 55},
    .up_1000          = { 98, 60, 40, 35},
    .down_1000        = { 98, 95, 40, 35},
    .alert            = &alt_sel60_alert_slot,
    .memory           = &alert_memory,
    .lamp_needs_power = true,
};
// clang-format on

}  // namespace

VORLAN_GAUGE(ALT_SEL60, altitude_selector_gauge, selector);
