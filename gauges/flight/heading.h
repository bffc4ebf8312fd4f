// The two horizontal situation indicators, HSI and SPERRY_HSI, written
// once: the compass card, the heading bug, the course pointer, the TO/FROM
// arrow and the deviation bar. Each gauge says where its parts stand and
// keeps its own set of pointer state and variable records; its own file
// puts the parts in its drawing order, with what else it has.
//
// The course pointer turns by the course less the heading, one degree to the
// left and a full turn on (crs - hdg + 719), so it stays above zero for every
// heading and course in 0 .. 359; the heading bug turns likewise by the
// heading bug, with the heading as the course pointer last stored it. The
// TO/FROM arrow lies along the course pointer as last stored (turned half
// round for FROM) and is hidden while there is no indication. The angles are
// whole degrees, held and returned as unsigned values.
//
// Reads:  the compass card's own variable 0x51; afresh: 0x51 heading and
//         0x2D course (course pointer), 0x6B heading bug (heading bug), 0x355
//         TO/FROM (arrow); the deviation bar's own 0x28 and 0x2D, and the
//         heading as the course pointer last read it
// Writes: the TO/FROM arrow's hidden bit
#pragma once

#include "frame/gauge.h"

struct HsiPointers {
    SimVar   heading;      // 0x51, degrees
    SimVar   course;       // 0x2D, course selected on NAV 1, degrees
    SimVar   heading_bug;  // 0x6B, selected heading, degrees
    SimVar   to_from;      // 0x355: 0 none, above 0 TO, below 0 FROM
    int32_t  hsi_heading_offset;      // 359 - heading, whole degrees
    uint32_t hsi_course_pointer_deg;  // course + offset + 360
    uint32_t hsi_bug_pointer_deg;     // heading bug + offset + 360
    uint32_t hsi_to_from_deg;
};

// A gauge's own set, as it starts.
inline constexpr HsiPointers HSI_POINTERS_AT_START = {
    .heading     = {.id = 0x51},
    .course      = {.id = 0x2D},
    .heading_bug = {.id = 0x6B},
    .to_from     = {.id = 0x355},
};

// The deviation bar's own variables: it moves across with the lateral
// deviation and turns with the course.
inline constexpr uint32_t HSI_LATERAL_DEVIATION = 0x28;
inline constexpr uint32_t HSI_BAR_COURSE        = 0x2D;

// A pointer a full turn on from the heading offset: angle + offset + 360.
constexpr uint32_t past_heading(int32_t offset, double angle) {
    return static_cast<uint32_t>(wrap_add(wrap_add(trunc_i32(angle), offset), 360));
}

template <HsiPointers& P>
double VORLAN_CALL hsi_course_pointer(Element*) {
    read_sim_var(P.heading);
    read_sim_var(P.course);
    P.hsi_heading_offset     = wrap_sub(359, trunc_i32(P.heading.value));
    P.hsi_course_pointer_deg = past_heading(P.hsi_heading_offset, P.course.value);
    return P.hsi_course_pointer_deg;
}

template <HsiPointers& P>
double VORLAN_CALL hsi_bug_pointer(Element*) {
    read_sim_var(P.heading_bug);
    P.hsi_bug_pointer_deg = past_heading(P.hsi_heading_offset, P.heading_bug.value);
    return P.hsi_bug_pointer_deg;
}

template <HsiPointers& P>
double VORLAN_CALL hsi_to_from_arrow(Element* element) {
    const double indication = read_value(P.to_from);
    set_hidden(element, indication == 0.0);
    P.hsi_to_from_deg = indication < 0.0 ? P.hsi_course_pointer_deg + 180u : P.hsi_course_pointer_deg;
    return P.hsi_to_from_deg;
}

// The bar's rotation: the heading, a right angle and half a degree on, less
// the course, neither truncated.
template <HsiPointers& P>
double VORLAN_CALL hsi_deviation_bar(Element* element) {
    const double course = reinterpret_cast<Sprite*>(element)->source_angle.value;
    return (P.heading.value + 90.5) - course;
}

// ---------------------------------------------------------------- records

// Where a gauge's parts stand. The needles turn about the card's centre.
struct HsiLayout {
    HsiPointers*   pointers;  // the gauge's own
    Point          card_at;   // where the card's and the bar's textures lie
    Point          centre;    // their texture centre, and the needles' place
    uint32_t       card;      // bitmaps, each with its pivot
    float          card_scale;
    uint32_t       heading_bug;
    Point          heading_bug_pivot;
    uint32_t       course_pointer;
    Point          course_pointer_pivot;
    uint32_t       to_from_arrow;
    Point          to_from_arrow_pivot;
    uint32_t       deviation_bar;
    double         deviation_scale;  // the bar's move per unit of lateral deviation
    FailureRecord* failures;         // the gyro's, on the card and the bar; or none
};

// The bar's texture is drawn half as large again on both gauges.
inline constexpr float HSI_BAR_TEXTURE_SCALE = 1.5f;

template <const HsiLayout& L>
inline constexpr SpriteDesc compass_card_of = {
    .bitmap          = L.card,
    .at              = L.card_at,
    .centre          = L.centre,
    .texture_scale_x = L.card_scale,
    .texture_scale_y = L.card_scale,
    .source_angle    = 0x51,  // heading, degrees
    .scale_angle     = 1.0,
    .flags           = IMAGE_INSTRUMENT,
    .failures        = L.failures,
};

template <const HsiLayout& L>
inline constexpr NeedleDesc heading_bug_of = {
    .bitmap = L.heading_bug,
    .at     = L.centre,
    .pivot  = L.heading_bug_pivot,
    .update = hsi_bug_pointer<*L.pointers>,
    .flags  = IMAGE_INSTRUMENT,
};

template <const HsiLayout& L>
inline constexpr NeedleDesc course_pointer_of = {
    .bitmap = L.course_pointer,
    .at     = L.centre,
    .pivot  = L.course_pointer_pivot,
    .update = hsi_course_pointer<*L.pointers>,
    .flags  = IMAGE_INSTRUMENT,
};

template <const HsiLayout& L>
inline constexpr NeedleDesc to_from_arrow_of = {
    .bitmap = L.to_from_arrow,
    .at     = L.centre,
    .pivot  = L.to_from_arrow_pivot,
    .update = hsi_to_from_arrow<*L.pointers>,
    .flags  = IMAGE_INSTRUMENT,
};

template <const HsiLayout& L>
inline constexpr SpriteDesc deviation_bar_of = {
    .bitmap          = L.deviation_bar,
    .at              = L.card_at,
    .centre          = L.centre,
    .texture_scale_x = HSI_BAR_TEXTURE_SCALE,
    .texture_scale_y = HSI_BAR_TEXTURE_SCALE,
    .source_y        = HSI_LATERAL_DEVIATION,
    .scale_y         = L.deviation_scale,
    .source_angle    = HSI_BAR_COURSE,
    .update_angle    = hsi_deviation_bar<*L.pointers>,
    .scale_angle     = 1.0,
    .flags           = IMAGE_INSTRUMENT,
    .failures        = L.failures,
};
