// A push button gauge: a plain image that shows no state, and one area whose
// press function does the button's work.
#pragma once

#include "frame/gauge.h"

struct PushButton {
    uint32_t  background;  // at 0,0, flags IMAGE_SWITCH_PANEL
    Box       area;        // hand cursor, a left click
    uint32_t  help_id;
    MouseFn   press;
    ServiceFn service;     // null: none
};

template <const PushButton& B>
inline constexpr ImageDesc push_button_image = {.bitmap = B.background, .flags = IMAGE_SWITCH_PANEL};

template <const PushButton& B>
inline constexpr MouseArea push_button_rows[] = {mouse_call(B.area, CURSOR_HAND, MOUSE_LEFT_CLICK, B.press)};

template <const PushButton& B>
inline constexpr GaugeDesc push_button_desc = {
    .mouse   = mouse_list(B.help_id, push_button_rows<B>),
    .service = B.service,
};

template <GaugeHeader& G, const PushButton& B>
constexpr GaugeHeader push_button_gauge(const char* name) {
    return gauge_records<G, tree<push_button_image<B>>, push_button_desc<B>>(name);
}
