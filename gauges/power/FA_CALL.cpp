// FA_CALL: the button that calls the flight attendant with a chime, heard
// only with power.
//
// Reads:  power_available (CLOCK's)
// Sounds: the ding-dong, with power
#include "frame/button.h"
#include "gauges/power/power.h"

namespace {

int32_t VORLAN_CALL fa_call_press(MousePoint*, uint32_t);
void VORLAN_CALL    fa_call_service(GaugeHeader*, uint32_t service_id, uint32_t);

constexpr PushButton button = {
    .background = 17232,
    .area       = {0, 0, 36, 36},
    .help_id    = 0xAB86,
    .press      = fa_call_press,
    .service    = fa_call_service,
};

int32_t VORLAN_CALL fa_call_press(MousePoint*, uint32_t) {
    if (power_available == 1) play_sound(ding_dong_slot, PLAY_ONCE);
    return 0;
}

void VORLAN_CALL fa_call_service(GaugeHeader*, uint32_t service_id, uint32_t) {
    SoundSlot* const slots[] = {&ding_dong_slot};
    connect_sounds(service_id, slots);
}

}  // namespace

VORLAN_GAUGE(FA_CALL, push_button_gauge, button);
