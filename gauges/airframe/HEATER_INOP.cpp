// HEATER_INOP: the HEATER INOP lamp, lit while the probe heater switches
// after a selector step made with power, about a third of a second. Its
// update ends the switching: no other gauge does. It needs no power of its
// own; it takes no click.
//
// Reads:  sim_tick afresh every update; pitot_switching,
//         pitot_switching_end_tick (PITOT's)
// Writes: pitot_switching, ended
#include "frame/lamp.h"
#include "gauges/airframe/airframe.h"

namespace {

void VORLAN_CALL heater_inop_service(GaugeHeader*, uint32_t service_id, uint32_t);

constexpr Lamp light = {
    .background = 17232,
    .light      = 17248,
    .lit        = lit_while<&pitot_switching>,
    .mouse      = no_clickable_row(0),
    .service    = heater_inop_service,
};

// The switching ends at the first update whose tick is past its end tick.
void VORLAN_CALL heater_inop_service(GaugeHeader*, uint32_t service_id, uint32_t) {
    if (service_id != SVC_UPDATE) return;
    read_sim_var(sim_tick);
    if (pitot_switching == 1 && pitot_switching_end_tick < sim_tick.value) pitot_switching = 0;
}

}  // namespace

VORLAN_GAUGE(HEATER_INOP, lamp_gauge, light);
