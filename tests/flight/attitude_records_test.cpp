// The attitude gauges' records as the host reads them: what no behaviour
// shows (flags, pivots, sources and their scales, texture scales, failures,
// help ids), element by element. Both indicators are chains, each element the
// child of the one before.
#include <string>
#include <tuple>
#include <vector>

#include "flight/navigation_panel.h"
#include "record_rows.h"

namespace vorlan::flight {
namespace {

// Places one gauge on a fresh panel and hands back its records, which the tests then compare field
// by field with literal tables. Nothing is started, no variable is set and no frame is drawn here,
// so the tables describe the gauge as placed. The result is returned by value because the panel is
// destroyed on return. The attitude indicators' records then pass through the chain, source,
// needle-and-icon and mouse checks, all of which rely on the elements standing in tree order.
GaugeRecords records_of(const char* gauge) {
    Panel panel;
    panel.place(gauge);
    return panel.records(gauge);
}

// Each axis of an element in the host's order: its variable, whether a
// function works the value out, and its scale.
using Axis    = std::tuple<std::string, uint32_t, bool, double>;
using Sources = std::vector<Axis>;

// Turns the records into tuples so that a whole element compares with one ==; axis order and the
// number of axes count, and scales must match exactly.
Sources sources_of(const ElementRecord& e) {
    Sources axes;
    for (const SourceRecord& s : e.sources) axes.emplace_back(s.axis, s.sim_var, s.has_update, s.scale);
    return axes;
}

// The elements after the background, in tree order.
void expect_sources(const GaugeRecords& records, const std::vector<Sources>& rows) {
    // The rows leave out the background, hence one more element than rows. A mismatch ends this
    // helper before rows[i - 1] can run past the end, but the calling test goes on.
    ASSERT_EQ(records.elements.size(), rows.size() + 1);
    for (size_t i = 0; i < records.elements.size(); ++i) {
        SCOPED_TRACE("element " + std::to_string(i + 1));
        // The background must have no sources at all; after it, elements[1] is checked against
        // rows[0], and so on.
        EXPECT_EQ(sources_of(records.elements[i]), i == 0 ? Sources{} : rows[i - 1]);
    }
}

// Needles turn by their value (no table, no limit); icons choose plainly.
void expect_plain_needles_and_icons(const GaugeRecords& records) {
    // Runs over every element whatever its kind, so sprites, sliders and static images must hold
    // these values too.
    for (const ElementRecord& e : records.elements) {
        SCOPED_TRACE("element " + std::to_string(e.number));
        EXPECT_TRUE(e.table.empty());
        EXPECT_EQ(e.max_degrees_per_tick, 0);
        EXPECT_EQ(std::make_tuple(e.select_mode, e.icon_offset), std::make_tuple(0u, 0));
    }
}

// No source records at all, which is not the same as one source naming variable 0.
const Sources kNone = {};
Sources value(uint32_t sim_var, bool update) { return {{"value", sim_var, update, 0.0}}; }
// Both axes must be listed even though only x moves: a lone x row would differ in length and fail.
Sources slider_x(uint32_t sim_var, bool update, double scale) {
    return {{"x", sim_var, update, scale}, {"y", 0, false, 0.0}};
}
Sources slider_y(uint32_t sim_var, bool update, double scale) {
    return {{"x", 0, false, 0.0}, {"y", sim_var, update, scale}};
}

TEST(AttitudeRecords, Adi) {
    const GaugeRecords adi = records_of("ADI");
    EXPECT_FALSE(adi.has_service);
    expect_chain(adi, {{KIND_STATIC_IMAGE, 4608, 1, 0, 0, 0, 0, 0x1},
                       {KIND_SPRITE, 4624, 2, 29, 19, 115, 108, 0x4002},
                       {KIND_SPRITE, 4640, 2, 29, 19, 115, 108, 0x4003},
                       {KIND_NEEDLE, 4736, 1, 115, 190, 5, 96, 0x4003},
                       {KIND_SLIDER, 4656, 1, 33, 100, 0, 0, 0x4003},
                       {KIND_ICON, 4720, 1, 130, 154, 0, 0, 0x4003},
                       {KIND_ICON, 4704, 1, 45, 154, 0, 0, 0x4003},
                       {KIND_ICON, 4688, 1, 182, 46, 0, 0, 0x4003},
                       {KIND_ICON, 4672, 1, 39, 46, 0, 0, 0x4003}});
    // Eight rows for nine elements. Sphere and ring take their angle from 0x4F with no function,
    // so they turn alike; the sphere's y has one, which holds the pitch within 89 degrees. Rows
    // with variable 0 and a function name no variable of their own, as with the steering pointer,
    // worked out from bank, heading and bug.
    expect_sources(adi, {
                            {{"x", 0, false, 0.0}, {"y", 0x4D, true, 2.5}, {"angle", 0x4F, false, -1.0}},
                            {{"x", 0, false, 0.0}, {"y", 0, false, 0.0}, {"angle", 0x4F, false, -1.0}},
                            value(0, true),
                            slider_y(0x29, false, 0.3334),
                            value(0, true),
                            value(0x114, true),
                            value(0x2B, true),
                            value(0x2C, true),  // named, though the GS flag does not look at it
                        });
    expect_plain_needles_and_icons(adi);
    // Index 1 is element 2, the sphere. The f suffix matters: the double 0.9 does not equal the
    // float nearest to it.
    EXPECT_EQ(std::make_tuple(adi.elements[1].texture_scale_x, adi.elements[1].texture_scale_y),
              std::make_tuple(0.9f, 0.9f));
    EXPECT_EQ(std::make_tuple(adi.elements[2].texture_scale_x, adi.elements[2].texture_scale_y),
              std::make_tuple(1.0f, 1.0f));
    // The gyro's failure on the bezel, the sphere and the ring, and nothing else.
    for (const ElementRecord& e : adi.elements) {
        SCOPED_TRACE("element " + std::to_string(e.number));
        // Numbers count from one, so elements 1 to 3 go on to the failure check and the rest must
        // have none.
        if (e.number > 3) {
            EXPECT_TRUE(e.failures.empty());
            continue;
        }
        // Stops the test before failures[0] is read from an empty list.
        ASSERT_EQ(e.failures.size(), 1u);
        EXPECT_EQ(std::make_pair(e.failures[0].key, e.failures[0].action), std::make_pair(0x08u, 0u));
    }
    expect_mouse(adi, {parent_row(0xAB0D), kEndParent, kEnd});
}

TEST(AttitudeRecords, SperryAdi) {
    const GaugeRecords sadi = records_of("SPERRY_ADI");
    EXPECT_FALSE(sadi.has_service);
    // Fixed pictures stand at places 2, 12, 13 and 14 among the moving parts, so the sphere is
    // third here, not second as in ADI.
    expect_chain(sadi, {{KIND_STATIC_IMAGE, 13824, 1, 0, 0, 0, 0, 0x1},
                        {KIND_STATIC_IMAGE, 13888, 1, 0, 0, 0, 0, 0x4001},
                        {KIND_SPRITE, 13840, 2, 0, 0, 148, 148, 0x4003},
                        {KIND_SLIDER, 14080, 1, 131, 161, 0, 0, 0x4003},
                        {KIND_SLIDER, 14096, 1, 85, 145, 0, 0, 0x4003},
                        {KIND_SLIDER, 14112, 1, 120, 16, 0, 0, 0x4003},
                        {KIND_NEEDLE, 13904, 1, 150, 148, 5, 96, 0x4003},
                        {KIND_SLIDER, 13920, 1, 147, 255, 0, 0, 0x4003},
                        {KIND_SLIDER, 13952, 1, 144, 230, 0, 0, 0x4003},
                        {KIND_SLIDER, 13856, 1, 259, 144, 0, 0, 0x4003},
                        {KIND_SLIDER, 13968, 1, 28, 141, 0, 0, 0x4003},
                        {KIND_STATIC_IMAGE, 13829, 1, 0, 0, 0, 0, 0x1},
                        {KIND_STATIC_IMAGE, 13936, 1, 0, 0, 0, 0, 0x4001},
                        {KIND_STATIC_IMAGE, 14128, 1, 30, 250, 0, 0, 0x4001},
                        {KIND_ICON, 14144, 1, 48, 52, 0, 0, 0x4003},
                        {KIND_ICON, 13872, 1, 185, 80, 0, 0, 0x4003}});
    // The kNone rows keep the fixed pictures' places; dropping one would shift every later row.
    // Unlike ADI's, this sphere's angle goes through a function, while the bank pointer reads the
    // same 0x4F directly.
    expect_sources(sadi, {
                             kNone,
                             {{"x", 0, false, 0.0}, {"y", 0x4D, true, 1.0}, {"angle", 0x4F, true, -1.0}},
                             slider_y(0, true, 0.2),    // rising runway
                             slider_y(0, true, -2.6),   // pitch command
                             slider_x(0, true, 1.45),   // roll command
                             value(0x4F, false),        // bank pointer
                             slider_x(0x45, false, 0.195313),
                             slider_x(0x28, false, 0.68),
                             slider_y(0x29, false, 0.49),
                             slider_y(0, true, -1.99),  // fast/slow
                             kNone,
                             kNone,
                             kNone,
                             value(0x114, true),
                             value(0, true),
                         });
    expect_plain_needles_and_icons(sadi);
    EXPECT_EQ(std::make_tuple(sadi.elements[2].texture_scale_x, sadi.elements[2].texture_scale_y),
              std::make_tuple(0.4f, 0.4f));
    // Even the sphere carries no failure here, where ADI's has one; the streamed number tells
    // which element failed.
    for (const ElementRecord& e : sadi.elements) EXPECT_TRUE(e.failures.empty()) << e.number;
    expect_mouse(sadi, {parent_row(0xAB0D), kEndParent, kEnd});
}

TEST(AttitudeRecords, BowtieIsAPictureAlone) {
    const GaugeRecords bowtie = records_of("BOWTIE");
    EXPECT_FALSE(bowtie.has_service);
    // Not even an end row is expected, unlike the two indicators, whose lists close with kEnd.
    EXPECT_TRUE(bowtie.mouse.empty());
    expect_chain(bowtie, {{KIND_STATIC_IMAGE, 14224, 1, 0, 0, 0, 0, 0x1}});
    EXPECT_TRUE(bowtie.elements[0].failures.empty());
}

}  // namespace
}  // namespace vorlan::flight
