// The warning gauges' records as the host reads them at placement, where no
// behaviour shows them: flags, positions and pivots, sources, turn limits,
// table rows, mouse boxes, cursors and help ids, and which gauges have a
// service function or a mouse list.
#include "record_rows.h"

namespace vorlan {
namespace {

struct GaugeCard {
    const char*             gauge;
    bool                    service;
    std::vector<ElementRow> elements;
    std::vector<MouseRow>   mouse;  // empty: no mouse list
};

constexpr uint32_t kImage  = KIND_STATIC_IMAGE;
constexpr uint32_t kIcon   = KIND_ICON;
constexpr uint32_t kNeedle = KIND_NEEDLE;

constexpr MouseRow clickable(int32_t x, int32_t y, int32_t width, int32_t height, Cursor cursor, MouseFlags flags) {
    return {MOUSE_CHILD, x, y, width, height, cursor, 0, flags, 0, true};
}

// Each gauge's elements (kind, bitmap, images, x, y, pivot, flags, parent)
// and mouse list.
// clang-format off
const GaugeCard kCards[] = {
    {"RADALT1", true,
     {{kImage,  10496, 1,   0,   0,  0,  0, 0x1,    0},
      {kImage,  10560, 1,   0,   0,  0,  0, 0x4003, 1},
      {kIcon,   10576, 2,  33,  33,  0,  0, 0x4003, 2},
      {kNeedle, 10512, 1, 153, 153, 16, 18, 0x4003, 3},
      {kNeedle, 10528, 1, 153, 153,  0, 10, 0x4003, 4},
      {kIcon,   10592, 1, 183,  42,  0,  0, 0x4003, 5},
      {kImage,  10544, 1, 101,  41,  0,  0, 0x1,    6}},
     {parent_row(0),
      clickable(242, 265, 42, 62, CURSOR_DOWN, MOUSE_LEFT_REPEAT),
      clickable(285, 265, 42, 62, CURSOR_UP,   MOUSE_LEFT_REPEAT),
      clickable( 20, 238, 50, 40, CURSOR_HAND, MOUSE_LEFT_CLICK),
      kEndParent, kEnd}},
    {"DH_WARN", false,
     {{kImage, 16640, 1, 0, 0, 0, 0, 0x1, 0},
      {kIcon,  16656, 1, 0, 0, 0, 0, 0x7, 1}},
     {}},
    {"GPWS", true,
     {{kImage, 17920, 1, 0, 0, 0, 0, 0x1, 0},
      {kIcon,  17936, 1, 0, 0, 0, 0, 0x7, 1}},
     {parent_row(0), clickable(0, 0, 42, 42, CURSOR_HAND, MOUSE_LEFT_CLICK), kEndParent, kEnd}},
    {"BELOW_GS", true,
     {{kImage, 16768, 1, 0, 0, 0, 0, 0x1, 0},
      {kIcon,  16784, 1, 0, 0, 0, 0, 0x7, 1}},
     {parent_row(0), clickable(0, 0, 42, 42, CURSOR_HAND, MOUSE_LEFT_CLICK), kEndParent, kEnd}},
    {"OVRSPD_WARN", true,
     {{kImage, 16672, 1, 0, 0, 0, 0, 0x1, 0},
      {kIcon,  16688, 1, 0, 0, 0, 0, 0x7, 1}},
     {parent_row(0), kEndParent, kEnd}},
    {"STALL_TEST", true,
     {{kImage, 12544, 1, 0, 0, 0, 0, 0x11, 0},
      {kIcon,  12560, 3, 0, 0, 0, 0, 0x3,  1}},
     {parent_row(0xAB86), clickable(0, 0, 30, 36, CURSOR_HAND, MOUSE_LEFT_CLICK), kEndParent, kEnd}},
    {"TRIM_SOUND", true,
     {{kImage, 16768, 1, 0, 0, 0, 0, 0x1, 0}},
     {}},
    {"SPOILERS_EXT", false,
     {{kImage, 16736, 1, 0, 0, 0, 0, 0x1, 0},
      {kIcon,  16752, 1, 0, 0, 0, 0, 0x7, 1}},
     {parent_row(0), kEndParent, kEnd}},
    // The dial and the needle both lie on the background.
    {"FLAPS", true,
     {{kImage,  8816, 1,  0,  0,  0, 0, 0x1,    0},
      {kImage,  8832, 1,  0,  0,  0, 0, 0x4003, 1},
      {kNeedle, 8848, 1, 56, 56, 17, 4, 0x4003, 1}},
     {parent_row(0xAB23), kEndParent, kEnd}},
};
// clang-format on

TEST(WarningRecords, ElementsAndMouseListsAsTheHostReadsThem) {
    Panel panel;
    for (const GaugeCard& card : kCards) panel.place(card.gauge);
    for (const GaugeCard& card : kCards) {
        SCOPED_TRACE(card.gauge);
        const GaugeRecords& records = panel.records(card.gauge);
        EXPECT_EQ(records.has_service, card.service);
        expect_elements(records, card.elements);
        expect_mouse(records, card.mouse);
        for (const ElementRecord& e : records.elements) {
            EXPECT_EQ(e.select_mode, 0u);
            EXPECT_EQ(e.icon_offset, 0);
            EXPECT_TRUE(e.failures.empty());
        }
    }
}

// Where each needle and icon takes its value from: its own variable (0 for
// none), its update function, its calibration rows and its turn limit.
TEST(WarningRecords, WhereTheValuesComeFrom) {
    struct Value {
        const char* gauge;
        int         number;
        uint32_t    sim_var;
        bool        update;
        size_t      table_rows;
        int32_t     max_degrees_per_tick;
    };
    // clang-format off
    const Value values[] = {
        {"RADALT1",      3, 0,     true, 0,  0},  // DH lamp
        {"RADALT1",      4, 0x266, true, 13, 6},  // pointer: radio height, metres
        {"RADALT1",      5, 0,     true, 13, 0},  // DH marker
        {"RADALT1",      6, 0,     true, 0,  0},  // flag
        {"DH_WARN",      2, 0,     true, 0,  0},
        {"GPWS",         2, 0x41,  true, 0,  0},
        {"BELOW_GS",     2, 0x29,  true, 0,  0},
        {"OVRSPD_WARN",  2, 0x3F,  true, 0,  0},
        {"STALL_TEST",   2, 0,     true, 0,  0},
        {"SPOILERS_EXT", 2, 0x145, true, 0,  0},
        {"FLAPS",        3, 0x149, true, 6,  1},  // shows its variable through a function
    };
    // clang-format on
    Panel panel;
    for (const GaugeCard& card : kCards) panel.place(card.gauge);
    for (const Value& v : values) {
        SCOPED_TRACE(testing::Message() << v.gauge << " element " << v.number);
        const ElementRecord& e = panel.records(v.gauge).elements.at(size_t(v.number - 1));
        ASSERT_EQ(e.sources.size(), 1u);
        EXPECT_EQ(e.sources[0].sim_var, v.sim_var);
        EXPECT_EQ(e.sources[0].has_update, v.update);
        EXPECT_EQ(e.sources[0].scale, 0.0);
        EXPECT_EQ(e.table.size(), v.table_rows);
        EXPECT_EQ(e.max_degrees_per_tick, v.max_degrees_per_tick);
    }
}

// The rows that stand out: both radio-altimeter needles have all thirteen,
// 0 and 3000 on one point, the 40 and 50 ft rows close together; the flap
// dial ends at 16382.
TEST(WarningRecords, CalibrationRowsThatStandOut) {
    Panel panel;
    panel.place("RADALT1");
    panel.place("FLAPS");
    const auto row = [](const CalibrationRow& r) { return std::make_tuple(r.x, r.y, r.value); };
    for (int needle : {3, 4}) {
        SCOPED_TRACE(needle == 3 ? "pointer" : "marker");
        const std::vector<CalibrationRow>& feet = panel.records("RADALT1").elements[size_t(needle)].table;
        ASSERT_EQ(feet.size(), 13u);
        EXPECT_EQ(row(feet[0]), std::make_tuple(122, 42, 0.0));
        EXPECT_EQ(row(feet[1]), std::make_tuple(140, 40, 40.0));
        EXPECT_EQ(row(feet[2]), std::make_tuple(156, 20, 50.0));
        EXPECT_EQ(row(feet[7]), std::make_tuple(155, 262, 500.0));
        EXPECT_EQ(row(feet[8]), std::make_tuple(56, 213, 1000.0));
        EXPECT_EQ(row(feet[12]), std::make_tuple(122, 42, 3000.0));
    }
    const std::vector<CalibrationRow>& flaps = panel.records("FLAPS").elements[2].table;
    ASSERT_EQ(flaps.size(), 6u);
    EXPECT_EQ(row(flaps[0]), std::make_tuple(51, 9, 0.0));
    EXPECT_EQ(row(flaps[2]), std::make_tuple(93, 26, 6551.0));
    EXPECT_EQ(row(flaps[3]), std::make_tuple(102, 56, 9827.0));  // the 30 mark, level with the pivot
    EXPECT_NEAR(flaps[3].degrees, 90.0, 1e-9);
    EXPECT_EQ(row(flaps[5]), std::make_tuple(50, 102, 16382.0));
}

}  // namespace
}  // namespace vorlan
