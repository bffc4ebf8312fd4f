// The autopilot panel's, the altitude selectors' and the alert lamp's
// records as the host reads them, where no behaviour shows a field: flags,
// pivots, parents, sources and ranges, the odd select mode, the needle's
// table and turn limit, cursors, help ids and the mouse lists.
#include "autopilot/autopilot_cockpit.h"
#include "record_rows.h"

namespace vorlan::autopilot {
namespace {

constexpr uint32_t kKeyed      = 0x1;
constexpr uint32_t kMoving     = 0x3;     // redrawn, keyed
constexpr uint32_t kLamp       = 0x7;     // lit, redrawn, keyed
constexpr uint32_t kInstrument = 0x4003;  // backlit, redrawn, keyed
constexpr uint32_t kBacklitKey = 0x4001;  // backlit, keyed: a fixed legend
constexpr uint32_t kBacklit    = 0x4002;  // backlit, redrawn: opaque

const GaugeRecords& records_of(Panel& panel, const char* gauge) {
    panel.place(gauge);
    return panel.records(gauge);
}

TEST(AutopilotRecords, ThePanelsElements) {
    Panel panel;
    const GaugeRecords& r = records_of(panel, "AUTOPILOT1");
    EXPECT_TRUE(r.has_service);
    // clang-format off
    expect_elements(r, {
        {KIND_STATIC_IMAGE, 12288, 1,   0,  0,  0,  0, kKeyed,   0},
        {KIND_ICON,         12304, 1,   0,  0,  0,  0, kLamp,    1},  // the lit legends
        {KIND_NEEDLE,       12320, 1, 300, 87, 55, 51, kMoving,  2},  // the TURN KNOB
        {KIND_MOVING_IMAGE, 12352, 2, 196, 37,  0,  0, kBacklit, 3},  // the wheel
        {KIND_ICON,         12384, 5,  36, 29,  0,  0, kMoving,  4},  // PITCH SELECTOR
        {KIND_ICON,         12336, 3, 367,  9,  0,  0, kMoving,  5},  // servo switch
        {KIND_ICON,         12368, 5, 479, 35,  0,  0, kMoving,  6},  // NAV SELECTOR
    });
    // clang-format on
    for (const ElementRecord& e : r.elements) {
        SCOPED_TRACE(e.number);
        for (const SourceRecord& s : e.sources) EXPECT_EQ(s.sim_var, 0u) << s.axis;  // every value its function's
        EXPECT_EQ(e.select_mode, e.number == 7 ? 3u : 0u);
        if (e.kind == KIND_ICON) {
            EXPECT_EQ(e.sources[0].scale, 0.0);
        }
    }
    const ElementRecord& knob = r.elements[2];
    EXPECT_EQ(knob.max_degrees_per_tick, 3);
    ASSERT_EQ(knob.table.size(), 3u);
    EXPECT_EQ(std::make_tuple(knob.table[1].x, knob.table[1].y, knob.table[1].value), std::make_tuple(300, 28, 0.0));
    EXPECT_EQ(knob.table.front().value, 45.0);
    EXPECT_EQ(knob.table.back().value, -45.0);
    // The wheel's strip runs from 6000 at the top to -6000, in y only.
    const ElementRecord& wheel = r.elements[3];
    ASSERT_EQ(wheel.sources.size(), 2u);
    EXPECT_EQ(std::make_tuple(wheel.sources[0].min, wheel.sources[0].max), std::make_tuple(0.0, 0.0));
    EXPECT_EQ(std::make_tuple(wheel.sources[1].min, wheel.sources[1].max), std::make_tuple(6000.0, -6000.0));
}

// A clickable row calling one of the gauge's functions: a left click, or one
// repeated while held.
constexpr MouseRow click(int32_t x, int32_t y, int32_t w, int32_t h, int32_t cursor) {
    return {MOUSE_CHILD, x, y, w, h, cursor, 0, 0x20000000, 0, true};
}
constexpr MouseRow repeat(int32_t x, int32_t y, int32_t w, int32_t h, int32_t cursor) {
    return {MOUSE_CHILD, x, y, w, h, cursor, 0, 0x20200000, 0, true};
}

TEST(AutopilotRecords, ThePanelsMouseList) {
    Panel panel;
    // clang-format off
    expect_mouse(records_of(panel, "AUTOPILOT1"), {
        parent_row(0xAB0E),
        click (36,  29, 40, 40, CURSOR_HAND),   // PITCH SELECTOR toward MACH HOLD
        click (77,  29, 40, 40, CURSOR_HAND),   // toward PITCH HOLD
        repeat(195, 25, 26, 30, CURSOR_DOWN),   // wheel toward DESCEND
        click (202, 70, 20, 15, CURSOR_HAND),   // the button in the wheel
        repeat(195, 110, 26, 30, CURSOR_UP),    // wheel toward CLIMB
        repeat(259, 60, 30, 40, CURSOR_LEFT),   // TURN KNOB toward +32
        repeat(319, 60, 30, 40, CURSOR_RIGHT),  // toward -32
        click (406, 10, 45, 35, CURSOR_HAND),   // servo switch up
        click (396, 86, 45, 35, CURSOR_HAND),   // down
        click (479, 30, 40, 60, CURSOR_HAND),   // NAV SELECTOR toward EXT NAV
        click (521, 30, 40, 60, CURSOR_HAND),   // toward ILS
        kEndParent,
        kEnd,
    });
    // clang-format on
}

TEST(AutopilotRecords, TheSelectorsElementsAndMouseLists) {
    struct Variant {
        const char*             gauge;
        std::vector<ElementRow> elements;
        std::vector<MouseRow>   mouse;
    };
    // clang-format off
    const Variant variants[] = {
        {"ALT_SEL",
         {{KIND_STATIC_IMAGE,  9728, 1,   0,  0, 0, 0, kKeyed,      0},
          {KIND_STATIC_IMAGE,  9744, 1, 263, 42, 0, 0, kBacklitKey, 1},  // the fixed 00
          {KIND_ICON,          9760, 1, 361, 47, 0, 0, kLamp,       2},
          {KIND_MOVING_IMAGE,  9808, 2, 133, 40, 0, 0, kInstrument, 3},  // ten thousands: a blank, 1 to 5
          {KIND_MOVING_IMAGE,  9792, 2, 169, 40, 0, 0, kInstrument, 4},
          {KIND_MOVING_IMAGE,  9776, 2, 230, 45, 0, 0, kInstrument, 5}},
         {parent_row(0),
          repeat( 53, 15, 42, 92, CURSOR_UP),    // +50
          repeat( 10, 15, 42, 92, CURSOR_DOWN),  // -50
          repeat(130, 45, 40, 30, CURSOR_UP),    // +1000
          repeat(130, 75, 40, 30, CURSOR_DOWN),  // -1000
          kEndParent, kEnd}},
        {"ALT_SEL60",
         {{KIND_STATIC_IMAGE, 10304, 1,   0,  0, 0, 0, kKeyed,      0},
          {KIND_STATIC_IMAGE, 10320, 1, 177, 46, 0, 0, kBacklitKey, 1},
          {KIND_ICON,         10336, 1,  39, 29, 0, 0, kLamp,       2},
          {KIND_MOVING_IMAGE, 10384, 2,  92, 46, 0, 0, kInstrument, 3},
          {KIND_MOVING_IMAGE, 10368, 2, 119, 46, 0, 0, kInstrument, 4},
          {KIND_MOVING_IMAGE, 10352, 2, 153, 47, 0, 0, kInstrument, 5}},
         {parent_row(0),
          repeat(218, 76, 40, 55, CURSOR_UP),
          repeat(165, 76, 52, 55, CURSOR_DOWN),
          repeat( 98, 60, 40, 35, CURSOR_UP),
          repeat( 98, 95, 40, 35, CURSOR_DOWN),
          kEndParent, kEnd}},
    };
    // clang-format on
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.gauge);
        Panel panel;
        const GaugeRecords& r = records_of(panel, v.gauge);
        EXPECT_TRUE(r.has_service);
        expect_elements(r, v.elements);
        expect_mouse(r, v.mouse);
        EXPECT_EQ(r.elements[2].sources[0].sim_var, 0u);  // the lamp reads the altitude itself
        // The drums run in y only: the ten thousands to 5, the others to 9.
        const double travel[] = {5.0, 9.0, 9.0};
        for (int drum = 0; drum < 3; ++drum) {
            const ElementRecord& e = r.elements[static_cast<size_t>(3 + drum)];
            SCOPED_TRACE(e.number);
            ASSERT_EQ(e.sources.size(), 2u);
            EXPECT_EQ(std::make_tuple(e.sources[0].sim_var, e.sources[0].min, e.sources[0].max),
                      std::make_tuple(0u, 0.0, 0.0));
            EXPECT_EQ(std::make_tuple(e.sources[1].sim_var, e.sources[1].min, e.sources[1].max),
                      std::make_tuple(0u, 0.0, travel[drum]));
        }
    }
}

TEST(AutopilotRecords, TheAlertLamp) {
    Panel panel;
    const GaugeRecords& r = records_of(panel, "ALT_WARN");
    EXPECT_FALSE(r.has_service);
    expect_elements(r, {{KIND_STATIC_IMAGE, 16704, 1, 0, 0, 0, 0, kKeyed, 0},
                        {KIND_ICON, 16720, 1, 0, 0, 0, 0, kLamp, 1}});
    EXPECT_EQ(r.elements[1].sources[0].sim_var, 0u);
    expect_mouse(r, {parent_row(0), kEndParent, kEnd});  // a list without a clickable row
}

}  // namespace
}  // namespace vorlan::autopilot
