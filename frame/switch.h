// Switch gauges: a background, an icon showing the module-held position, and
// click areas. The position lives in the module: it is read from the
// simulator once, on SVC_INIT, and from then on changes only with clicks,
// each of which clicks audibly and tells the simulator with key events.
#pragma once

#include <array>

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
// same event both ways where the simulator's command is a toggle). A switch
// the simulator knows nothing of has no variable and no events; one whose
// sound needs a condition (the cabin chime needs power) names the flag.
struct TwoPositionSwitch {
    int32_t*       position;
    SimVar*        sim_var;      // on SVC_INIT: off if 0.0, on otherwise; none: not read
    int32_t        off;
    int32_t        on;
    uint32_t       on_event;     // 0: none
    uint32_t       off_event;    // 0: none
    SoundSlot*     sound;
    const int32_t* sound_needs;  // when set, the sound is heard only while this is 1
};

template <const TwoPositionSwitch& S>
void VORLAN_CALL two_position_service(GaugeHeader*, uint32_t service_id, uint32_t) {
    if constexpr (S.sim_var != nullptr)
        if (service_id == SVC_INIT) *S.position = read_value(*S.sim_var) == 0.0 ? S.off : S.on;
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

// A stepped lever: an upper and a lower area move it one position up or
// down, between two end stops. A step that lands within the stops is heard
// and sends the key events of that step, in order; a step past a stop is
// put back to it, silently. Positions are image indices of the lever art
// (LEVER_UP .. LEVER_DOWN), and each step's events are listed by the
// position it reaches.
struct LeverStep {
    uint32_t events[2];  // 0: none
};

struct SteppedLever {
    int32_t*   position;
    int32_t    top;         // the upper end stop
    int32_t    bottom;      // the lower end stop
    SoundSlot* sound;
    LeverStep  up_to[3];    // events of a step up, by the position reached
    LeverStep  down_to[3];  // events of a step down, by the position reached
};

// The three-position lever's areas: the upper half moves it up, the lower
// half down, with one row between them that takes no click.
inline constexpr Box LEVER_UP_AREA   = {0, 0, 30, 18};
inline constexpr Box LEVER_DOWN_AREA = {0, 19, 30, 18};
// The big lever's areas overlap in rows 25 to 35, where the upper one,
// listed first, takes the click.
inline constexpr Box BIG_LEVER_UP_AREA   = {0, 0, 25, 36};
inline constexpr Box BIG_LEVER_DOWN_AREA = {0, 25, 25, 36};

// The big levers that only show their own position: centred and down, the
// top image never reached, no simulator variable and no key event.
constexpr SteppedLever big_lever(int32_t* position) {
    return {.position = position,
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

// The lever's service: its sound on connect and disconnect, and, for a lever
// that takes its start from the simulator, Init on SVC_INIT.
template <const SteppedLever& L, void (*Init)() = nullptr>
void VORLAN_CALL lever_service(GaugeHeader*, uint32_t service_id, uint32_t) {
    if constexpr (Init != nullptr)
        if (service_id == SVC_INIT) Init();
    SoundSlot* const slots[] = {L.sound};
    connect_sounds(service_id, slots);
}

// The icon of any switch: its position is its image index.
template <const int32_t* Position>
double VORLAN_CALL show_position(Element*) {
    return *Position;
}

// ---------------------------------------------------------------- records

// A switch gauge's art: the background and the first of the icon's images,
// one per position.
struct SwitchArt {
    uint32_t background;
    uint32_t background_flags;
    uint32_t images;
    uint32_t image_count;
};

// clang-format off
inline constexpr SwitchArt LEVER_ART     = {.background       = LEVER_BACKGROUND,
                                            .background_flags = 0x11,
                                            .images           = LEVER_IMAGES,
                                            .image_count      = 3};
inline constexpr SwitchArt BIG_LEVER_ART = {.background       = BIG_LEVER_BACKGROUND,
                                            .background_flags = 0x11,
                                            .images           = BIG_LEVER_IMAGES,
                                            .image_count      = 3};
// clang-format on

// A clickable row: the hand cursor, a left click.
struct SwitchArea {
    Box     box;
    MouseFn click;
};

// One switch gauge: the background, the icon showing the position, and one
// or two click areas.
struct SwitchGauge {
    const char*    name;
    GaugeHeader*   gauge;
    SwitchArt      art;
    const int32_t* position;
    uint32_t       icon_source;  // the icon's own variable: the host reads it, nothing uses it; 0: none
    uint32_t       help_id;
    SwitchArea     areas[2];     // a second area of no width is none
    ServiceFn      service;
};

template <const SwitchGauge& G>
constinit Icon switch_position_icon =
    switch_icon(G.art.images, G.art.image_count, 0x3, G.gauge, show_position<G.position>, G.icon_source);

template <const SwitchGauge& G>
constinit Element* switch_children[] = {&switch_position_icon<G>.element, nullptr};

template <const SwitchGauge& G>
constinit StaticImage switch_background_image =
    switch_background(G.art.background, G.art.background_flags, G.gauge, switch_children<G>);

template <const SwitchGauge& G>
constinit Element* switch_root = &switch_background_image<G>.element;

constexpr MouseArea switch_area(const SwitchArea& area) {
    return mouse_call(area.box, CURSOR_HAND, MOUSE_LEFT_CLICK, area.click);
}

template <const SwitchGauge& G>
constexpr auto switch_mouse_list() {
    if constexpr (G.areas[1].box.width == 0)
        return std::array{mouse_parent(G.help_id), switch_area(G.areas[0]), mouse_end_parent(), mouse_end()};
    else
        return std::array{mouse_parent(G.help_id), switch_area(G.areas[0]), switch_area(G.areas[1]),
                          mouse_end_parent(), mouse_end()};
}

template <const SwitchGauge& G>
constinit auto switch_mouse_areas = switch_mouse_list<G>();

template <const SwitchGauge& G>
constexpr GaugeHeader switch_gauge() {
    return gauge_header(G.name, &switch_root<G>, switch_mouse_areas<G>.data(), G.service);
}
