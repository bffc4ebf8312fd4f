// Gauge records as rows a test lists them in, and the checks that compare
// the host's record view with them field by field.
#pragma once

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "support.h"

namespace vorlan {

struct ElementRow {
    uint32_t kind;
    uint32_t bitmap_id;
    uint32_t bitmap_count;
    int32_t  x, y;
    int32_t  pivot_x, pivot_y;
    uint32_t image_flags;
    int      parent;
};

inline void expect_elements(const GaugeRecords& records, const std::vector<ElementRow>& rows) {
    ASSERT_EQ(records.elements.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("element " + std::to_string(i + 1));
        const ElementRecord& e = records.elements[i];
        const ElementRow&    r = rows[i];
        EXPECT_EQ(e.number, static_cast<int>(i + 1));
        EXPECT_EQ(e.kind, r.kind);
        EXPECT_EQ(e.bitmap_id, r.bitmap_id);
        EXPECT_EQ(e.bitmap_count, r.bitmap_count);
        EXPECT_EQ(std::make_pair(e.x, e.y), std::make_pair(r.x, r.y));
        EXPECT_EQ(std::make_pair(e.pivot_x, e.pivot_y), std::make_pair(r.pivot_x, r.pivot_y));
        EXPECT_EQ(e.image_flags, r.image_flags);
        EXPECT_EQ(e.hidden, (r.image_flags & ELEMENT_HIDDEN) != 0);
        EXPECT_EQ(e.parent, r.parent);
        EXPECT_EQ(e.extra_flags, 0u);
    }
}

struct MouseRow {
    uint32_t kind;
    int32_t  x, y, width, height;
    int32_t  cursor;
    uint32_t help_id;
    uint32_t mouse_flags;
    uint32_t key_event;
    bool     has_action;
};

inline void expect_mouse(const GaugeRecords& records, const std::vector<MouseRow>& rows) {
    ASSERT_EQ(records.mouse.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("mouse row " + std::to_string(i + 1));
        const MouseRecord& m = records.mouse[i];
        const MouseRow&    r = rows[i];
        EXPECT_EQ(m.kind, r.kind);
        EXPECT_EQ(std::make_tuple(m.x, m.y, m.width, m.height), std::make_tuple(r.x, r.y, r.width, r.height));
        EXPECT_EQ(m.cursor, r.cursor);
        EXPECT_EQ(m.help_id, r.help_id);
        EXPECT_EQ(m.mouse_flags, r.mouse_flags);
        EXPECT_EQ(m.key_event, r.key_event);
        EXPECT_EQ(m.has_action, r.has_action);
        EXPECT_EQ(m.extra, 0u);
    }
}

constexpr MouseRow parent_row(uint32_t help_id) { return {MOUSE_PARENT, 0, 0, 0, 0, CURSOR_NONE, help_id, 0, 0, false}; }
inline constexpr MouseRow kEndParent = {MOUSE_END_PARENT, 0, 0, 0, 0, CURSOR_NONE, 0, 0, 0, false};
inline constexpr MouseRow kEnd       = {MOUSE_END, 0, 0, 0, 0, CURSOR_NONE, 0, 0, 0, false};

// A needle's turn toward a dial point: degrees clockwise from straight up,
// from the point it turns about. For probing a calibration table between two
// of its rows, with the rows' points as the gauge's description gives them.
inline double bearing(MousePoint from, MousePoint to) {
    return std::atan2(to.x - from.x, -(to.y - from.y)) * 180.0 / std::numbers::pi;
}

// Half-way from one turn to another, the short way round.
inline double halfway(double a, double b) { return a + (std::fmod(b - a + 540.0, 360.0) - 180.0) / 2; }

}  // namespace vorlan
