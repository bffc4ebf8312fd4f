// The default cockpit (panels/cockpit.cfg) reads without errors and places
// every gauge of the module, each inside its window and clear of every
// other gauge there, at the size its art gives it.
#include <algorithm>

#include "host/config/panel_config.h"
#include "support.h"

namespace vorlan {
namespace {

// The area of a gauge or a window in panel coordinates; x + width and y + height are the first
// positions outside it.
struct Box {
    int32_t x, y, width, height;
};

// The comparisons are strict, so boxes that only share an edge are clear of each other: one at x 0
// with width 10 and one at x 10 do not overlap.
bool overlap(const Box& a, const Box& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Edges may coincide here, so a gauge that fills its window exactly still counts as inside.
bool inside(const Box& inner, const Box& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

TEST(DefaultCockpit, PlacesEveryGaugeOnceInsideItsWindowClearOfTheOthers) {
    Panel                          panel;
    const std::vector<std::string> gauges = config::gauge_names(panel.module());
    config::PanelConfig            cockpit;
    try {
        cockpit = config::read_panel_config(VORLAN_PANELS_DIR "/cockpit.cfg", gauges);
    } catch (const config::ConfigError& error) {
        // Each configuration error becomes a failure of its own, so one run shows them all; with
        // no configuration read, there is nothing to place.
        for (const std::string& line : error.errors) ADD_FAILURE() << line;
        return;
    }
    const std::vector<config::PlacedWindow> windows    = config::place(panel, cockpit);
    // Taken after config::place, since the indices the windows hold point into this list.
    const std::vector<PlacementView>        placements = panel.placements();

    std::vector<std::string> placed;
    for (const PlacementView& view : placements) placed.push_back(view.name);
    std::vector<std::string> listed = gauges;
    // Both lists are sorted because the configuration may place the gauges in another order than
    // the module names them.
    std::sort(placed.begin(), placed.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(placed, listed);  // each gauge of the module, none twice

    for (const config::PlacedWindow& window : windows) {
        const Box frame = {window.x, window.y, window.width, window.height};
        for (size_t i = 0; i < window.placements.size(); ++i) {
            const PlacementView& a = placements[static_cast<size_t>(window.placements[i].index)];
            const Box            box_a{a.x, a.y, a.width, a.height};
            EXPECT_TRUE(a.width > 0 && a.height > 0) << a.label << " has no size";
            EXPECT_TRUE(inside(box_a, frame)) << a.label << " reaches out of window " << window.number;
            // Starting at i + 1 compares each pair once and no gauge with itself.
            for (size_t j = i + 1; j < window.placements.size(); ++j) {
                const PlacementView& b = placements[static_cast<size_t>(window.placements[j].index)];
                EXPECT_FALSE(overlap(box_a, {b.x, b.y, b.width, b.height})) << a.label << " overlaps " << b.label;
            }
        }
    }
}

}  // namespace
}  // namespace vorlan
