// A lamp gauge: an unlit lamp (or the panel behind the light) and the lit
// image on top of it, an icon of one image that the lamp's function shows at
// 0 and hides at -1. A lamp of several colours (the marker beacons) has one
// image each, the function choosing one by its index.
#pragma once

#include "frame/gauge.h"

struct Lamp {
    uint32_t  background;   // at 0,0, flags IMAGE_KEYED
    uint32_t  light;        // at 0,0, flags IMAGE_LAMP
    uint32_t  colours = 1;  // the light's images, from `light` on
    uint32_t  source;       // the light's own variable, which the host reads first; 0: none
    UpdateFn  lit;          // 0 shows the light (n: its n-th colour), -1 nothing
    MouseList mouse;        // NO_MOUSE_LIST, no_clickable_row(help_id) or mouse_list(...)
    ServiceFn service;      // null: none
};

// The function of a lamp lit while a module flag is 1: the flag minus one.
template <const int32_t* Flag>
double VORLAN_CALL lit_while(Element*) {
    return *Flag - 1;
}

template <const Lamp& L>
inline constexpr ImageDesc lamp_background = {.bitmap = L.background, .flags = IMAGE_KEYED};

template <const Lamp& L>
inline constexpr IconDesc lamp_light = {
    .bitmap      = L.light,
    .source      = L.source,
    .update      = L.lit,
    .image_count = L.colours,
    .flags       = IMAGE_LAMP,
};

template <const Lamp& L>
inline constexpr GaugeDesc lamp_desc = {.mouse = L.mouse, .service = L.service};

template <GaugeHeader& G, const Lamp& L>
constexpr GaugeHeader lamp_gauge(const char* name) {
    return gauge_records<G, chain<lamp_background<L>, lamp_light<L>>, lamp_desc<L>>(name);
}
