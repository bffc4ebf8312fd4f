// The navigation instruments on a panel with the simulator stand-in: where
// their knobs are, and a panel that shows them what the simulator holds.
#pragma once

#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "support.h"
#include "vocabulary/navigation.h"

namespace vorlan::flight {

// Points inside each knob's area, in the gauge's own pixels.
inline constexpr MousePoint kAltBaroUp         = {40, 240};
inline constexpr MousePoint kAltBaroDown       = {10, 240};
inline constexpr MousePoint kAltRightKnobUp    = {220, 240};
inline constexpr MousePoint kAltRightKnobDown  = {260, 240};
inline constexpr MousePoint kHsiCourseDown     = {240, 260};
inline constexpr MousePoint kHsiCourseUp       = {270, 260};
inline constexpr MousePoint kHsiHeadingDown    = {20, 260};
inline constexpr MousePoint kHsiHeadingUp      = {50, 260};
inline constexpr MousePoint kSperryHeadingDown = {320, 330};
inline constexpr MousePoint kSperryHeadingUp   = {370, 330};
inline constexpr MousePoint kRmiSelectorUp     = {10, 20};
inline constexpr MousePoint kRmiSelectorDown   = {35, 20};

using Settings = std::initializer_list<std::pair<uint32_t, double>>;

// Gauges placed after CLOCK, which works out power from the battery master;
// started, with one frame drawn.
struct Instruments {
    Instruments(std::initializer_list<const char*> gauges, bool powered = true) {
        panel.sim().set(kBatteryMaster, powered ? 1.0 : 0.0);
        panel.place("CLOCK");
        for (const char* name : gauges) panel.place(name);
        panel.start();
        panel.frame();
    }

    // Sets the variables, then draws the frames.
    void show(Settings settings, int frames = 1) {
        for (const auto& [id, value] : settings) panel.sim().set(id, value);
        panel.frame(frames);
    }

    void power(bool on) { panel.sim().set(kBatteryMaster, on ? 1.0 : 0.0); }

    Panel panel;
};

// ---------------------------------------------------------------- records

// An element's record as its gauge's description gives it.
struct ElementRow {
    uint32_t kind;
    uint32_t bitmap;
    uint32_t bitmaps;  // an icon's images; two for moving images and sprites
    int32_t  x, y;
    int32_t  pivot_x, pivot_y;
    uint32_t flags;
};

// The gauge's elements in tree order, each the child of the one before.
inline void expect_chain(const GaugeRecords& records, const std::vector<ElementRow>& rows) {
    ASSERT_EQ(records.elements.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("element " + std::to_string(i + 1));
        const ElementRecord& e = records.elements[i];
        const ElementRow&    r = rows[i];
        EXPECT_EQ(std::make_tuple(e.kind, e.bitmap_id, e.bitmap_count), std::make_tuple(r.kind, r.bitmap, r.bitmaps));
        EXPECT_EQ(std::make_tuple(e.x, e.y, e.pivot_x, e.pivot_y), std::make_tuple(r.x, r.y, r.pivot_x, r.pivot_y));
        EXPECT_EQ(e.image_flags, r.flags);
        EXPECT_EQ(e.extra_flags, 0u);
        EXPECT_EQ(e.parent, e.number - 1);
    }
}

// A clickable row.
struct KnobRow {
    int32_t  x, y, width, height;
    int32_t  cursor;
    uint32_t mouse_flags;
    uint32_t key_event;  // or 0, for a row that calls the module
};

// A mouse list: the parent row without help id, the clickable rows, the
// end-of-parent and end rows.
inline void expect_knobs(const GaugeRecords& records, const std::vector<KnobRow>& rows) {
    ASSERT_EQ(records.mouse.size(), rows.size() + 3);
    const MouseRecord& parent = records.mouse.front();
    EXPECT_EQ(std::make_tuple(parent.kind, parent.cursor, parent.help_id, parent.mouse_flags, parent.has_action),
              std::make_tuple(uint32_t{MOUSE_PARENT}, int32_t{CURSOR_NONE}, 0u, 0u, false));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("mouse row " + std::to_string(i + 2));
        const MouseRecord& m = records.mouse[i + 1];
        const KnobRow&     r = rows[i];
        EXPECT_EQ(m.kind, uint32_t{MOUSE_CHILD});
        EXPECT_EQ(std::make_tuple(m.x, m.y, m.width, m.height), std::make_tuple(r.x, r.y, r.width, r.height));
        EXPECT_EQ(std::make_tuple(m.cursor, m.help_id, m.mouse_flags), std::make_tuple(r.cursor, 0u, r.mouse_flags));
        EXPECT_EQ(m.key_event, r.key_event);
        EXPECT_EQ(m.has_action, r.key_event == 0);  // a row names a key event or a function, never both
        EXPECT_EQ(m.extra, 0u);
    }
    EXPECT_EQ(records.mouse[rows.size() + 1].kind, uint32_t{MOUSE_END_PARENT});
    EXPECT_EQ(records.mouse[rows.size() + 2].kind, uint32_t{MOUSE_END});
}

}  // namespace vorlan::flight
