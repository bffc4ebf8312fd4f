// FA_CALL: the button that calls the flight attendant with a chime, heard
// only with power.
#include "frame/switch.h"
#include "gauges/power/power.h"

extern GaugeHeader FA_CALL_gauge;

namespace {

int32_t VORLAN_CALL fa_call_press(MousePoint*, uint32_t);
void VORLAN_CALL    fa_call_service(GaugeHeader*, uint32_t service_id, uint32_t);

constinit StaticImage background = switch_background(17232, 0x11, &FA_CALL_gauge, nullptr);
Element*              root       = &background.element;

constinit MouseArea mouse_areas[] = {
    mouse_parent(0xAB86),
    mouse_call({0, 0, 36, 36}, CURSOR_HAND, MOUSE_LEFT_CLICK, fa_call_press),
    mouse_end_parent(),
    mouse_end(),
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

constinit GaugeHeader FA_CALL_gauge = gauge_header("FA_CALL", &root, mouse_areas, fa_call_service);
