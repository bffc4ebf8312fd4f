// The pointers of the two horizontal situation indicators, HSI and
// SPERRY_HSI, written once: each gauge keeps its own set of pointer state
// and of variable records, and names it in its pointers' functions.
//
// The course pointer turns by the course less the heading, one degree to the
// left and a full turn on (crs - hdg + 719), so it stays above zero for every
// heading and course in 0 .. 359; the heading bug turns likewise by the
// heading bug, with the heading as the course pointer last stored it. The
// TO/FROM arrow lies along the course pointer as last stored (turned half
// round for FROM) and is hidden while there is no indication. The angles are
// whole degrees, held and returned as unsigned values.
//
// Reads:  afresh: 0x51 heading and 0x2D course (course pointer), 0x6B
//         heading bug (heading bug), 0x355 TO/FROM (arrow); the deviation
//         bar uses the heading as the course pointer last read it, and the
//         course from its own rotation variable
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
