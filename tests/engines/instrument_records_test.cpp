// The engine instruments' records as the simulator reads them: engine 1's
// gauge of each family row by row, each other engine's the same but for the
// variables it reads, and a probe of each calibration table between two of
// its rows.
#include <string>
#include <vector>

#include "cockpit.h"
#include "record_rows.h"

namespace vorlan::engines {
namespace {

constexpr uint32_t kInstrument = 0x4003;  // lit from behind, redrawn, keyed

// A drum moves in y only, from 0 to its travel, both axes from functions.
void expect_drum(const ElementRecord& drum, double travel) {
    SCOPED_TRACE("drum " + std::to_string(drum.number));
    // An ASSERT inside a helper ends only the helper. A drum with the wrong number of sources is
    // reported before the indexing below could read past the list, and the calling test goes on
    // with its next check.
    ASSERT_EQ(drum.sources.size(), 2u);
    EXPECT_EQ(std::make_tuple(drum.sources[0].sim_var, drum.sources[0].has_update, drum.sources[0].min,
                              drum.sources[0].max),
              std::make_tuple(0u, true, 0.0, 0.0));
    EXPECT_EQ(std::make_tuple(drum.sources[1].sim_var, drum.sources[1].has_update, drum.sources[1].min,
                              drum.sources[1].max),
              std::make_tuple(0u, true, 0.0, travel));
}

// A needle's variable (0: none), its table's length and its turn limit; its
// value always comes from a function.
void expect_needle(const ElementRecord& needle, uint32_t sim_var, size_t rows, int32_t max_per_tick) {
    SCOPED_TRACE("needle " + std::to_string(needle.number));
    ASSERT_EQ(needle.sources.size(), 1u);
    EXPECT_EQ(needle.sources[0].sim_var, sim_var);
    EXPECT_TRUE(needle.sources[0].has_update);
    EXPECT_EQ(needle.table.size(), rows);
    // The limit counts degrees a tick, and 0 means none: the reference marker's record holds 0,
    // and pressure_ratio_test.cpp sees that marker cross more than 50 degrees in a single frame.
    EXPECT_EQ(needle.max_degrees_per_tick, max_per_tick);
}

// Returns a reference, not a copy of the records. PressureRatioDials still reads epr after
// OLD_EPR1 has been placed, so the records of one gauge have to stay where they are when another
// is added. They can be read before the panel is started.
const GaugeRecords& placed(Panel& panel, const std::string& gauge) {
    panel.place(gauge);
    return panel.records(gauge);
}

TEST(InstrumentRecords, PressureRatioDials) {
    Panel panel;
    const GaugeRecords& epr = placed(panel, "EPR1");
    EXPECT_FALSE(epr.has_service);
    // A row holds kind, bitmap, bitmap count, x, y, the pivot's x and y, the image flags and,
    // last, the parent's element number, counted from 1 with 0 for none. On both dials each
    // element hangs on the one before it, so reordering rows changes the parents as well.
    expect_elements(epr, {{KIND_STATIC_IMAGE, 5888, 1, 0, 0, 0, 0, 0x1, 0},
                          {KIND_STATIC_IMAGE, 5920, 1, 0, 0, 0, 0, kInstrument, 1},
                          {KIND_MOVING_IMAGE, 5952, 2, 125, 206, 0, 0, kInstrument, 2},
                          {KIND_MOVING_IMAGE, 5952, 2, 153, 206, 0, 0, kInstrument, 3},
                          {KIND_MOVING_IMAGE, 5952, 2, 178, 206, 0, 0, kInstrument, 4},
                          {KIND_NEEDLE, 5936, 1, 167, 174, 0, 6, kInstrument, 5},
                          {KIND_NEEDLE, 5904, 1, 167, 174, -105, 12, kInstrument, 6}});
    // The areas adjoin without overlapping: the down arrow starts at x 235 and is 30 wide, so it
    // ends at 264 and the up arrow begins at 265. The dial constants in pressure_ratio_test.cpp
    // name a point inside each area, so moving an arrow here may mean moving its point there.
    expect_mouse(epr, {parent_row(0),
                       {MOUSE_CHILD, 235, 260, 30, 45, CURSOR_DOWN, 0, 0x20200000, 0, true},
                       {MOUSE_CHILD, 265, 260, 30, 45, CURSOR_UP, 0, 0x20200000, 0, true},
                       kEndParent,
                       kEnd});

    const GaugeRecords& old = placed(panel, "OLD_EPR1");
    EXPECT_FALSE(old.has_service);
    expect_elements(old, {{KIND_STATIC_IMAGE, 5968, 1, 0, 0, 0, 0, 0x1, 0},
                          {KIND_STATIC_IMAGE, 5984, 1, 23, 39, 0, 0, kInstrument, 1},
                          {KIND_MOVING_IMAGE, 5952, 2, 130, 232, 0, 0, kInstrument, 2},
                          {KIND_MOVING_IMAGE, 5952, 2, 155, 232, 0, 0, kInstrument, 3},
                          {KIND_MOVING_IMAGE, 5952, 2, 180, 232, 0, 0, kInstrument, 4},
                          {KIND_NEEDLE, 5936, 1, 169, 184, 0, 6, kInstrument, 5},
                          {KIND_NEEDLE, 5904, 1, 169, 184, -115, 12, kInstrument, 6}});
    // Its down arrow lies to the right of its up arrow.
    expect_mouse(old, {parent_row(0),
                       {MOUSE_CHILD, 51, 265, 30, 60, CURSOR_DOWN, 0, 0x20200000, 0, true},
                       {MOUSE_CHILD, 20, 265, 30, 60, CURSOR_UP, 0, 0x20200000, 0, true},
                       kEndParent,
                       kEnd});

    for (const GaugeRecords* dial : {&epr, &old}) {
        SCOPED_TRACE(dial->name);
        // The first two drums count ten to a digit and the last counts one. A reference of 180
        // therefore stands at 10, 80 and 0, and the travel of 99 or 9.99 leaves room for a drum to
        // roll on past its 9.
        expect_drum(dial->elements[2], 99.0);
        expect_drum(dial->elements[3], 99.0);
        expect_drum(dial->elements[4], 9.99);
        // Both needles read the same variable and turn at the same rate, but each dial has its own
        // scale, hence 7 rows against 4. Comparing addresses tells which dial the loop is on.
        expect_needle(dial->elements[5], 0x270, dial == &epr ? 7 : 4, 9);
        expect_needle(dial->elements[6], 0, dial == &epr ? 9 : 7, 0);  // the reference marker
    }
}

TEST(InstrumentRecords, ExhaustTemperatureAndFuelFlow) {
    Panel panel;
    const GaugeRecords& egt = placed(panel, "EGT1");
    EXPECT_TRUE(egt.has_service);  // one that acts on no id
    // The face and the needle are both the bezel's.
    expect_elements(egt, {{KIND_STATIC_IMAGE, 6224, 1, 0, 0, 0, 0, 0x1, 0},
                          {KIND_STATIC_IMAGE, 6240, 1, 0, 0, 0, 0, kInstrument, 1},
                          {KIND_NEEDLE, 6256, 1, 152, 152, 28, 28, kInstrument, 1}});
    expect_needle(egt.elements[2], 0x277, 11, 9);  // its own variable, which nothing uses
    expect_mouse(egt, {parent_row(0xAB23), kEndParent, kEnd});

    const GaugeRecords& fuel = placed(panel, "FFFU1");
    EXPECT_TRUE(fuel.has_service);
    expect_elements(fuel, {{KIND_STATIC_IMAGE, 8192, 1, 0, 0, 0, 0, 0x1, 0},
                           {KIND_STATIC_IMAGE, 8208, 1, 0, 0, 0, 0, kInstrument, 1},
                           {KIND_MOVING_IMAGE, 8240, 2, 76, 131, 0, 0, kInstrument, 2},
                           {KIND_MOVING_IMAGE, 8240, 2, 108, 131, 0, 0, kInstrument, 3},
                           {KIND_MOVING_IMAGE, 8240, 2, 140, 131, 0, 0, kInstrument, 4},
                           {KIND_MOVING_IMAGE, 8240, 2, 172, 131, 0, 0, kInstrument, 5},
                           {KIND_MOVING_IMAGE, 8240, 2, 205, 131, 0, 0, kInstrument, 6},
                           {KIND_NEEDLE, 8224, 1, 155, 149, 15, 8, kInstrument, 7}});
    // Indices run from 0 while element numbers run from 1, so 2 to 5 are elements 3 to 6. The
    // fifth drum, the rightmost, is left out because its travel is a tenth of theirs.
    for (size_t drum = 2; drum < 6; ++drum) expect_drum(fuel.elements[drum], 99.0);
    expect_drum(fuel.elements[6], 9.99);
    expect_needle(fuel.elements[7], 0x27E, 9, 5);
    expect_mouse(fuel, {parent_row(0xAB26), kEndParent, kEnd});
}

TEST(InstrumentRecords, ResetButtonTotalFuelAndOilPressureLights) {
    Panel panel;
    const GaugeRecords& reset = placed(panel, "FU_RESET");
    EXPECT_TRUE(reset.has_service);
    expect_elements(reset, {{KIND_STATIC_IMAGE, 13392, 1, 0, 0, 0, 0, 0x4001, 0},
                            {KIND_ICON, 12560, 3, 9, 67, 0, 0, 0x3, 1}});
    EXPECT_EQ(reset.elements[1].sources[0].sim_var, 0u);
    expect_mouse(reset, {parent_row(0xAB86),
                         {MOUSE_CHILD, 0, 50, 50, 60, CURSOR_HAND, 0, 0x20000000, 0, true},
                         kEndParent,
                         kEnd});

    // The strips travel 0 .. 90, the hundreds strip being 000 .. 900.
    const GaugeRecords& total = placed(panel, "TOTAL_FUEL");
    EXPECT_FALSE(total.has_service);
    // The last strip has a bitmap of its own but the same travel as the other three, so one loop
    // can check all four.
    expect_elements(total, {{KIND_STATIC_IMAGE, 8448, 1, 0, 0, 0, 0, 0x1, 0},
                            {KIND_MOVING_IMAGE, 8480, 2, 64, 115, 0, 0, kInstrument, 1},
                            {KIND_MOVING_IMAGE, 8480, 2, 89, 115, 0, 0, kInstrument, 2},
                            {KIND_MOVING_IMAGE, 8480, 2, 113, 115, 0, 0, kInstrument, 3},
                            {KIND_MOVING_IMAGE, 8464, 2, 138, 115, 0, 0, kInstrument, 4}});
    for (size_t drum = 1; drum < 5; ++drum) expect_drum(total.elements[drum], 90.0);
    expect_mouse(total, {parent_row(0), kEndParent, kEnd});

    const GaugeRecords& oil = placed(panel, "LOWOILPRESS4");
    EXPECT_FALSE(oil.has_service);
    expect_elements(oil, {{KIND_STATIC_IMAGE, 8704, 1, 0, 0, 0, 0, 0x1, 0},
                          {KIND_ICON, 8720, 1, 1, 1, 0, 0, 0x7, 1},
                          {KIND_ICON, 8736, 1, 34, 1, 0, 0, 0x7, 1},
                          {KIND_ICON, 8752, 1, 71, 1, 0, 0, 0x7, 1},
                          {KIND_ICON, 8768, 1, 104, 1, 0, 0, 0x7, 1}});
    // The background takes index 0, which puts the light for pressure e at index e + 1. For e = 2,
    // engine 3, that is the icon at x 71. All four hang on the background, not on one another.
    for (int e = 0; e < 4; ++e) {
        const SourceRecord& pressure = oil.elements[static_cast<size_t>(e + 1)].sources[0];
        EXPECT_EQ(std::make_pair(pressure.sim_var, pressure.has_update), std::make_pair(kOilPressure[e], true)) << e;
    }
    EXPECT_TRUE(oil.mouse.empty());  // no mouse list at all
}

// What an element's record holds, apart from the variables it reads.
auto shape_of(const ElementRecord& e) {
    // Besides the variable, the turn limit is left out of the shape, because engine 1's fuel-flow
    // needle may turn 5 degrees a tick and the others 6. The family test checks both on their own
    // for the element that reads the engine's variable.
    std::vector<std::tuple<bool, double, double, double>> sources;
    for (const SourceRecord& s : e.sources) sources.emplace_back(s.has_update, s.scale, s.min, s.max);
    return std::make_tuple(e.parent, e.kind, e.bitmap_id, e.bitmap_count, e.x, e.y, e.pivot_x, e.pivot_y,
                           e.image_flags, e.table, sources);
}

// One kind of gauge that exists once per engine, with what may differ between the four. Element
// numbers start at 1 but the vectors at 0, so FFFU's element 8 is found at index 7, and engine 2's
// variable at index 1.
struct Family {
    std::string           prefix;
    int                   variable_element;  // the element that reads an engine's variable, from 1
    std::vector<uint32_t> variables;         // engine 1 first
    std::vector<int32_t>  turn_limits;       // of that element, engine 1 first
};

// Engine 1's records are checked row by row in the tests above. Here they serve as the pattern for
// the other three, so a change to one engine's gauge has to be made to all four.
TEST(InstrumentRecords, EachEnginesGaugeIsEngineOnesButForItsVariables) {
    // The EGT identifiers are written out because these needles carry a variable other than the
    // one that moves them. They lie 0x13 apart: 0x277 + 0x13 is 0x28A, and so on up to 0x2B0 for
    // engine 4.
    const Family families[] = {
        {"EPR", 6, {kN1[0], kN1[1], kN1[2], kN1[3]}, {9, 9, 9, 9}},
        {"OLD_EPR", 6, {kN1[0], kN1[1], kN1[2], kN1[3]}, {9, 9, 9, 9}},
        {"EGT", 3, {0x277, 0x28A, 0x29D, 0x2B0}, {9, 9, 9, 9}},
        {"FFFU", 8, {kFuelFlow[0], kFuelFlow[1], kFuelFlow[2], kFuelFlow[3]}, {5, 6, 6, 6}},
    };
    for (const Family& family : families) {
        Panel panel;
        for (int engine = 1; engine <= 4; ++engine) panel.place(family.prefix + std::to_string(engine));
        // The records could be compared without starting, but the drums' positions checked further
        // down exist only once a frame has been drawn.
        panel.start();
        panel.frame();
        const GaugeRecords& first = panel.records(family.prefix + "1");
        // Engine 1 is compared with itself, which tells nothing about its shape. It stays in the
        // loop so that its variable, its turn limit, its drums and the click are checked like the
        // others'.
        for (int engine = 1; engine <= 4; ++engine) {
            const std::string gauge = family.prefix + std::to_string(engine);
            SCOPED_TRACE(gauge);
            const GaugeRecords& records = panel.records(gauge);
            // Must be an ASSERT: the loop below indexes both lists by the length of engine 1's.
            ASSERT_EQ(records.elements.size(), first.elements.size());
            for (size_t i = 0; i < first.elements.size(); ++i)
                EXPECT_EQ(shape_of(records.elements[i]), shape_of(first.elements[i])) << "element " << i + 1;
            const ElementRecord& reader = records.elements[static_cast<size_t>(family.variable_element - 1)];
            EXPECT_EQ(reader.sources[0].sim_var, family.variables[static_cast<size_t>(engine - 1)]);
            EXPECT_EQ(reader.max_degrees_per_tick, family.turn_limits[static_cast<size_t>(engine - 1)]);
            EXPECT_EQ(records.has_service, first.has_service);
            ASSERT_EQ(records.mouse.size(), first.mouse.size());
            for (size_t i = 0; i < first.mouse.size(); ++i) {
                const MouseRecord& m = records.mouse[i];
                const MouseRecord& f = first.mouse[i];
                EXPECT_EQ(std::make_tuple(m.kind, m.x, m.y, m.width, m.height, m.cursor, m.help_id, m.mouse_flags),
                          std::make_tuple(f.kind, f.x, f.y, f.width, f.height, f.cursor, f.help_id, f.mouse_flags));
            }
            // The drums stand at x 1, moving in y only.
            for (size_t i = 0; i < records.elements.size(); ++i) {
                if (records.elements[i].kind == KIND_MOVING_IMAGE) {
                    EXPECT_EQ(panel.element(gauge, static_cast<int>(i + 1)).x, 1.0) << "element " << i + 1;
                }
            }
            // The point (5, 5) lies outside both arrows of the pressure-ratio dials, and the other
            // two families have no clickable area, so the click must find nothing to act on.
            EXPECT_FALSE(panel.click(gauge, {5, 5}));
        }
    }
}

// The pressure-ratio tables are probed in pressure_ratio_test.cpp.
TEST(InstrumentRecords, TemperatureAndFlowNeedlesPointBetweenTheirRows) {
    Panel panel;
    panel.sim().set_reactive(false);
    panel.place("EGT2");
    panel.place("FFFU2");
    panel.sim().set(kExhaustTemperature[1], egt_units_of(150.5));
    panel.sim().set(kEngineRunning[1], 1.0);
    panel.sim().set(kFuelFlow[1], 9000.0);
    panel.start();
    // One frame is enough despite the turn limits: the first time a needle is drawn it goes
    // straight to its bearing, and the limit holds only from then on.
    panel.frame();
    // The gauge shows whole degrees, so 150.5 reads 150. The bearing below is worked out for
    // exactly 150, half-way between two rows, so nothing can be said of it if this value is off.
    ASSERT_EQ(panel.value("EGT2", 3), 150);
    // The first point of each bearing is the needle's centre, the x and y of its record, and the
    // second a row of its table. Between rows the angle, not the point, is interpolated.
    EXPECT_NEAR(panel.element("EGT2", 3).degrees,
                halfway(bearing({152, 152}, {186, 270}), bearing({152, 152}, {132, 272})), 1e-6);
    // Between 6000 and 12000 the needle sweeps on over the top of the dial.
    ASSERT_EQ(panel.value("FFFU2", 8), 9000);
    EXPECT_NEAR(panel.element("FFFU2", 8).degrees,
                halfway(bearing({155, 149}, {47, 152}), bearing({155, 149}, {243, 98})), 1e-6);
}

}  // namespace
}  // namespace vorlan::engines
