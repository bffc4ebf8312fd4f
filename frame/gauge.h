// Helpers that let a gauge's records read like its description.
#pragma once

#include "frame/host.h"
#include "frame/numeric.h"
#include "frame/records.h"
#include "frame/sound.h"

inline constexpr uint32_t GAUGE_VERSION = 800;

constexpr GaugeHeader gauge_header(const char* name, Element** root, MouseArea* mouse_areas,
                                   ServiceFn service) {
    return {.version     = GAUGE_VERSION,
            .name        = name,
            .root        = root,
            .size_x_mm   = 100,
            .mouse_areas = mouse_areas,
            .service     = service};
}

struct Box {
    int32_t x, y, width, height;
};

// A mouse list: the parent row, the clickable rows, the end-of-parent row and
// the end row.
constexpr MouseArea mouse_parent(uint32_t help_id) {
    return {.kind = MOUSE_PARENT, .cursor = CURSOR_NONE, .help_id = help_id};
}
constexpr MouseArea mouse_call(Box box, int32_t cursor, uint32_t flags, MouseFn action) {
    return {.kind        = MOUSE_CHILD,
            .x           = box.x,
            .y           = box.y,
            .width       = box.width,
            .height      = box.height,
            .cursor      = cursor,
            .mouse_flags = flags,
            .action      = action};
}
constexpr MouseArea mouse_key(Box box, int32_t cursor, uint32_t flags, uint32_t key_event) {
    return {.kind        = MOUSE_CHILD,
            .x           = box.x,
            .y           = box.y,
            .width       = box.width,
            .height      = box.height,
            .cursor      = cursor,
            .mouse_flags = flags,
            .key_event   = key_event};
}
constexpr MouseArea mouse_end_parent() { return {.kind = MOUSE_END_PARENT, .cursor = CURSOR_NONE}; }
constexpr MouseArea mouse_end() { return {.kind = MOUSE_END, .cursor = CURSOR_NONE}; }

// Sets or clears the hidden bit of an element's image flags.
inline void set_hidden(Element* element, bool hidden) {
    if (hidden)
        element->image_flags |= ELEMENT_HIDDEN;
    else
        element->image_flags &= ~ELEMENT_HIDDEN;
}

// A lamp icon shows its image at 0 and nothing at -1.
constexpr double lamp(bool lit) { return lit ? 0.0 : -1.0; }
