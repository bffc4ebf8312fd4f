// The radios' records as the host reads them, where no behaviour shows a
// field: where each digit drum stands and how far its strip runs, the odd
// images and flags, the cursors of the areas.
#include <cctype>

#include "radios/radio_panel.h"

namespace vorlan {
namespace {

using namespace radios;

constexpr uint32_t kLitWindow   = 0x5;     // lit, keyed
constexpr uint32_t kLitDigit    = 0x7;     // lit, redrawn, keyed
constexpr uint32_t kInstrument  = 0x4003;  // backlit, redrawn, keyed
constexpr uint32_t kBacklitMark = 0x4001;  // backlit, keyed

// A row of digit drums: each a moving image in y only, on a strip and the
// bitmap after it, chained on the one before.
struct DigitRow {
    const char*         gauge;
    uint32_t            background, background_flags;
    int                 first;  // the first drum's element number
    std::vector<int>    x;      // each drum's, in tree order
    int                 y;
    std::vector<double> travel;  // each drum's y range, from 0
    uint32_t            strip, flags;
};

TEST(RadioRecords, DigitDrumsStandWhereTheArtHasThemOnTheirStrips) {
    const DigitRow rows[] = {
        {"NAV1",  17664, kLitWindow, 2, {26, 52, 78, 111, 137}, 0, {9, 9, 9, 9, 9},   kWindowStrip, kLitDigit},
        {"NAV2",  17664, kLitWindow, 2, {26, 52, 78, 111, 137}, 0, {9, 9, 9, 9, 9},   kWindowStrip, kLitDigit},
        {"COM1",  17664, kLitWindow, 2, {26, 52, 78, 111, 137}, 0, {9, 9, 9, 9, 9},   kWindowStrip, kLitDigit},
        {"COM2",  17664, kLitWindow, 2, {26, 52, 78, 111, 137}, 0, {9, 90, 90, 9, 9}, kWindowStrip, kLitDigit},
        {"ADF",   17664, kLitWindow, 2, {111, 0, 26, 52, 78},   0, {9, 5, 9, 9, 9},   kWindowStrip, kLitDigit},
        {"XPNDR", 17680, 0x1,        2, {0, 26, 52, 78},        0, {9, 9, 9, 9},      kWindowStrip, kLitDigit},
        // NAV_CONTROLLER: COURSE 2, NAV 2, COURSE 1, NAV 1.
        {"NAV_CONTROLLER", 16384, 0x1, 2,  {574, 586, 598},           49, {90, 90, 9},     kControllerStrip, kInstrument},
        {"NAV_CONTROLLER", 16384, 0x1, 6,  {453, 465, 477, 495, 507}, 56, {9, 9, 9, 9, 9}, kControllerStrip, kInstrument},
        {"NAV_CONTROLLER", 16384, 0x1, 11, {65, 77, 89},              49, {90, 90, 9},     kControllerStrip, kInstrument},
        {"NAV_CONTROLLER", 16384, 0x1, 15, {152, 164, 176, 194, 206}, 52, {9, 9, 9, 9, 9}, kControllerStrip, kInstrument},
    };
    for (const DigitRow& row : rows) {
        SCOPED_TRACE(std::string(row.gauge) + " from element " + std::to_string(row.first));
        Panel panel;
        panel.place(row.gauge);
        const GaugeRecords& gauge = panel.records(row.gauge);
        EXPECT_FALSE(gauge.has_service);
        const ElementRecord& background = gauge.elements[0];
        EXPECT_EQ(std::make_tuple(background.kind, background.bitmap_id, background.x, background.y,
                                  background.image_flags),
                  std::make_tuple(KIND_STATIC_IMAGE, row.background, 0, 0, row.background_flags));
        for (const ElementRecord& e : gauge.elements) EXPECT_EQ(e.parent, e.number - 1) << "a chain";
        for (size_t i = 0; i < row.x.size(); ++i) {
            SCOPED_TRACE("drum " + std::to_string(i + 1));
            const ElementRecord& drum = gauge.elements.at(static_cast<size_t>(row.first - 1) + i);
            const bool thousands = std::string(row.gauge) == "ADF" && i == 1;
            EXPECT_EQ(std::make_tuple(drum.kind, drum.bitmap_id, drum.bitmap_count, drum.x, drum.y, drum.image_flags),
                      std::make_tuple(KIND_MOVING_IMAGE, thousands ? kThousandsStrip : row.strip, 2u, row.x[i], row.y,
                                      row.flags));
            ASSERT_EQ(drum.sources.size(), 2u);
            const SourceRecord& x = drum.sources[0];
            const SourceRecord& y = drum.sources[1];
            EXPECT_EQ(std::make_tuple(x.sim_var, x.has_update, x.min, x.max), std::make_tuple(0u, true, 0.0, 0.0));
            EXPECT_EQ(std::make_tuple(y.sim_var, y.has_update, y.min, y.max),
                      std::make_tuple(0u, true, 0.0, row.travel[i]));
        }
    }
}

TEST(RadioRecords, NavControllersDecimalPointsTrimWheelAndModeKnob) {
    Panel panel;
    panel.place("NAV_CONTROLLER");
    const GaugeRecords& nav = panel.records("NAV_CONTROLLER");
    ASSERT_EQ(nav.elements.size(), 21u);
    for (auto [number, x, y] : {std::tuple{5, 490, 56}, std::tuple{14, 189, 52}}) {
        const ElementRecord& point = nav.elements[static_cast<size_t>(number - 1)];
        EXPECT_EQ(std::make_tuple(point.kind, point.bitmap_id, point.x, point.y, point.image_flags),
                  std::make_tuple(KIND_STATIC_IMAGE, 16416u, x, y, kBacklitMark))
            << number;
    }
    // The wheel's strip runs the other way: 15 at the top of its range.
    const ElementRecord& wheel = nav.elements[19];
    EXPECT_EQ(std::make_tuple(wheel.kind, wheel.bitmap_id, wheel.x, wheel.y, wheel.image_flags),
              std::make_tuple(KIND_MOVING_IMAGE, 16448u, 394, 39, 0x3u));
    ASSERT_EQ(wheel.sources.size(), 2u);
    EXPECT_EQ(std::make_tuple(wheel.sources[0].min, wheel.sources[0].max), std::make_tuple(0.0, 0.0));
    EXPECT_EQ(std::make_tuple(wheel.sources[1].min, wheel.sources[1].max), std::make_tuple(15.0, -15.0));
    const ElementRecord& knob = nav.elements[20];
    EXPECT_EQ(std::make_tuple(knob.kind, knob.bitmap_id, knob.bitmap_count, knob.x, knob.y, knob.image_flags),
              std::make_tuple(KIND_ICON, 16432u, 5u, 248, 43, 0x3u));
    EXPECT_EQ(std::make_tuple(knob.sources[0].sim_var, knob.select_mode, knob.sources[0].scale),
              std::make_tuple(0u, 0u, 0.0));
}

TEST(RadioRecords, TransponderPanelAndWindow) {
    Panel panel;
    panel.place("XPNDR");
    panel.place("XPNDR2");
    EXPECT_TRUE(panel.records("XPNDR").mouse.empty());  // display only: no list at all
    const GaugeRecords& control = panel.records("XPNDR2");
    EXPECT_FALSE(control.has_service);
    ASSERT_EQ(control.elements.size(), 3u);
    const ElementRecord& background = control.elements[0];
    EXPECT_EQ(std::make_tuple(background.kind, background.bitmap_id, background.image_flags),
              std::make_tuple(KIND_STATIC_IMAGE, 17696u, 0x1u));
    const ElementRecord& knob = control.elements[1];
    EXPECT_EQ(std::make_tuple(knob.kind, knob.bitmap_id, knob.bitmap_count, knob.x, knob.y, knob.image_flags, knob.parent),
              std::make_tuple(KIND_ICON, 17712u, 3u, 28, 66, 0x3u, 1));
    const ElementRecord& lamp = control.elements[2];
    EXPECT_EQ(std::make_tuple(lamp.kind, lamp.bitmap_id, lamp.bitmap_count, lamp.x, lamp.y, lamp.image_flags, lamp.parent),
              std::make_tuple(KIND_ICON, 17728u, 1u, 236, 93, 0x7u, 2));
}

// Every list: a parent row with help id 0, then the child rows in list
// order, each with the cursor of its arrow and either a key event the host
// sends or a function: u, d, h a key-event row with the up, down or hand
// cursor; U, D, H a function row.
TEST(RadioRecords, MouseRowsCarryTheCursorsOfTheirArrows) {
    const std::pair<const char*, std::string> cases[] = {
        {"NAV_CONTROLLER", "dudududuhdududuHHDU"},
        {"NAV1", "dudu"},
        {"NAV2", "dudu"},
        {"COM1", "dudu"},
        {"COM2", "UDUD"},
        {"ADF", "dududu"},
        {"XPNDR2", "HHuuuu"},
    };
    for (const auto& [gauge, children] : cases) {
        SCOPED_TRACE(gauge);
        Panel panel;
        panel.place(gauge);
        const std::vector<MouseRecord>& rows = panel.records(gauge).mouse;
        ASSERT_EQ(rows.size(), children.size() + 3);
        EXPECT_EQ(std::make_tuple(rows[0].kind, rows[0].help_id, rows[0].cursor),
                  std::make_tuple(uint32_t{MOUSE_PARENT}, 0u, int32_t{CURSOR_NONE}));
        for (size_t i = 0; i < children.size(); ++i) {
            SCOPED_TRACE("row " + std::to_string(i + 1));
            const MouseRecord& row      = rows[i + 1];
            const char         code     = children[i];
            const bool         function = std::isupper(static_cast<unsigned char>(code)) != 0;
            const char         arrow    = static_cast<char>(std::tolower(static_cast<unsigned char>(code)));
            EXPECT_EQ(row.kind, uint32_t{MOUSE_CHILD});
            EXPECT_EQ(row.cursor, arrow == 'u' ? CURSOR_UP : arrow == 'd' ? CURSOR_DOWN : CURSOR_HAND);
            EXPECT_EQ(row.help_id, 0u);
            EXPECT_EQ(row.has_action, function);
            EXPECT_EQ(row.key_event != 0, !function);
        }
        EXPECT_EQ(rows[rows.size() - 2].kind, uint32_t{MOUSE_END_PARENT});
        EXPECT_EQ(rows.back().kind, uint32_t{MOUSE_END});
    }
}

}  // namespace
}  // namespace vorlan
