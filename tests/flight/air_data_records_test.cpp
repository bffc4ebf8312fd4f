// The air-data gauges' records as the host reads them: what no behaviour
// shows (flags, pivots, sources, turn limits, cursors, help ids, the disc's
// scales and failures), element by element, and the odd rows of the tables.
// Every gauge here is a chain: each element the child of the one before.
#include <tuple>
#include <vector>

#include "flight/air_data.h"
#include "flight/navigation_panel.h"
#include "record_rows.h"

namespace vorlan::flight {
namespace {

// Where each element's value comes from, and how its needle may turn.
struct ValueRow {
    // For an element with several sources this is compared with the last one only, so a drum's x
    // or a sprite's x and y need checks of their own in the tests.
    uint32_t sim_var;  // of the value: a needle's or icon's, a drum's y, a sprite's angle
    bool     has_update;
    // 0 means no limit: the needle reaches its new place in one frame.
    int32_t  max_degrees_per_tick;
    // 0 for an element without a calibration table, such as an image or a drum.
    size_t   table_rows;
};

// The elements after the background, in tree order.
void expect_values(const GaugeRecords& records, const std::vector<ValueRow>& rows) {
    // The extra one is the background, which has no row. This is an ASSERT because the loop
    // indexes the elements by the rows, and a shorter list would be read past its end.
    ASSERT_EQ(records.elements.size(), rows.size() + 1);
    EXPECT_TRUE(records.elements[0].sources.empty());
    for (size_t i = 0; i < rows.size(); ++i) {
        // Element numbers count from 1 and the background is 1, so rows[0] describes element 2.
        SCOPED_TRACE("element " + std::to_string(i + 2));
        const ElementRecord& e = records.elements[i + 1];
        // Compared before the kind is looked at, so a static image too must have no turn limit and
        // no table.
        EXPECT_EQ(std::make_tuple(e.max_degrees_per_tick, e.table.size()),
                  std::make_tuple(rows[i].max_degrees_per_tick, rows[i].table_rows));
        // A static image shows no value. Its row's variable and update flag are not compared; the
        // row is there to keep the later ones in step.
        if (e.kind == KIND_STATIC_IMAGE) {
            EXPECT_TRUE(e.sources.empty());
            continue;
        }
        ASSERT_FALSE(e.sources.empty());
        // A drum lists x then y, and a sprite x, y and then its angle, so the last source is the
        // one that carries the value whatever the kind.
        EXPECT_EQ(std::make_tuple(e.sources.back().sim_var, e.sources.back().has_update),
                  std::make_tuple(rows[i].sim_var, rows[i].has_update));
    }
}

// The panel is placed but neither started nor drawn, so the records are read before any frame.
// They are returned by value because the panel ends with this function.
GaugeRecords records_of(const char* gauge) {
    Panel panel;
    panel.place(gauge);
    return panel.records(gauge);
}

// Every click area listed in this file carries this same word, between its cursor and its last
// field.
constexpr uint32_t kRepeat = 0x20200000;

TEST(AirDataRecords, Asi) {
    const GaugeRecords asi = records_of("ASI");
    EXPECT_TRUE(asi.has_service);
    // The four bugs share one picture, pivot and set of flags, so one row stands for elements 6 to
    // 9.
    const ElementRow bug = {KIND_NEEDLE, 4160, 1, 145, 141, -110, 7, 0x4003};
    expect_chain(asi, {{KIND_STATIC_IMAGE, 4096, 1, 9, 0, 0, 0, 0x1},
                       {KIND_STATIC_IMAGE, 4176, 1, 9, 0, 0, 0, 0x4003},
                       {KIND_NEEDLE, 4144, 1, 145, 141, -103, 7, 0x4003},
                       {KIND_NEEDLE, 4128, 1, 145, 141, 47, 11, 0x4003},
                       {KIND_NEEDLE, 4112, 1, 145, 141, 47, 11, 0x4003},
                       bug, bug, bug, bug});
    // The bugs name no simulator variable: the update function supplies a setting held by the
    // gauge.
    const ValueRow bug_value = {0, true, 3, 14};
    // Elements 4 and 5 read variables 0x3F and 0x3D. Only the second of them has turn limit 0, so
    // it alone among these needles jumps to its value.
    expect_values(asi, {{0, false, 0, 0}, {0, true, 3, 14}, {0x3F, true, 3, 14}, {0x3D, true, 0, 14},
                        bug_value, bug_value, bug_value, bug_value});
    // The airspeed pointer's own zero; the others' 250 and 400 rows.
    const auto row = [&](int element, size_t at) {
        // The element is counted from 1, as in the panel's calls, but the row from 0.
        const CalibrationRow& r = asi.elements[static_cast<size_t>(element - 1)].table[at];
        return std::make_tuple(r.x, r.y, r.value);
    };
    EXPECT_EQ(row(5, 0), std::make_tuple(162, 28, 0.0));
    EXPECT_EQ(row(4, 0), std::make_tuple(160, 26, 0.0));
    EXPECT_EQ(row(9, 0), std::make_tuple(160, 26, 0.0));
    EXPECT_EQ(row(5, 10), std::make_tuple(48, 212, 250.0));
    // Row 13 is the last of the 14, so the dial ends at 400.
    EXPECT_EQ(row(3, 13), std::make_tuple(118, 23, 400.0));
    // Each pair of areas meets without a gap or an overlap: the first starts at x 9 and is 28
    // wide, so it ends at 36 and its neighbour starts at 37.
    expect_knobs(asi, {{9, 214, 28, 57, CURSOR_DOWN, kRepeat, 0},   {37, 214, 28, 57, CURSOR_UP, kRepeat, 0},
                       {193, 5, 20, 40, CURSOR_DOWN, kRepeat, 0},   {213, 5, 20, 40, CURSOR_UP, kRepeat, 0},
                       {233, 45, 20, 40, CURSOR_DOWN, kRepeat, 0},  {253, 45, 20, 40, CURSOR_UP, kRepeat, 0},
                       {233, 202, 20, 35, CURSOR_DOWN, kRepeat, 0}, {253, 202, 20, 35, CURSOR_UP, kRepeat, 0},
                       {193, 237, 20, 35, CURSOR_DOWN, kRepeat, 0}, {213, 237, 20, 35, CURSOR_UP, kRepeat, 0}});
}

TEST(AirDataRecords, MachAndTat) {
    const GaugeRecords mach = records_of("MACH");
    EXPECT_FALSE(mach.has_service);
    expect_chain(mach, {{KIND_STATIC_IMAGE, 4352, 1, 9, 0, 0, 0, 0x1},
                        {KIND_STATIC_IMAGE, 4384, 1, 9, 0, 0, 0, 0x4003},
                        {KIND_NEEDLE, 4368, 1, 141, 138, 42, 10, 0x4003}});
    expect_values(mach, {{0, false, 0, 0}, {0x40, true, 9, 9}});
    EXPECT_EQ(mach.elements[2].table[0].value, 0.0);  // a row at 0 below the 0.3 the needle stops at
    expect_mouse(mach, {parent_row(0xAB23), kEndParent, kEnd});  // no clickable row

    const GaugeRecords tat = records_of("TAT");
    EXPECT_FALSE(tat.has_service);
    expect_chain(tat, {{KIND_STATIC_IMAGE, 8272, 1, 0, 0, 0, 0, 0x1},
                       {KIND_STATIC_IMAGE, 8288, 1, 0, 0, 0, 0, 0x4003},
                       {KIND_NEEDLE, 8304, 1, 152, 152, -35, 6, 0x4003}});
    expect_values(tat, {{0, false, 0, 0}, {0x15E, true, 1, 7}});
    // Row 6 is the last of the seven. 50 / 256 is 0.1953125, which the table holds to six places,
    // and the comparison is exact.
    EXPECT_EQ(tat.elements[2].table[6].value, 0.195313);  // +50 degrees C
    expect_mouse(tat, {parent_row(0), kEndParent, kEnd});
}

TEST(AirDataRecords, Tas) {
    const GaugeRecords tas = records_of("TAS");
    EXPECT_FALSE(tas.has_service);
    // No mouse list at all, not even the parent and end rows that MACH and TAT have.
    EXPECT_TRUE(tas.mouse.empty());
    expect_chain(tas, {{KIND_STATIC_IMAGE, 13312, 1, 0, 0, 0, 0, 0x1},
                       {KIND_STATIC_IMAGE, 13328, 1, 0, 0, 0, 0, 0x4003},
                       {KIND_MOVING_IMAGE, 13344, 2, 92, 110, 0, 0, 0x4003},
                       {KIND_MOVING_IMAGE, 13344, 2, 117, 110, 0, 0, 0x4003},
                       {KIND_MOVING_IMAGE, 13344, 2, 141, 110, 0, 0, 0x4003},
                       {KIND_ICON, 13360, 1, 92, 118, 0, 0, 0x4083}});
    const ValueRow worked_out = {0, true, 0, 0};
    expect_values(tas, {{0, false, 0, 0}, worked_out, worked_out, worked_out, worked_out});
    // The drums move in y only: up to 99 for the tens and hundreds, 9.99 for the units.
    const double travel[] = {99.0, 99.0, 9.99};
    // The background and the second image take indexes 0 and 1, so the first drum is at index 2,
    // which is element 3.
    for (size_t drum = 0; drum < 3; ++drum) {
        SCOPED_TRACE(drum);
        const std::vector<SourceRecord>& axes = tas.elements[drum + 2].sources;
        ASSERT_EQ(axes.size(), 2u);
        // The x axis has a range of 0 to 0 but must still have its update function.
        EXPECT_EQ(std::make_tuple(axes[0].sim_var, axes[0].has_update, axes[0].min, axes[0].max),
                  std::make_tuple(0u, true, 0.0, 0.0));
        // Only the range is left to check here: expect_values has already compared the variable
        // and update flag of this last source.
        EXPECT_EQ(std::make_tuple(axes[1].min, axes[1].max), std::make_tuple(0.0, travel[drum]));
    }
    EXPECT_EQ(std::make_tuple(tas.elements[5].select_mode, tas.elements[5].icon_offset), std::make_tuple(0u, 0));
}

TEST(AirDataRecords, ZevoAsi) {
    const GaugeRecords zevo = records_of("ZEVO_ASI");
    EXPECT_TRUE(zevo.has_service);
    // The needles name their variables, though they show what the service fetched.
    expect_chain(zevo, {{KIND_STATIC_IMAGE, 4231, 1, 0, 0, 0, 0, 0x4001},
                        {KIND_SPRITE, 4232, 2, 8, 6, 154, 153, 0x4003},
                        {KIND_NEEDLE, 4234, 1, 154, 153, 28, 11, 0x4003},
                        {KIND_NEEDLE, 4235, 1, 154, 153, -105, 10, 0x4003}});
    expect_values(zevo, {{0, true, 0, 0}, {0x3D, true, 7, 13}, {0x74, true, 45, 13}});
    // This gauge has no second static image, so index 1 is already the disc and the needles are at
    // 2 and 3.
    const ElementRecord& disc = zevo.elements[1];
    // The f suffix matters: 0.87 as a double is a different number from 0.87f, and the comparison
    // is exact.
    EXPECT_EQ(std::make_tuple(disc.texture_scale_x, disc.texture_scale_y), std::make_tuple(0.87f, 0.87f));
    ASSERT_EQ(disc.sources.size(), 3u);
    for (const SourceRecord& axis : {disc.sources[0], disc.sources[1]})  // turned, never moved
        EXPECT_EQ(std::make_tuple(axis.sim_var, axis.has_update, axis.scale), std::make_tuple(0u, false, 0.0));
    EXPECT_EQ(disc.sources[2].scale, 1.0);
    // The order of the two failures is checked as well as their keys.
    ASSERT_EQ(disc.failures.size(), 2u);
    EXPECT_EQ(std::make_pair(disc.failures[0].key, disc.failures[0].action), std::make_pair(0x14u, 1u));
    EXPECT_EQ(std::make_pair(disc.failures[1].key, disc.failures[1].action), std::make_pair(0x06u, 1u));
    for (const ElementRecord& e : zevo.elements) {
        // Element 2 is the disc, the only one that may carry failures; the background and both
        // needles must have none.
        if (e.number == 2) continue;
        EXPECT_TRUE(e.failures.empty()) << e.number;
    }
    // This dial's table begins at 40, where those of ASI begin at 0.
    const CalibrationRow& first = zevo.elements[2].table.front();
    EXPECT_EQ(std::make_tuple(first.x, first.y, first.value), std::make_tuple(194, 37, 40.0));
    // These two areas do not touch: the first covers x 232 to 261 and the second starts at 264, so
    // 262 and 263 belong to neither.
    expect_knobs(zevo, {{232, 257, 30, 49, CURSOR_DOWN, kRepeat, kSpeedReferenceDown},
                        {264, 257, 30, 49, CURSOR_UP, kRepeat, kSpeedReferenceUp}});
}

}  // namespace
}  // namespace vorlan::flight
