// XPNDR2: the ATC TRANSPONDER control panel: an OFF / STBY / ON selector
// held in the module alone, a reply lamp that lights for one second in every
// six with the selector at ON and power, and four code-digit areas whose key
// events the host sends itself.
//
// Reads:  0x5, the simulator clock's seconds, afresh by the reply lamp
//         (sim_clock_seconds); power_available (CLOCK's)
// Sends:  through the host, from its areas: 0x10073 to 0x10076, the first
//         to the fourth code digit
// Writes: xpndr_mode, its own selector
#include "frame/setting.h"
#include "gauges/power/power.h"
#include "gauges/radios/digit_windows.h"

// The selector: 0 OFF, 1 STBY, 2 ON (also its knob's image).
extern int32_t xpndr_mode;

namespace {

double VORLAN_CALL reply_lamp(Element*);

enum : int32_t {
    XPNDR_OFF     = 0,
    XPNDR_STANDBY = 1,
    XPNDR_ON      = 2,
};

constexpr int32_t REPLY_EVERY_SECONDS = 6;

constexpr Setting selector = {.value = &xpndr_mode, .step = 1, .min = XPNDR_OFF, .max = XPNDR_ON};

// ---------------------------------------------------------------- records

constexpr ImageDesc panel = {.bitmap = 17696, .flags = IMAGE_KEYED};  // ATC TRANSPONDER, OFF, STBY, ON, IDENT

constexpr IconDesc knob = {
    .bitmap      = 17712,  // OFF, STBY, ON
    .at          = {28, 66},
    .update      = show<&xpndr_mode>,
    .image_count = 3,
    .flags       = IMAGE_MOVING,
};

constexpr IconDesc reply_light = {
    .bitmap      = 17728,
    .at          = {236, 93},
    .update      = reply_lamp,
    .image_count = 1,
    .flags       = IMAGE_LAMP,
};

// Each element drawn on top of the one before.
using Elements = chain<panel, knob, reply_light>;

// clang-format off
constexpr MouseArea rows[] = {
    mouse_call({ 10, 40, 40, 50}, CURSOR_HAND, MOUSE_LEFT_CLICK, step_down<selector>),
    mouse_call({ 70, 40, 40, 50}, CURSOR_HAND, MOUSE_LEFT_CLICK, step_up<selector>),
    mouse_key ({125, 26, 10, 70}, CURSOR_UP,   MOUSE_LEFT_CLICK, 0x10073),  // the code's first digit
    mouse_key ({136, 26, 10, 70}, CURSOR_UP,   MOUSE_LEFT_CLICK, 0x10074),
    mouse_key ({147, 26, 10, 70}, CURSOR_UP,   MOUSE_LEFT_CLICK, 0x10075),
    mouse_key ({158, 26, 10, 70}, CURSOR_UP,   MOUSE_LEFT_CLICK, 0x10076),  // the fourth
};
// clang-format on

constexpr GaugeDesc gauge = {.mouse = mouse_list(0, rows)};

// ---------------------------------------------------------------- functions

double VORLAN_CALL reply_lamp(Element*) {
    const int32_t second = trunc_i32(read_value(sim_clock_seconds));
    return lamp(power_available == 1 && xpndr_mode == XPNDR_ON && second % REPLY_EVERY_SECONDS == 0);
}

}  // namespace

constinit int32_t xpndr_mode = XPNDR_OFF;

VORLAN_GAUGE(XPNDR2, gauge_records, Elements, gauge);
