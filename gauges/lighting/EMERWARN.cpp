// EMERWARN: the emergency-lights-disarmed light, lit with power while the
// emergency-lights switch is centred.
#include "frame/gauge.h"
#include "gauges/power/power.h"

extern GaugeHeader EMERWARN_gauge;
extern int32_t     emer_lights_switch;  // EMERLIGHTS'

namespace {

double VORLAN_CALL disarmed_light(Element*) { return lamp(emer_lights_switch == 1 && power_available == 1); }

extern Icon light;
Element*    background_children[] = {&light.element, nullptr};

constinit StaticImage background = {
    .element = {.kind        = KIND_STATIC_IMAGE,
                .bitmap_id   = 13616,
                .gauge       = &EMERWARN_gauge,
                .children    = background_children,
                .image_flags = 0x1},
};

constinit Icon light = {
    .element     = {.kind        = KIND_ICON,
                    .bitmap_id   = 13632,
                    .gauge       = &EMERWARN_gauge,
                    .image_flags = 0x7},
    .image_count = 1,
    .update      = disarmed_light,
};

Element* root = &background.element;

// No clickable area.
constinit MouseArea mouse_areas[] = {
    mouse_parent(0),
    mouse_end_parent(),
    mouse_end(),
};

}  // namespace

constinit GaugeHeader EMERWARN_gauge = gauge_header("EMERWARN", &root, mouse_areas, nullptr);
