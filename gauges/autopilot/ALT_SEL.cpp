// ALT_SEL: the altitude selector: the selected altitude on a drum counter,
// two pairs of knobs (50 and 1000 ft), the alert lamp and the aural alert.
// Its lamp lights with or without power. The selection and the counter's
// digits are this gauge's, shared with ALT_SEL60 and ALT_WARN.
#include "gauges/autopilot/altitude_selector.h"

namespace {

constinit AlertMemory alert_memory = {};

// clang-format off
constexpr AltitudeSelector selector = {
    .face             = {.bitmap = 9728, .at = {0, 0}},
    .zeros            = {.bitmap = 9744, .at = {263, 42}},
    .lamp             = {.bitmap = 9760, .at = {361, 47}},
    .ten_thousands    = {.bitmap = 9808, .at = {133, 40}},
    .thousands        = {.bitmap = 9792, .at = {169, 40}},
    .hundreds         = {.bitmap = 9776, .at = {230, 45}},
    .up_50            = { 53, 15, 42, 92},
    .down_50          = { 10, 15, 42, 92},
    .up_1000          = {130, 45, 40, 30},
    .down_1000        = {130, 75, 40, 30},
    .alert            = &alt_sel_alert_slot,
    .memory           = &alert_memory,
    .lamp_needs_power = false,
};
// clang-format on

}  // namespace

// ---------------------------------------------------------------- state

constinit int32_t selected_altitude_ft        = 0;
constinit int32_t altitude_deviation_ft       = 0;
constinit int32_t alt_sel_snapshot_ft         = 0;
constinit int32_t alt_sel_below_10000_ft      = 0;
constinit int32_t alt_sel_thousands_digit     = 0;
constinit int32_t alt_sel_ten_thousands_digit = 0;

VORLAN_GAUGE(ALT_SEL, altitude_selector_gauge, selector);
