// The airframe gauges' records where no behaviour shows them: flags,
// positions and pivots, sources, icon counts and scale, turn limits, table
// rows, mouse boxes, cursors, help ids, and which gauges have a service
// function or a mouse list.
#include "airframe_panel.h"
#include "record_rows.h"

namespace vorlan::airframe {
namespace {

// An element as the record view gives it, the fields that matter here.
struct ElementProbe {
    const char* gauge;
    int         number;
    uint32_t    kind;
    uint32_t    bitmap;
    uint32_t    images;  // bitmaps drawn from bitmap on
    int32_t     x, y;
    int32_t     pivot_x, pivot_y;
    uint32_t    flags;
    int         parent;
    uint32_t    sim_var;  // the element's own variable, 0 for none
};

// clang-format off
const ElementProbe kElements[] = {
    // The pitot knob shares its background with the start-air switch, with flags of its own.
    {"PITOT",           1, KIND_STATIC_IMAGE, 10064, 1,   0,   0,  0,  0, 0x1,    0, 0},
    {"PITOT",           2, KIND_ICON,         10080, 6,   0,   0,  0,  0, 0x3,    1, 0},
    {"PITOT_AMPS",      1, KIND_STATIC_IMAGE, 17264, 1,   0,   0,  0,  0, 0x4001, 0, 0},
    {"PITOT_AMPS",      2, KIND_NEEDLE,       17280, 1,  48,  48, 10,  4, 0x4003, 1, 0},
    {"HEATER_INOP",     1, KIND_STATIC_IMAGE, 17232, 1,   0,   0,  0,  0, 0x1,    0, 0},
    {"HEATER_INOP",     2, KIND_ICON,         17248, 1,   0,   0,  0,  0, 0x7,    1, 0},
    {"WINDSHIELD_HEAT", 1, KIND_STATIC_IMAGE, 13568, 1,   0,   0,  0,  0, 0x11,   0, 0},
    {"WINDSHIELD_HEAT", 2, KIND_ICON,         13584, 3,   0,   0,  0,  0, 0x3,    1, 0},
    {"ENGICE_OUTBD",    1, KIND_STATIC_IMAGE, 12544, 1,   0,   0,  0,  0, 0x11,   0, 0},
    {"SCOOPS_ICE",      2, KIND_ICON,         12560, 3,   0,   0,  0,  0, 0x3,    1, 0},
    {"ENG1ICE_VALVE",   2, KIND_ICON,         17296, 1,   0,   0,  0,  0, 0x7,    1, 0},
    {"ENG4ICE_VALVE",   1, KIND_STATIC_IMAGE, 17232, 1,   0,   0,  0,  0, 0x1,    0, 0},
    {"ENG4ICE_VALVE",   2, KIND_ICON,         17299, 1,   0,   0,  0,  0, 0x7,    1, 0},
    // The hydraulic gauges: the face and the needle are both the bezel's children.
    {"AIRBRAKE_PRESS",  1, KIND_STATIC_IMAGE, 12624, 1,   0,   0,  0,  0, 0x1,    0, 0},
    {"AIRBRAKE_PRESS",  2, KIND_STATIC_IMAGE, 12640, 1,   0,   0,  0,  0, 0x4003, 1, 0},
    {"AIRBRAKE_PRESS",  3, KIND_NEEDLE,       12656, 1, 152, 154, 39, 10, 0x4003, 1, 0},
    {"HYDBRAKE_PRESS",  2, KIND_STATIC_IMAGE, 12816, 1,   0,   0,  0,  0, 0x4003, 1, 0},
    {"HYDSYS_PRESS",    3, KIND_NEEDLE,       12912, 1, 152, 154, 39, 10, 0x4003, 1, 0},
    {"HYDSPLR_PRESS",   1, KIND_STATIC_IMAGE, 13056, 1,   0,   0,  0,  0, 0x1,    0, 0},
    {"HYDSPLR_PRESS",   3, KIND_NEEDLE,       13088, 1, 152, 154, 39, 10, 0x4003, 1, 0},
    // The gear handle: a chain, each lamp reading its gear, the unsafe lamp the nose gear's.
    {"GEAR_HANDLE",     1, KIND_STATIC_IMAGE,  9472, 1,   0,   0,  0,  0, 0x11,   0, 0},
    {"GEAR_HANDLE",     2, KIND_ICON,          9552, 1,   2, 284,  0,  0, 0x7,    1, 0x14C},
    {"GEAR_HANDLE",     3, KIND_ICON,          9536, 1, 106, 287,  0,  0, 0x7,    2, 0x14E},
    {"GEAR_HANDLE",     4, KIND_ICON,          9520, 1,  73, 287,  0,  0, 0x7,    3, 0x14C},
    {"GEAR_HANDLE",     5, KIND_ICON,          9504, 1,  40, 287,  0,  0, 0x7,    4, 0x14D},
    {"GEAR_HANDLE",     6, KIND_ICON,          9488, 2,  44,   0,  0,  0, 0x3,    5, 0x14B},
    {"ANTISKID_SW",     1, KIND_STATIC_IMAGE, 12544, 1,   0,   0,  0,  0, 0x11,   0, 0},
    {"ANTISKID_INOP",   1, KIND_STATIC_IMAGE, 16736, 1,   0,   0,  0,  0, 0x1,    0, 0},
    {"ANTISKID_INOP",   2, KIND_ICON,         17744, 1,   0,   0,  0,  0, 0x7,    1, 0},
    {"TOGGLE6",         1, KIND_STATIC_IMAGE, 12544, 1,   0,   0,  0,  0, 0x11,   0, 0},
    {"TOGGLE6",         2, KIND_ICON,         12560, 3,   0,   0,  0,  0, 0x3,    1, 0},
};
// clang-format on

TEST(AirframeRecords, ElementsWhereNoBehaviourShowsThem) {
    for (const ElementProbe& p : kElements) {
        SCOPED_TRACE(testing::Message() << p.gauge << " element " << p.number);
        Panel panel;
        panel.place(p.gauge);
        const GaugeRecords& records = panel.records(p.gauge);
        ASSERT_LE(p.number, static_cast<int>(records.elements.size()));
        const ElementRecord& e = records.elements[static_cast<size_t>(p.number - 1)];
        EXPECT_EQ(e.kind, p.kind);
        EXPECT_EQ(e.bitmap_id, p.bitmap);
        EXPECT_EQ(e.bitmap_count, p.images);
        EXPECT_EQ(std::make_pair(e.x, e.y), std::make_pair(p.x, p.y));
        EXPECT_EQ(std::make_pair(e.pivot_x, e.pivot_y), std::make_pair(p.pivot_x, p.pivot_y));
        EXPECT_EQ(e.image_flags, p.flags);
        EXPECT_EQ(e.parent, p.parent);
        EXPECT_EQ(e.extra_flags, 0u);
        if (e.kind == KIND_ICON || e.kind == KIND_NEEDLE) {
            ASSERT_EQ(e.sources.size(), 1u);
            EXPECT_EQ(e.sources[0].sim_var, p.sim_var);
            EXPECT_TRUE(e.sources[0].has_update);
            // Only the gear handle scales its icon.
            EXPECT_EQ(e.sources[0].scale, p.gauge == std::string("GEAR_HANDLE") && p.number == 6 ? 16383.0 : 0.0);
            EXPECT_EQ(e.select_mode, 0u);
            EXPECT_EQ(e.icon_offset, 0);
        }
    }
}

// The needles' turn limits and table rows: the ammeter turns freely on four
// rows; each hydraulic needle has its own limit on the five psi rows.
TEST(AirframeRecords, NeedleTablesAndTurnLimits) {
    struct Case {
        const char*    gauge;
        int            needle;
        int32_t        max_degrees_per_tick;
        size_t         rows;
        CalibrationRow probe;  // one row, degrees left out
        size_t         probe_row;
    };
    const Case cases[] = {
        {"PITOT_AMPS",     2, 0, 4, {57, 18, 20, 0}, 2},
        {"AIRBRAKE_PRESS", 3, 1, 5, {50, 211, 3000, 0}, 3},
        {"HYDBRAKE_PRESS", 3, 4, 5, {251, 96, 1000, 0}, 1},
        {"HYDSYS_PRESS",   3, 6, 5, {92, 50, 4000, 0}, 4},
        {"HYDSPLR_PRESS",  3, 2, 5, {207, 255, 2000, 0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gauge);
        Panel panel;
        panel.place(c.gauge);
        const ElementRecord& needle = panel.records(c.gauge).elements[static_cast<size_t>(c.needle - 1)];
        EXPECT_EQ(needle.max_degrees_per_tick, c.max_degrees_per_tick);
        ASSERT_EQ(needle.table.size(), c.rows);
        const CalibrationRow& row = needle.table[c.probe_row];
        EXPECT_EQ(std::make_tuple(row.x, row.y, row.value), std::make_tuple(c.probe.x, c.probe.y, c.probe.value));
        EXPECT_EQ(needle.table.front().value, 0.0);
    }
}

// The ammeter's 18 A lies between its 10 and 20 A rows.
TEST(AirframeRecords, TheAmmeterReadsBetweenItsRows) {
    AirframePanel cockpit({"HEATER_INOP", "PITOT_AMPS"});
    cockpit.panel.sim().set(kPitotHeat, 1.0);
    cockpit.panel.frame();
    const std::vector<CalibrationRow>& rows = cockpit.panel.records("PITOT_AMPS").elements[1].table;
    const double degrees = cockpit.panel.element("PITOT_AMPS", 2).degrees;
    EXPECT_GT(degrees, rows[1].degrees);
    EXPECT_LT(degrees, rows[2].degrees);
}

// A clickable row: a left click with the hand cursor, calling the gauge's
// function unless it names a key event.
constexpr MouseRow child(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t key_event = 0) {
    return {MOUSE_CHILD, x, y, w, h, CURSOR_HAND, 0, 0x20000000, key_event, key_event == 0};
}

// Which gauges have a service function and a mouse list, and the lists in
// full: every clickable row a left click with the hand cursor.
TEST(AirframeRecords, ServiceFunctionsAndMouseLists) {
    struct Case {
        const char*           gauge;
        bool                  has_service;
        std::vector<MouseRow> mouse;  // empty: no list
    };
    const std::vector<MouseRow> none;
    const std::vector<MouseRow> lever = {parent_row(0xAB86), child(0, 0, 30, 36), kEndParent, kEnd};
    const Case cases[] = {
        {"PITOT",           true,  {parent_row(0), child(0, 0, 34, 70), child(35, 0, 34, 70), kEndParent, kEnd}},
        {"PITOT_AMPS",      true,  none},
        {"HEATER_INOP",     true,  {parent_row(0), kEndParent, kEnd}},
        {"WINDSHIELD_HEAT", true,  {parent_row(0), child(0, 0, 25, 36), child(0, 25, 25, 36), kEndParent, kEnd}},
        {"ENGICE_INBD",     true,  lever},
        {"ENGICE_OUTBD",    true,  lever},
        {"SCOOPS_ICE",      true,  lever},
        {"ENG1ICE_VALVE",   true,  none},
        {"ENG2ICE_VALVE",   true,  none},
        {"ENG3ICE_VALVE",   true,  none},
        {"ENG4ICE_VALVE",   true,  none},
        {"AIRBRAKE_PRESS",  false, none},
        {"HYDBRAKE_PRESS",  false, none},
        {"HYDSYS_PRESS",    false, none},
        {"HYDSPLR_PRESS",   false, none},
        {"GEAR_HANDLE",     false, {parent_row(0xAB30), child(10, 62, 120, 200, 0x10022), kEndParent, kEnd}},
        {"ANTISKID_SW",     true,  lever},
        {"ANTISKID_INOP",   false, {parent_row(0), kEndParent, kEnd}},
        {"TOGGLE2",         true,  lever},
        {"TOGGLE3",         true,  lever},
        {"TOGGLE4",         true,  lever},
        {"TOGGLE5",         true,  lever},
        {"TOGGLE6",         true,  lever},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gauge);
        Panel panel;
        panel.place(c.gauge);
        const GaugeRecords& records = panel.records(c.gauge);
        EXPECT_EQ(records.has_service, c.has_service);
        expect_mouse(records, c.mouse);
    }
}

}  // namespace
}  // namespace vorlan::airframe
