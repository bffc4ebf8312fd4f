// Every clickable row at its edges: a point just inside each edge and one
// just outside, where the host takes a click, held against what the second
// entry's boxes say under the rule that rows are tested in list order and
// the first whose box holds the point (x <= px < x + w, y <= py < y + h)
// wins. A box moved by one pixel, a width one short, or a rule that counted
// the right or bottom edge in, each turns up at one of these points.
#include <string>

#include "records/second_entry.h"
#include "support.h"

namespace vorlan::second_entry {
namespace {

// The row the entry's boxes give a point to, from 1, or 0 for none.
int entry_row_at(const std::vector<Click>& clicks, MousePoint p) {
    for (size_t i = 0; i < clicks.size(); ++i) {
        const Click& c = clicks[i];
        if (c.x <= p.x && p.x < c.x + c.w && c.y <= p.y && p.y < c.y + c.h) return static_cast<int>(i + 1);
    }
    return 0;
}

struct Probe {
    const char* where;
    MousePoint  point;
};

std::vector<Probe> probes_of(const Click& c) {
    const int32_t mid_x = c.x + c.w / 2, mid_y = c.y + c.h / 2;
    return {
        {"just inside its left edge", {c.x, mid_y}},         {"just outside its left edge", {c.x - 1, mid_y}},
        {"just inside its right edge", {c.x + c.w - 1, mid_y}}, {"just outside its right edge", {c.x + c.w, mid_y}},
        {"just inside its top edge", {mid_x, c.y}},          {"just outside its top edge", {mid_x, c.y - 1}},
        {"just inside its bottom edge", {mid_x, c.y + c.h - 1}}, {"just outside its bottom edge", {mid_x, c.y + c.h}},
    };
}

TEST(MouseEdges, EveryRowTakesTheClicksJustInsideItsEdgesAndNotThoseOutside) {
    Panel                    panel;
    std::vector<std::string> faults;
    int                      probed = 0, taken_by_the_row = 0;
    for (const Gauge& gauge : all_gauges()) {
        if (gauge.clicks.empty()) continue;
        panel.place(gauge.name);
        for (size_t i = 0; i < gauge.clicks.size(); ++i) {
            const Click& c      = gauge.clicks[i];
            const int    number = static_cast<int>(i + 1);
            for (const Probe& probe : probes_of(c)) {
                const int expected = entry_row_at(gauge.clicks, probe.point);
                const int found    = panel.row_at(gauge.name, probe.point);
                ++probed;
                if (expected == number) ++taken_by_the_row;
                if (found != expected)
                    faults.push_back(gauge.name + " row " + std::to_string(number) + " (" + std::to_string(c.x) + "," +
                                     std::to_string(c.y) + "," + std::to_string(c.w) + "," + std::to_string(c.h) +
                                     ") at " + std::to_string(probe.point.x) + "," + std::to_string(probe.point.y) +
                                     ", " + probe.where + ": expected row " + std::to_string(expected) +
                                     ", the host takes row " + std::to_string(found));
            }
        }
    }
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
    // Most probes inside a box land on that box; only overlaps give a point
    // to an earlier row.
    EXPECT_GT(taken_by_the_row, probed / 3);
}

// The rule itself, on boxes that overlap and touch: the earlier row takes
// the overlap, the right and bottom edges belong to the neighbour.
TEST(MouseEdges, TheFirstRowWinsAnOverlapAndAnEdgeBelongsToTheBoxItStarts) {
    Panel panel;
    panel.place("BATTERYSW");  // up (0,0,25,36), then down (0,25,25,36): rows 25 to 35 are both
    EXPECT_EQ(panel.row_at("BATTERYSW", {12, 24}), 1);
    EXPECT_EQ(panel.row_at("BATTERYSW", {12, 35}), 1);
    EXPECT_EQ(panel.row_at("BATTERYSW", {12, 36}), 2);
    EXPECT_EQ(panel.row_at("BATTERYSW", {12, 60}), 2);
    EXPECT_EQ(panel.row_at("BATTERYSW", {12, 61}), 0);
    EXPECT_EQ(panel.row_at("BATTERYSW", {25, 12}), 0);
    EXPECT_EQ(panel.row_at("BATTERYSW", {-1, 12}), 0);
    panel.place("XPNDR2");  // code digits 10 wide, one pixel apart: 125..134, 136..145
    EXPECT_EQ(panel.row_at("XPNDR2", {134, 50}), 3);
    EXPECT_EQ(panel.row_at("XPNDR2", {135, 50}), 0);
    EXPECT_EQ(panel.row_at("XPNDR2", {136, 50}), 4);
}

}  // namespace
}  // namespace vorlan::second_entry
