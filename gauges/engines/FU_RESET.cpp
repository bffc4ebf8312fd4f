// FU_RESET: the FUEL USED RESET push button. A press holds it in; six ticks
// later it pops out again and zeroes the fuel used of all four engines
// together. A press while it is in lets it out at once, zeroing nothing.
//
// Reads:  0x1, the tick counter, afresh (sim_tick: every update; a press)
// Writes: fuel_used_lb of all four engines (the fuel-flow gauges')
#include "gauges/engines/fuel_flow.h"

namespace {

void VORLAN_CALL    fu_reset_service(GaugeHeader*, uint32_t service_id, uint32_t);
int32_t VORLAN_CALL fu_reset_press(MousePoint*, uint32_t);

// The button's images, which fu_reset_button picks: the lever art's up and
// down.
enum : int32_t {
    BUTTON_IN  = 0,
    BUTTON_OUT = 2,
};

constexpr double RELEASE_TICKS = 6.0;  // how long a press holds the button in

extern int32_t fu_reset_button;
extern int32_t fu_reset_release_tick;  // the tick count at which a pressed button pops out

// ---------------------------------------------------------------- records

constexpr ImageDesc background = {.bitmap = 13392, .flags = IMAGE_BACKLIT_FACE};  // FUEL USED RESET

constexpr IconDesc button = {
    .bitmap      = 12560,  // the lever art's three images
    .at          = {9, 67},
    .update      = show<&fu_reset_button>,
    .image_count = 3,
    .flags       = IMAGE_MOVING,
};

using Elements = chain<background, button>;

constexpr MouseArea rows[] = {
    mouse_call({0, 50, 50, 60}, CURSOR_HAND, MOUSE_LEFT_CLICK, fu_reset_press),
};

constexpr GaugeDesc gauge = {.mouse = mouse_list(0xAB86, rows), .service = fu_reset_service};

// ---------------------------------------------------------------- functions

// The first update whose tick is past the release tick lets the button out
// and zeroes every total.
void VORLAN_CALL fu_reset_service(GaugeHeader*, uint32_t service_id, uint32_t) {
    if (service_id != SVC_UPDATE) return;
    const double now = read_value(sim_tick);
    if (fu_reset_button == BUTTON_IN && fu_reset_release_tick < now) {
        fu_reset_button = BUTTON_OUT;
        for (double& used : fuel_used_lb) used = 0.0;
    }
}

int32_t VORLAN_CALL fu_reset_press(MousePoint*, uint32_t) {
    if (fu_reset_button == BUTTON_OUT) {
        fu_reset_button       = BUTTON_IN;
        fu_reset_release_tick = trunc_i32(read_value(sim_tick) + RELEASE_TICKS);
    } else {
        fu_reset_button       = BUTTON_OUT;
        fu_reset_release_tick = 0;
    }
    return 0;
}

// ---------------------------------------------------------------- state

constinit int32_t fu_reset_button       = BUTTON_OUT;
constinit int32_t fu_reset_release_tick = 0;

}  // namespace

VORLAN_GAUGE(FU_RESET, gauge_records, Elements, gauge);
