// EXTPWR_AVAIL: the ground-power light, lit while the ground crew's power
// cart is connected and ready.
#include "frame/gauge.h"
#include "gauges/power/power.h"

extern GaugeHeader EXTPWR_AVAIL_gauge;

namespace {

double VORLAN_CALL ground_power_light(Element*);

extern Icon light;
Element*    background_children[] = {&light.element, nullptr};

constinit StaticImage background = {
    .element = {.kind        = KIND_STATIC_IMAGE,
                .bitmap_id   = 17232,
                .gauge       = &EXTPWR_AVAIL_gauge,
                .children    = background_children,
                .image_flags = 0x1},
};

constinit Icon light = {
    .element     = {.kind        = KIND_ICON,
                    .bitmap_id   = 17251,
                    .gauge       = &EXTPWR_AVAIL_gauge,
                    .image_flags = 0x7},
    .image_count = 1,
    .update      = ground_power_light,
};

Element* root = &background.element;

// 0 shows the light, -1 nothing.
double VORLAN_CALL ground_power_light(Element*) { return ext_power_available - 1; }

}  // namespace

constinit GaugeHeader EXTPWR_AVAIL_gauge = gauge_header("EXTPWR_AVAIL", &root, nullptr, nullptr);
