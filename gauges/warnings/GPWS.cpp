// GPWS: the ground-proximity lamp, lettered PULL UP. Its update lights it
// while the aircraft sinks too fast for its radio altitude (the sink-rate
// envelope) or sinks faster than 2000 ft/min below 1000 ft (the pull-up
// envelope); the service then asks for the envelope's call twice a second.
// A click on the lamp inhibits the warning; the next click re-enables it.
//
// Reads:  the lamp's own variable 0x41, vertical speed (metres per second
//         x 256); afresh: the tick counter 0x1 while an envelope holds;
//         radio_altitude_ft (RADALT1's), power_available (CLOCK's)
// Sounds: "sink rate" or, stopping it first, "pull up"; loaded on install
// Writes: the lamp's own variable, in feet per minute; gpws_inhibited,
//         gpws_sink_limit_fpm, gpws_warning_active, gpws_mode,
//         gpws_warning_tick
#include "frame/lamp.h"
#include "gauges/warnings/warnings.h"

extern int32_t gpws_inhibited;
extern int32_t gpws_sink_limit_fpm;
extern int32_t gpws_warning_active;
extern int32_t gpws_mode;
extern int32_t gpws_warning_tick;

namespace {

double VORLAN_CALL gpws_lamp(Element*);
void VORLAN_CALL   gpws_service(GaugeHeader*, uint32_t service_id, uint32_t);

constexpr Lamp light = {
    .background = 17920,  // unlit
    .light      = 17936,  // PULL UP
    .source     = 0x41,   // vertical speed
    .lit        = gpws_lamp,
    .mouse      = mouse_list(0, inhibit_rows<&gpws_inhibited>),
    .service    = gpws_service,
};

SimVar tick = {.id = 0x1};

enum : int32_t {
    MODE_SINK_RATE = 1,
    MODE_PULL_UP   = 2,
};

// Vertical speed in metres per second x 256 over this is feet per minute.
constexpr double VERTICAL_SPEED_PER_FPM = 1.30048;

// The sink-rate limit: twice the radio altitude in feet per minute, no less
// steep than 1200 ft/min (so flat below 600 ft) and no steeper than 5000.
constexpr int32_t SINK_LIMIT_PER_FT      = -2;
constexpr int32_t SINK_LIMIT_SHALLOWEST  = -1200;
constexpr int32_t SINK_LIMIT_STEEPEST    = -5000;
constexpr int32_t SINK_RATE_CEILING_FT   = 2500;
constexpr double  PULL_UP_SINK_FPM       = -2000.0;
constexpr int32_t PULL_UP_CEILING_FT     = 1000;

// Loaded and freed in this order.
SoundSlot* const gpws_sounds[] = {&sink_rate_slot, &pull_up_slot};

// ---------------------------------------------------------------- functions

// The envelopes are judged on every draw of the lamp, with or without power
// (without power the radio altitude reads 0). While one holds, the tick is
// kept for the service's pacing.
double VORLAN_CALL gpws_lamp(Element* element) {
    SimVar&      vertical_speed = own_variable<Icon>(element);
    const double sink_fpm       = vertical_speed.value / VERTICAL_SPEED_PER_FPM;
    vertical_speed.value        = sink_fpm;

    gpws_sink_limit_fpm = radio_altitude_ft * SINK_LIMIT_PER_FT;
    if (gpws_sink_limit_fpm < SINK_LIMIT_STEEPEST) gpws_sink_limit_fpm = SINK_LIMIT_STEEPEST;
    if (gpws_sink_limit_fpm > SINK_LIMIT_SHALLOWEST) gpws_sink_limit_fpm = SINK_LIMIT_SHALLOWEST;

    if (sink_fpm < PULL_UP_SINK_FPM && radio_altitude_ft < PULL_UP_CEILING_FT && gpws_inhibited == 0) {
        gpws_warning_active = 1;
        gpws_mode           = MODE_PULL_UP;
        gpws_warning_tick   = trunc_i32(read_value(tick));
    } else if (sink_fpm < gpws_sink_limit_fpm && radio_altitude_ft < SINK_RATE_CEILING_FT && gpws_inhibited == 0) {
        gpws_warning_active = 1;
        gpws_mode           = MODE_SINK_RATE;
        gpws_warning_tick   = trunc_i32(read_value(tick));
    } else {
        gpws_warning_active = 0;
        gpws_warning_tick   = 0;
    }
    return gpws_warning_active - 1;
}

// With power, at the pace of the tick the lamp last kept. The pull-up call
// cuts the sink-rate call short each time.
void warning_call() {
    if (power_available != 1 || gpws_warning_active != 1 || !on_warning_pace(gpws_warning_tick)) return;
    if (gpws_mode == MODE_SINK_RATE) play_sound(sink_rate_slot, PLAY_ONCE);
    if (gpws_mode == MODE_PULL_UP) {
        stop_sound(sink_rate_slot);
        play_sound(pull_up_slot, PLAY_ONCE);
    }
}

void VORLAN_CALL gpws_service(GaugeHeader*, uint32_t service_id, uint32_t) {
    if (service_id == SVC_UPDATE) warning_call();
    install_sounds(service_id, gpws_sounds);
}

}  // namespace

// ---------------------------------------------------------------- state

constinit int32_t gpws_inhibited      = 0;
constinit int32_t gpws_sink_limit_fpm = 0;
constinit int32_t gpws_warning_active = 0;
constinit int32_t gpws_mode           = 0;  // kept when the warning ends
constinit int32_t gpws_warning_tick   = 0;

VORLAN_GAUGE(GPWS, lamp_gauge, light);
