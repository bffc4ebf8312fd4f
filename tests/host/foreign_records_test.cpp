// Records the host cannot trust: another module's gauges may hold lists that
// do not end, counts that are wrong, boxes at the edge of the 32-bit range.
// The host refuses what it cannot read with a message naming the gauge, and
// reads no further than the records go.
#include <limits>

#include "support.h"

namespace vorlan {
namespace {

using testing::HasSubstr;

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

int clicks = 0;

int32_t VORLAN_CALL count_click(MousePoint*, uint32_t) {
    ++clicks;
    return 0;
}

// A background with one needle and one clickable row; it must outlive the
// panel it is placed on.
struct Gauge {
    Gauge() {
        needle      = {.element = {.kind = KIND_NEEDLE, .bitmap_id = 2, .gauge = &header}};
        children[0] = &needle.element;
        background  = {.element = {.kind = KIND_STATIC_IMAGE, .bitmap_id = 1, .gauge = &header, .children = children}};
        root        = &background.element;
        mouse[0]    = {.kind = MOUSE_PARENT, .cursor = CURSOR_NONE};
        mouse[1]    = {.kind = MOUSE_CHILD, .width = 10, .height = 10, .cursor = CURSOR_HAND,
                       .mouse_flags = MOUSE_LEFT_CLICK, .action = count_click};
        mouse[2]    = {.kind = MOUSE_END_PARENT, .cursor = CURSOR_NONE};
        mouse[3]    = {.kind = MOUSE_END, .cursor = CURSOR_NONE};
        header      = {.version = 800, .name = "FOREIGN", .root = &root, .size_x_mm = 100, .mouse_areas = mouse};
    }
    Gauge(const Gauge&) = delete;

    NonlinearityPoint rows[2] = {{.x = 0, .y = 0, .value = 0}, {.x = 10, .y = 0, .value = 1}};
    Needle            needle{};
    Element*          children[2] = {nullptr, nullptr};
    StaticImage       background{};
    Element*          root = nullptr;
    MouseArea         mouse[4]{};
    GaugeHeader       header{};
};

TEST(ForeignRecords, ANeedleCountingMoreRowsThanAnyDialIsRefused) {
    Gauge gauge;
    gauge.needle.table      = gauge.rows;
    gauge.needle.table_rows = 0xFFFFFFFFu;  // read as it says, it would run far past the two rows
    Panel panel;
    try {
        panel.place(gauge.header);
        FAIL() << "placed";
    } catch (const PanelError& error) {
        EXPECT_THAT(error.what(), HasSubstr("gauge 'FOREIGN': element 2 names a table of 4294967295 rows"));
    }
}

TEST(ForeignRecords, ATreeThatLoopsIsRefused) {
    Gauge gauge;
    gauge.needle.element.children = gauge.children;  // the needle is its own child
    Panel panel;
    EXPECT_THROW(panel.place(gauge.header), PanelError);
}

// A box ending beyond the largest coordinate takes clicks up to it; the
// host's sum of its edge and size does not wrap to a negative.
TEST(ForeignRecords, ABoxAtTheEdgeOfTheRangeStillTakesItsClicks) {
    Gauge gauge;
    gauge.mouse[1].x = kMax - 4;
    gauge.mouse[1].y = kMax - 4;
    Panel             panel;
    const PlacementId placed = panel.place(gauge.header);
    panel.start();
    clicks = 0;
    EXPECT_TRUE(panel.click(placed, {kMax, kMax}));
    EXPECT_TRUE(panel.click(placed, {kMax - 4, kMax - 4}));
    EXPECT_FALSE(panel.click(placed, {kMax - 5, kMax}));
    EXPECT_FALSE(panel.click(placed, {0, 0}));
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace vorlan
