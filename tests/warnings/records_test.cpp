// The warning gauges' records as the host reads them at placement: each
// element and each clickable row in one line, as a reference card, and the
// calibration rows that stand out.
#include <sstream>

#include "host/panel/gauge_records.h"
#include "support.h"

namespace vorlan {
namespace {

// "needle 10512 at 153,153 pivot 16,18 flags 0x4003 var 0x266 fn table 13
// limit 6 on 3": kind and bitmap (an icon's image count), position, pivot,
// flags, its variable and function, calibration rows, turn limit, and the
// number of its parent (0 for the root).
std::string described(const ElementRecord& e) {
    std::ostringstream out;
    out << kind_name(e.kind) << ' ' << e.bitmap_id;
    if (e.kind == KIND_ICON) out << " x" << e.bitmap_count;
    out << " at " << e.x << ',' << e.y;
    if (e.pivot_x != 0 || e.pivot_y != 0) out << " pivot " << e.pivot_x << ',' << e.pivot_y;
    out << " flags 0x" << std::hex << e.image_flags << std::dec;
    for (const SourceRecord& source : e.sources) {
        if (source.sim_var != 0) out << " var 0x" << std::hex << std::uppercase << source.sim_var << std::dec;
        if (source.has_update) out << " fn";
        if (source.scale != 0) out << " scale " << source.scale;
    }
    if (!e.table.empty()) out << " table " << e.table.size();
    if (e.max_degrees_per_tick != 0) out << " limit " << e.max_degrees_per_tick;
    if (e.select_mode != 0 || e.icon_offset != 0) out << " select " << e.select_mode << " offset " << e.icon_offset;
    if (e.extra_flags != 0 || !e.failures.empty()) out << " extra";
    out << " on " << e.parent;
    return out.str();
}

// "help 0xab86" for the parent row; "242,265 42x62 down repeat fn" for a
// clickable one. The end rows must be the two plain ones.
std::vector<std::string> described(const std::vector<MouseRecord>& rows) {
    std::vector<std::string> lines;
    if (rows.empty()) return lines;
    const auto plain_end = [](const MouseRecord& row, uint32_t kind) {
        return row.kind == kind && row.x == 0 && row.y == 0 && row.width == 0 && row.height == 0 &&
               row.cursor == CURSOR_NONE && row.help_id == 0 && row.mouse_flags == 0 && row.key_event == 0 &&
               !row.has_action && row.extra == 0;
    };
    EXPECT_GE(rows.size(), 3u);
    if (rows.size() < 3) return lines;
    EXPECT_TRUE(plain_end(rows[rows.size() - 2], MOUSE_END_PARENT));
    EXPECT_TRUE(plain_end(rows.back(), MOUSE_END));
    const MouseRecord& parent = rows.front();
    EXPECT_EQ(parent.kind, MOUSE_PARENT);
    EXPECT_EQ(std::make_tuple(parent.x, parent.y, parent.width, parent.height, parent.cursor, parent.mouse_flags),
              std::make_tuple(0, 0, 0, 0, int32_t{CURSOR_NONE}, 0u));
    std::ostringstream help;
    help << "help 0x" << std::hex << parent.help_id;
    lines.push_back(help.str());
    for (size_t i = 1; i + 2 < rows.size(); ++i) {
        const MouseRecord& row = rows[i];
        static const char* const cursors[] = {"none", "?", "up", "down", "left", "right", "hand"};
        std::ostringstream out;
        out << row.x << ',' << row.y << ' ' << row.width << 'x' << row.height << ' '
            << (row.cursor >= -1 && row.cursor <= 5 ? cursors[row.cursor + 1] : "?") << ' '
            << (row.mouse_flags == MOUSE_LEFT_CLICK    ? "click"
                : row.mouse_flags == MOUSE_LEFT_REPEAT ? "repeat"
                : row.mouse_flags == MOUSE_LEFT_DRAG   ? "drag"
                                                       : "flags?");
        if (row.has_action) out << " fn";
        if (row.key_event != 0) out << " key 0x" << std::hex << row.key_event;
        if (row.kind != MOUSE_CHILD || row.help_id != 0 || row.extra != 0) out << " odd";
        lines.push_back(out.str());
    }
    return lines;
}

struct GaugeCard {
    const char*              gauge;
    bool                     service;
    std::vector<std::string> elements;
    std::vector<std::string> mouse;  // empty: no mouse list
};

// clang-format off
const GaugeCard kCards[] = {
    {"RADALT1", true,
     {"image 10496 at 0,0 flags 0x1 on 0",
      "image 10560 at 0,0 flags 0x4003 on 1",
      "icon 10576 x2 at 33,33 flags 0x4003 fn on 2",
      "needle 10512 at 153,153 pivot 16,18 flags 0x4003 var 0x266 fn table 13 limit 6 on 3",
      "needle 10528 at 153,153 pivot 0,10 flags 0x4003 fn table 13 on 4",
      "icon 10592 x1 at 183,42 flags 0x4003 fn on 5",
      "image 10544 at 101,41 flags 0x1 on 6"},
     {"help 0x0",
      "242,265 42x62 down repeat fn",
      "285,265 42x62 up repeat fn",
      "20,238 50x40 hand click fn"}},
    {"DH_WARN", false,
     {"image 16640 at 0,0 flags 0x1 on 0",
      "icon 16656 x1 at 0,0 flags 0x7 fn on 1"},
     {}},
    {"GPWS", true,
     {"image 17920 at 0,0 flags 0x1 on 0",
      "icon 17936 x1 at 0,0 flags 0x7 var 0x41 fn on 1"},
     {"help 0x0", "0,0 42x42 hand click fn"}},
    {"BELOW_GS", true,
     {"image 16768 at 0,0 flags 0x1 on 0",
      "icon 16784 x1 at 0,0 flags 0x7 var 0x29 fn on 1"},
     {"help 0x0", "0,0 42x42 hand click fn"}},
    {"OVRSPD_WARN", true,
     {"image 16672 at 0,0 flags 0x1 on 0",
      "icon 16688 x1 at 0,0 flags 0x7 var 0x3F fn on 1"},
     {"help 0x0"}},
    {"STALL_TEST", true,
     {"image 12544 at 0,0 flags 0x11 on 0",
      "icon 12560 x3 at 0,0 flags 0x3 fn on 1"},
     {"help 0xab86", "0,0 30x36 hand click fn"}},
    {"TRIM_SOUND", true,
     {"image 16768 at 0,0 flags 0x1 on 0"},
     {}},
    {"SPOILERS_EXT", false,
     {"image 16736 at 0,0 flags 0x1 on 0",
      "icon 16752 x1 at 0,0 flags 0x7 var 0x145 fn on 1"},
     {"help 0x0"}},
    // The dial and the needle both lie on the background.
    {"FLAPS", true,
     {"image 8816 at 0,0 flags 0x1 on 0",
      "image 8832 at 0,0 flags 0x4003 on 1",
      "needle 8848 at 56,56 pivot 17,4 flags 0x4003 var 0x149 fn table 6 limit 1 on 1"},
     {"help 0xab23"}},
};
// clang-format on

TEST(WarningRecords, EachElementAndRowAsTheHostReadsThem) {
    Panel panel;
    for (const GaugeCard& card : kCards) panel.place(card.gauge);
    for (const GaugeCard& card : kCards) {
        SCOPED_TRACE(card.gauge);
        const GaugeRecords& records = panel.records(card.gauge);
        EXPECT_EQ(records.has_service, card.service);
        ASSERT_EQ(records.elements.size(), card.elements.size());
        for (size_t i = 0; i < card.elements.size(); ++i)
            EXPECT_EQ(described(records.elements[i]), card.elements[i]) << "element " << i + 1;
        EXPECT_EQ(described(records.mouse), card.mouse);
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
