// The records as the host reads them at placement, field by field, against
// the gauges' descriptions; and what the last frame made of them.
#include "record_rows.h"

namespace vorlan {
namespace {

// Nothing is started and no frame runs here: the records are complete as soon as place returns.
// Only the last part of the next test needs a running panel, because it looks at what was drawn.
TEST(Records, ClockFaceHandsAndSettingAreas) {
    Panel panel;
    panel.place("CLOCK");
    const GaugeRecords& clock = panel.records("CLOCK");
    EXPECT_EQ(clock.version, 800u);
    EXPECT_EQ(clock.size_x_mm, 100u);
    EXPECT_TRUE(clock.has_service);
    // The order matters as well as the content, since the checks below pick hands by index:
    // elements[0] and [1] are the two images, and the needles follow from [2].
    expect_elements(clock, {{KIND_STATIC_IMAGE, 8960, 1, 0, 0, 0, 0, 0x1, 0},
                            {KIND_STATIC_IMAGE, 8976, 1, 0, 0, 0, 0, 0x4003, 1},
                            {KIND_NEEDLE, 8992, 1, 154, 148, 11, 11, 0x4003, 2},
                            {KIND_NEEDLE, 9008, 1, 154, 148, 11, 11, 0x4003, 3},
                            {KIND_NEEDLE, 9024, 1, 154, 148, 52, 7, 0x4002, 4}});
    // The hands show their sources directly, without a turn limit.
    const uint32_t sources[] = {0x6, 0x7, 0x5};
    // Both arrays run in element order, so the first entries belong together: elements[2], bitmap
    // 8992, reads 0x6 and has 25 rows, one for each value from 0 to 24.
    const size_t   rows[]    = {25, 4, 4};
    for (int hand = 0; hand < 3; ++hand) {
        const ElementRecord& needle = clock.elements[static_cast<size_t>(hand + 2)];
        ASSERT_EQ(needle.sources.size(), 1u);
        EXPECT_EQ(needle.sources[0].sim_var, sources[hand]);
        EXPECT_FALSE(needle.sources[0].has_update);
        EXPECT_EQ(needle.max_degrees_per_tick, 0);
        EXPECT_EQ(needle.table.size(), rows[hand]);
    }
    // The hour table passes the top of the dial at 0, 12 and 24; the quarter
    // table has rows at 0, 15, 30 and 45 only.
    const std::vector<CalibrationRow>& hours = clock.elements[2].table;
    // Three values share one point, so the hand makes two full turns between 0 and 24. Seen from
    // the pivot at (154, 148), the point (158, 36) is 4 right and 112 up, about 2 degrees
    // clockwise of straight up.
    for (size_t at : {0u, 12u, 24u}) EXPECT_EQ(std::make_tuple(hours[at].x, hours[at].y, hours[at].value),
                                              std::make_tuple(158, 36, double(at)));
    EXPECT_NEAR(hours[3].degrees, 90.0, 1e-9);  // (267, 148): level with the pivot
    const std::vector<CalibrationRow>& quarters = clock.elements[3].table;
    // The last row is 107 left of the pivot and 1 above it, about -89.5 degrees, so the table ends
    // at the left of the dial and has no row that closes the turn.
    EXPECT_EQ(std::make_tuple(quarters[3].x, quarters[3].y, quarters[3].value), std::make_tuple(47, 147, 45.0));

    expect_mouse(clock, {parent_row(0),
                         {MOUSE_CHILD, 1, 213, 39, 57, CURSOR_DOWN, 0, 0x20200000, 0x10079, false},
                         {MOUSE_CHILD, 41, 213, 39, 57, CURSOR_UP, 0, 0x20200000, 0x1007A, false},
                         {MOUSE_CHILD, 209, 213, 30, 57, CURSOR_DOWN, 0, 0x20200000, 0x1007B, false},
                         {MOUSE_CHILD, 240, 213, 30, 57, CURSOR_UP, 0, 0x20200000, 0x1007C, false},
                         {MOUSE_CHILD, 202, 13, 51, 48, CURSOR_HAND, 0, 0x20000000, 0x1007D, false},
                         kEndParent,
                         kEnd});
}

TEST(Records, TwoPositionSwitchesOfTheirOwnArtAndOfTheLeverArt) {
    Panel panel;
    panel.place("FLOOD_SW");
    panel.place("ANTICOLLISION");
    const GaugeRecords& flood = panel.records("FLOOD_SW");
    // The icon has two images counted from its bitmap id, 2400 and 2401; the click at the end of
    // this test brings up the second.
    expect_elements(flood, {{KIND_STATIC_IMAGE, 2384, 1, 0, 0, 0, 0, 0x1, 0},
                            {KIND_ICON, 2400, 2, 0, 0, 0, 0, 0x3, 1}});
    // The knob names no simulator variable, so its position can come only from its update
    // function. Losing has_update would leave it without a source.
    EXPECT_EQ(flood.elements[1].sources[0].sim_var, 0u);
    EXPECT_TRUE(flood.elements[1].sources[0].has_update);
    expect_mouse(flood, {parent_row(0), {MOUSE_CHILD, 0, 0, 54, 54, CURSOR_HAND, 0, 0x20000000, 0, true}, kEndParent,
                         kEnd});

    const GaugeRecords& beacon = panel.records("ANTICOLLISION");
    // Three images here, 12560 to 12562, against two for the flood switch.
    expect_elements(beacon, {{KIND_STATIC_IMAGE, 12544, 1, 0, 0, 0, 0, 0x11, 0},
                             {KIND_ICON, 12560, 3, 0, 0, 0, 0, 0x3, 1}});
    // Its icon names the beacon's variable, and its function shows the position.
    EXPECT_EQ(beacon.elements[1].sources[0].sim_var, 0x170u);
    EXPECT_TRUE(beacon.elements[1].sources[0].has_update);
    EXPECT_EQ(beacon.elements[1].select_mode, 0u);
    EXPECT_EQ(beacon.elements[1].icon_offset, 0);
    expect_mouse(beacon, {parent_row(0xAB86), {MOUSE_CHILD, 0, 0, 30, 36, CURSOR_HAND, 0, 0x20000000, 0, true},
                          kEndParent, kEnd});

    // What the last frame drew: the knob turned on, its image and index.
    panel.start();
    panel.click("FLOOD_SW", {27, 27});
    // The click changes the switch, but element() tells what the last frame drew, so a frame has
    // to run before the knob is read. Image 2401 is then 2400 plus index 1.
    panel.frame();
    const ElementView knob = panel.element("FLOOD_SW", 2);
    EXPECT_EQ(knob.image_index, 1);
    EXPECT_EQ(knob.image, 2401);
    EXPECT_EQ(knob.image_flags, 0x3u);
    EXPECT_FALSE(knob.hidden);
}

TEST(Records, ThrottleQuadrantSlidersHiddenImageAndDragRows) {
    Panel panel;
    panel.place("THROTTLE_QUAD");
    const GaugeRecords& quad = panel.records("THROTTLE_QUAD");
    ASSERT_EQ(quad.elements.size(), 22u);
    const ElementRecord& trim = quad.elements[1];
    EXPECT_EQ(std::make_tuple(trim.kind, trim.bitmap_id, trim.x, trim.y), std::make_tuple(KIND_SLIDER, 9296u, 82, 130));
    // The trim slider has two sources and only the second names a variable. The checks on both
    // keep the two from being swapped or the empty one from being dropped.
    ASSERT_EQ(trim.sources.size(), 2u);
    EXPECT_EQ(trim.sources[1].sim_var, 0x30Fu);
    EXPECT_EQ(trim.sources[1].scale, 290.0);
    EXPECT_EQ(trim.sources[0].sim_var, 0u);
    // The one image that starts hidden, and that nothing shows.
    const ElementRecord& never_shown = quad.elements[14];
    // Numbers start at 1, so elements[14] is element 15. Its flags must equal ELEMENT_HIDDEN
    // exactly, with no other bit set, and the hidden field must agree with them.
    EXPECT_EQ(std::make_tuple(never_shown.kind, never_shown.bitmap_id, never_shown.x, never_shown.y,
                              never_shown.image_flags, never_shown.hidden),
              std::make_tuple(KIND_STATIC_IMAGE, 9232u, 180, 20, ELEMENT_HIDDEN, true));
    // By the chain checked below, this lever's parent is the hidden image just before it, so that
    // image still has a place in the chain though it is not seen.
    const ElementRecord& fuel_lever_4 = quad.elements[15];
    EXPECT_EQ(std::make_tuple(fuel_lever_4.kind, fuel_lever_4.bitmap_id, fuel_lever_4.bitmap_count, fuel_lever_4.x),
              std::make_tuple(KIND_ICON, 9216u, 2u, 360));
    for (const ElementRecord& e : quad.elements) EXPECT_EQ(e.parent, e.number - 1) << "a chain, element " << e.number;

    // The picks below index up to 17, so a wrong count has to end the test here, before they read
    // past the end.
    ASSERT_EQ(quad.mouse.size(), 20u);
    // Four of the twenty rows are copied into a record that holds nothing else, so the same helper
    // can compare them. The last one starts above the gauge's top edge: from y -142, a height of
    // 380 brings it down to 238.
    expect_mouse({.mouse = {quad.mouse[1], quad.mouse[5], quad.mouse[12], quad.mouse[17]}},
                 {{MOUSE_CHILD, 175, 235, 34, 138, CURSOR_HAND, 0, 0x20000000, 0, true},
                  {MOUSE_CHILD, 515, 36, 80, 40, CURSOR_HAND, 0, 0x20000000, 0x1003B, false},
                  {MOUSE_CHILD, 427, 16, 70, 40, CURSOR_HAND, 0, 0x20800000, 0, true},
                  {MOUSE_CHILD, 343, -142, 30, 380, CURSOR_HAND, 0, 0x20800000, 0, true}});
}

}  // namespace
}  // namespace vorlan
