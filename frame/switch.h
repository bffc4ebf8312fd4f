// Switch gauges: a background, an icon showing the module-held position, and
// click areas. The position lives in the module: it is read from the
// simulator once, on SVC_INIT, if at all, and from then on changes only with
// clicks, each of which clicks audibly and may tell the simulator with key
// events.
//
// Three ways to write one, from the most to the least said by the pattern:
//   TwoPositionSwitch  one area flips the position between off and on
//   SteppedLever       an upper and a lower area step it between two stops
//   SwitchGauge        the gauge's own click and service functions
// The first two make a SwitchGauge from the behaviour they describe, so the
// position, the variable and the functions are each named once.
#pragma once

#include <array>

#include "frame/gauge.h"

// A switch's art: the background, the first of the icon's images (one per
// position, in position order) and where the clicks go.
struct SwitchArt {
    uint32_t background;
    uint32_t background_flags;
    uint32_t images;
    uint32_t image_count;
    Box      toggle_area;  // the one area of a switch that flips
    Box      up_area;      // the two areas of a switch that steps
    Box      down_area;
};

enum : int32_t {
    LEVER_UP      = 0,
    LEVER_CENTRED = 1,
    LEVER_DOWN    = 2,
};

// The lever art most switches share: one background and three lever images.
// Stepped, its upper half moves the lever up and its lower half down, with
// one row between them that takes no click.
inline constexpr SwitchArt LEVER_ART = {
    .background       = 12544,
    .background_flags = IMAGE_SWITCH_PANEL,
    .images           = 12560,  // lever up, centred, down
    .image_count      = 3,
    .toggle_area      = {0, 0, 30, 36},
    .up_area          = {0, 0, 30, 18},
    .down_area        = {0, 19, 30, 18},
};

// The big lever of the electrical switches, the same three positions. Its
// areas overlap in rows 25 to 35, where the upper one, listed first, takes
// the click.
inline constexpr SwitchArt BIG_LEVER_ART = {
    .background       = 13568,
    .background_flags = IMAGE_SWITCH_PANEL,
    .images           = 13584,  // lever up, centred, down
    .image_count      = 3,
    .up_area          = {0, 0, 25, 36},
    .down_area        = {0, 25, 25, 36},
};

// ---------------------------------------------------------------- records

// Where a switch takes its clicks: one area that toggles it (the art's
// toggle area), or two that step it (the art's upper and lower areas); each
// with the hand cursor and a left click.
struct SwitchClicks {
    bool    steps;
    MouseFn toggle;
    MouseFn up;
    MouseFn down;
};

constexpr SwitchClicks toggles(MouseFn toggle) { return {.steps = false, .toggle = toggle}; }
constexpr SwitchClicks steps(MouseFn up, MouseFn down) { return {.steps = true, .up = up, .down = down}; }

// One switch gauge: the art, the position its icon shows, and its clicks.
struct SwitchGauge {
    SwitchArt      art;
    const int32_t* position;
    uint32_t       icon_source;  // the icon's own variable: the host reads it, nothing uses it; 0: none
    uint32_t       help_id;
    SwitchClicks   clicks;
    ServiceFn      service;
};

template <const SwitchGauge& S>
inline constexpr ImageDesc switch_background = {.bitmap = S.art.background, .flags = S.art.background_flags};

template <const SwitchGauge& S>
inline constexpr IconDesc switch_icon = {
    .bitmap      = S.art.images,
    .source      = S.icon_source,
    .update      = show<S.position>,
    .image_count = S.art.image_count,
    .flags       = IMAGE_MOVING,
};

template <const SwitchGauge& S>
constexpr auto switch_rows_of() {
    if constexpr (S.clicks.steps)
        return std::array{mouse_call(S.art.up_area, CURSOR_HAND, MOUSE_LEFT_CLICK, S.clicks.up),
                          mouse_call(S.art.down_area, CURSOR_HAND, MOUSE_LEFT_CLICK, S.clicks.down)};
    else
        return std::array{mouse_call(S.art.toggle_area, CURSOR_HAND, MOUSE_LEFT_CLICK, S.clicks.toggle)};
}

template <const SwitchGauge& S>
inline constexpr auto switch_rows = switch_rows_of<S>();

template <const SwitchGauge& S>
inline constexpr GaugeDesc switch_desc = {.mouse = mouse_list(S.help_id, switch_rows<S>), .service = S.service};

template <GaugeHeader& G, const SwitchGauge& S>
constexpr GaugeHeader switch_gauge(const char* name) {
    return gauge_records<G, chain<switch_background<S>, switch_icon<S>>, switch_desc<S>>(name);
}

// ---------------------------------------------------------------- two positions

// A two-position switch: one click area flips the position between off and
// on, clicking each time and sending the event of the new state (the same
// event both ways where the simulator's command is a toggle). A switch the
// simulator knows nothing of reads no variable and sends no event; one whose
// sound needs a condition (the cabin chime needs power) names the flag.
struct TwoPositionSwitch {
    SwitchArt      art;
    int32_t*       position;
    int32_t        off;
    int32_t        on;
    uint32_t       starts_from;  // read on SVC_INIT: off if 0.0, on otherwise; 0: not read
    bool           icon_names_it;  // the icon names that variable as its source and ignores it
    uint32_t       on_event;     // 0: none
    uint32_t       off_event;    // 0: none
    SoundSlot*     sound;
    const int32_t* sound_needs;  // when set, the sound is heard only while this is 1
    uint32_t       help_id;
};

template <const TwoPositionSwitch& S>
constinit SimVar two_position_variable = {.id = S.starts_from};

template <const TwoPositionSwitch& S>
void VORLAN_CALL two_position_service(GaugeHeader*, uint32_t service_id, uint32_t) {
    if constexpr (S.starts_from != 0)
        if (service_id == SVC_INIT) *S.position = read_value(two_position_variable<S>) == 0.0 ? S.off : S.on;
    SoundSlot* const slots[] = {S.sound};
    connect_sounds(service_id, slots);
}

template <const TwoPositionSwitch& S>
int32_t VORLAN_CALL two_position_click(MousePoint*, uint32_t) {
    const bool     turning_on = *S.position == S.off;
    const uint32_t event      = turning_on ? S.on_event : S.off_event;
    if (S.sound_needs == nullptr || *S.sound_needs == 1) play_sound(*S.sound, PLAY_ONCE);
    if (event != 0) send_key_event(event);
    *S.position = turning_on ? S.on : S.off;
    return 0;
}

template <const TwoPositionSwitch& S>
inline constexpr SwitchGauge two_position_switch = {
    .art         = S.art,
    .position    = S.position,
    .icon_source = S.icon_names_it ? S.starts_from : 0,
    .help_id     = S.help_id,
    .clicks      = toggles(two_position_click<S>),
    .service     = two_position_service<S>,
};

template <GaugeHeader& G, const TwoPositionSwitch& S>
constexpr GaugeHeader two_position_gauge(const char* name) {
    return switch_gauge<G, two_position_switch<S>>(name);
}

// ---------------------------------------------------------------- stepped levers

// A stepped lever: the art's upper and lower areas move it one position up
// or down, between two end stops. A step that lands within the stops is
// heard and sends the key events of that step, in order; a step past a stop
// is put back to it, silently. Positions are image indices of the lever art
// (LEVER_UP .. LEVER_DOWN), and each step's events are listed by the
// position it reaches.
struct LeverStep {
    uint32_t events[2];  // 0: none
};

struct SteppedLever {
    SwitchArt  art;
    int32_t*   position;
    int32_t    top;         // the upper end stop
    int32_t    bottom;      // the lower end stop
    SoundSlot* sound;
    LeverStep  up_to[3];    // events of a step up, by the position reached
    LeverStep  down_to[3];  // events of a step down, by the position reached
    void (*start)();        // on SVC_INIT, where the lever starts; null: it keeps its place
    uint32_t   help_id;
};

// The big levers that only show their own position: centred and down, the
// top image never reached, no simulator variable and no key event.
constexpr SteppedLever big_lever(int32_t* position) {
    return {.art      = BIG_LEVER_ART,
            .position = position,
            .top      = LEVER_CENTRED,
            .bottom   = LEVER_DOWN,
            .sound    = &bigswitch_click_slot};
}

inline void step_lever(const SteppedLever& lever, int32_t step) {
    const int32_t reached = *lever.position + step;
    if (reached < lever.top) {
        *lever.position = lever.top;
        return;
    }
    if (reached > lever.bottom) {
        *lever.position = lever.bottom;
        return;
    }
    *lever.position = reached;
    play_sound(*lever.sound, PLAY_ONCE);
    const LeverStep& events = (step < 0 ? lever.up_to : lever.down_to)[reached];
    for (uint32_t event : events.events)
        if (event != 0) send_key_event(event);
}

template <const SteppedLever& L>
int32_t VORLAN_CALL lever_up(MousePoint*, uint32_t) {
    step_lever(L, -1);
    return 0;
}

template <const SteppedLever& L>
int32_t VORLAN_CALL lever_down(MousePoint*, uint32_t) {
    step_lever(L, +1);
    return 0;
}

template <const SteppedLever& L>
void VORLAN_CALL lever_service(GaugeHeader*, uint32_t service_id, uint32_t) {
    if (service_id == SVC_INIT && L.start != nullptr) L.start();
    SoundSlot* const slots[] = {L.sound};
    connect_sounds(service_id, slots);
}

template <const SteppedLever& L>
inline constexpr SwitchGauge stepped_lever = {
    .art      = L.art,
    .position = L.position,
    .help_id  = L.help_id,
    .clicks   = steps(lever_up<L>, lever_down<L>),
    .service  = lever_service<L>,
};

template <GaugeHeader& G, const SteppedLever& L>
constexpr GaugeHeader lever_gauge(const char* name) {
    return switch_gauge<G, stepped_lever<L>>(name);
}
