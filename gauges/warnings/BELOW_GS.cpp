// BELOW_GS: the glideslope lamp, lettered BELOW G/S. It flashes, a second
// lit and a second dark, while the aircraft is well below the glide path
// between 150 and 1000 ft of radio altitude, and the service asks for the
// glideslope call twice a second while it is lit. A click inhibits the
// warning until the next click or until the aircraft is back above the
// glide path.
//
// Reads:  the lamp's own variable 0x29, glideslope deviation (negative
//         below the path); afresh: the clock's seconds 0x5 (every draw),
//         the tick counter 0x1 (while lit), the deviation 0x29 again
//         (every update); radio_altitude_ft (RADALT1's), power_available
//         (CLOCK's)
// Sounds: the glideslope call; loaded on install
// Writes: gs_warning_inhibited, gs_lamp_value, gs_warning_tick
#include "frame/lamp.h"
#include "gauges/warnings/warnings.h"

extern int32_t gs_warning_inhibited;
extern int32_t gs_lamp_value;
extern int32_t gs_warning_tick;

namespace {

double VORLAN_CALL below_glideslope_lamp(Element*);
void VORLAN_CALL   below_glideslope_service(GaugeHeader*, uint32_t service_id, uint32_t);

constexpr Lamp light = {
    .background = 16768,  // unlit
    .light      = 16784,  // BELOW G/S
    .source     = 0x29,   // glideslope deviation
    .lit        = below_glideslope_lamp,
    .mouse      = mouse_list(0, inhibit_rows<&gs_warning_inhibited>),
    .service    = below_glideslope_service,
};

SimVar clock_seconds = {.id = 0x5};
SimVar tick          = {.id = 0x1};
SimVar deviation     = {.id = 0x29};

// Well below the path, in the simulator's deviation units; the band of radio
// altitude in feet, both bounds excluded.
constexpr double  WELL_BELOW_PATH = -50.0;
constexpr int32_t BAND_BOTTOM_FT  = 150;
constexpr int32_t BAND_TOP_FT     = 1000;

SoundSlot* const glideslope_sounds[] = {&glideslope_slot};

// ---------------------------------------------------------------- functions

double VORLAN_CALL below_glideslope_lamp(Element* element) {
    read_sim_var(clock_seconds);
    const bool well_below = own_variable<Icon>(element).value < WELL_BELOW_PATH;
    const bool in_band    = radio_altitude_ft > BAND_BOTTOM_FT && radio_altitude_ft < BAND_TOP_FT;
    if (well_below && gs_warning_inhibited == 0 && even_second(clock_seconds.value) && in_band) {
        gs_lamp_value   = 0;
        gs_warning_tick = trunc_i32(read_value(tick));
    } else {
        gs_lamp_value   = -1;
        gs_warning_tick = 0;
    }
    return gs_lamp_value;
}

// The call goes with power at the pace of the tick the lamp last kept; the
// inhibit lifts once the deviation is above 0 (exactly 0 does not).
void glideslope_update() {
    if (power_available == 1 && gs_lamp_value == 0 && on_warning_pace(gs_warning_tick))
        play_sound(glideslope_slot, PLAY_ONCE);
    read_sim_var(deviation);
    if (gs_warning_inhibited == 1 && deviation.value > 0.0) gs_warning_inhibited = 0;
}

void VORLAN_CALL below_glideslope_service(GaugeHeader*, uint32_t service_id, uint32_t) {
    if (service_id == SVC_UPDATE) glideslope_update();
    install_sounds(service_id, glideslope_sounds);
}

}  // namespace

// ---------------------------------------------------------------- state

constinit int32_t gs_warning_inhibited = 0;
constinit int32_t gs_lamp_value        = -1;
constinit int32_t gs_warning_tick      = 0;

VORLAN_GAUGE(BELOW_GS, lamp_gauge, light);
