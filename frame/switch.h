// Switch gauges: a background, an icon showing the module-held position, and
// click areas. The position lives in the module: it is read from the
// simulator once, on SVC_INIT, and from then on changes only with clicks,
// each of which clicks audibly and tells the simulator with key events.
#pragma once

#include "frame/gauge.h"

// The lever art most switches share: one background and three lever images.
inline constexpr uint32_t LEVER_BACKGROUND = 12544;
inline constexpr uint32_t LEVER_IMAGES     = 12560;  // up, centred, down
// The big lever of the electrical switches, the same three positions.
inline constexpr uint32_t BIG_LEVER_BACKGROUND = 13568;
inline constexpr uint32_t BIG_LEVER_IMAGES     = 13584;

enum : int32_t {
    LEVER_UP      = 0,
    LEVER_CENTRED = 1,
    LEVER_DOWN    = 2,
};

constexpr StaticImage switch_background(uint32_t bitmap_id, uint32_t image_flags, GaugeHeader* gauge,
                                        Element** children) {
    return {.element = {.kind        = KIND_STATIC_IMAGE,
                        .bitmap_id   = bitmap_id,
                        .gauge       = gauge,
                        .children    = children,
                        .image_flags = image_flags}};
}

constexpr Icon switch_icon(uint32_t first_bitmap, uint32_t image_count, uint32_t image_flags,
                           GaugeHeader* gauge, UpdateFn update, uint32_t source = 0) {
    return {.element     = {.kind        = KIND_ICON,
                            .bitmap_id   = first_bitmap,
                            .gauge       = gauge,
                            .image_flags = image_flags},
            .source      = {.id = source},
            .image_count = image_count,
            .update      = update};
}

// A two-position switch: one click area that flips the position between off
// and on, clicking each time and sending the event of the new state (the
// same event both ways where the simulator's command is a toggle).
struct TwoPositionSwitch {
    int32_t*   position;
    SimVar*    sim_var;    // on SVC_INIT: off if 0.0, on otherwise
    int32_t    off;
    int32_t    on;
    uint32_t   on_event;
    uint32_t   off_event;
    SoundSlot* sound;
};

template <const TwoPositionSwitch& S>
void VORLAN_CALL two_position_service(GaugeHeader*, uint32_t service_id, uint32_t) {
    if (service_id == SVC_INIT) *S.position = read_value(*S.sim_var) == 0.0 ? S.off : S.on;
    SoundSlot* const slots[] = {S.sound};
    connect_sounds(service_id, slots);
}

template <const TwoPositionSwitch& S>
int32_t VORLAN_CALL two_position_click(MousePoint*, uint32_t) {
    const bool turning_on = *S.position == S.off;
    play_sound(*S.sound, PLAY_ONCE);
    send_key_event(turning_on ? S.on_event : S.off_event);
    *S.position = turning_on ? S.on : S.off;
    return 0;
}

// The icon of any switch: its position is its image index.
template <const int32_t* Position>
double VORLAN_CALL show_position(Element*) {
    return *Position;
}
