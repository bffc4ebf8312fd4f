// The vertical-speed indicator: feet per minute from the simulator's metres
// per second x 256, held within 6000 up and down, on a needle that turns at
// most 6 degrees a tick.
#include <cmath>
#include <numbers>

#include "flight/navigation_panel.h"

namespace vorlan::flight {
namespace {

constexpr int    kNeedle         = 3;
constexpr double kSimUnitsPerFpm = 1.30048;
constexpr double kDegreesPerTick = 6.0;

// The simulator's vertical speed for a climb in feet per minute.
double sim_units(double fpm) { return fpm * kSimUnitsPerFpm; }

// Degrees clockwise from straight up, from the needle to a dial point.
double toward(int x, int y) { return std::atan2(x - 138.0, -(y - 137.0)) * 180.0 / std::numbers::pi; }

TEST(VerticalSpeed, ShowsFeetPerMinuteHeldWithinTheDial) {
    const struct {
        const char* name;
        double      fpm;
        double      shown;
    } cases[] = {
        {"level",                    0.0,     0.0},
        {"1000 up",                  1000.0,  1000.0},
        {"2500 down",                -2500.0, -2500.0},
        {"6000 up: the dial's end",  6000.0,  6000.0},
        {"8000 up stops at 6000",    8000.0,  6000.0},
        {"8000 down stops at -6000", -8000.0, -6000.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Instruments vsi({"VSI"});
        vsi.panel.sim().set_reactive(false);  // no ground to stop a descent: the rate as given
        vsi.show({{kVerticalSpeed, sim_units(c.fpm)}});
        EXPECT_NEAR(vsi.panel.value("VSI", kNeedle), c.shown, 1e-9);
    }
}

// The needle's own variable keeps the feet per minute, unclamped; the host
// reads the simulator's value into it afresh for every update.
TEST(VerticalSpeed, NeedleKeepsTheFeetPerMinuteInItsVariable) {
    Instruments vsi({"VSI"});
    vsi.show({{kVerticalSpeed, sim_units(8000.0)}});
    EXPECT_NEAR(vsi.panel.element("VSI", kNeedle).source_value, 8000.0, 1e-9);
    vsi.panel.frame(3);
    EXPECT_NEAR(vsi.panel.element("VSI", kNeedle).source_value, 8000.0, 1e-9);
    vsi.show({{kVerticalSpeed, sim_units(-250.0)}});
    EXPECT_NEAR(vsi.panel.element("VSI", kNeedle).source_value, -250.0, 1e-9);
}

TEST(VerticalSpeed, NeedlePointsAtTheDialAndBetweenItsMarks) {
    Instruments vsi({"VSI"});
    // The first frame draws the needle where it belongs at once.
    EXPECT_NEAR(vsi.panel.element("VSI", kNeedle).degrees, toward(14, 136), 1e-9);  // level
    Instruments climbing({"VSI"});
    climbing.show({{kVerticalSpeed, sim_units(1250.0)}});
    climbing.panel.frame(20);  // past its turn limit
    // Halfway between the 1000 and 1500 marks.
    const double at_1000 = toward(46, 55), at_1500 = toward(85, 27);
    EXPECT_NEAR(climbing.panel.element("VSI", kNeedle).degrees, (at_1000 + at_1500) / 2, 1e-9);
}

TEST(VerticalSpeed, NeedleTurnsAtMostSixDegreesATick) {
    Instruments vsi({"VSI"});
    const double level = vsi.panel.element("VSI", kNeedle).degrees;
    vsi.show({{kVerticalSpeed, sim_units(8000.0)}});
    EXPECT_EQ(vsi.panel.value("VSI", kNeedle), 6000.0);  // the value at once, the needle on its way
    EXPECT_NEAR(vsi.panel.element("VSI", kNeedle).degrees, level + kDegreesPerTick, 1e-9);
    vsi.panel.frame(27);
    EXPECT_NEAR(vsi.panel.element("VSI", kNeedle).degrees, level + 28 * kDegreesPerTick, 1e-9);
    vsi.panel.frame(2);  // 170.9 degrees from level: there after 29 ticks
    EXPECT_NEAR(vsi.panel.element("VSI", kNeedle).degrees, toward(257, 119), 1e-9);
}

TEST(VerticalSpeed, RecordsAsTheHostReadsThem) {
    Panel panel;
    panel.place("VSI");
    const GaugeRecords& vsi = panel.records("VSI");
    EXPECT_FALSE(vsi.has_service);
    EXPECT_TRUE(vsi.mouse.empty());
    expect_chain(vsi, {{KIND_STATIC_IMAGE, 5120, 1, 0, 0, 0, 0, 0x1},
                       {KIND_STATIC_IMAGE, 5152, 1, 0, 0, 0, 0, 0x4003},
                       {KIND_NEEDLE, 5136, 1, 138, 137, 36, 16, 0x4003}});
    const ElementRecord& needle = vsi.elements[kNeedle - 1];
    EXPECT_EQ(std::make_tuple(needle.sources[0].sim_var, needle.sources[0].has_update), std::make_tuple(0x41u, true));
    ASSERT_EQ(needle.table.size(), 26u);
    EXPECT_EQ(std::make_tuple(needle.table.front().x, needle.table.front().y, needle.table.front().value),
              std::make_tuple(257, 153, -6000.0));
    EXPECT_EQ(std::make_tuple(needle.table[13].x, needle.table[13].y, needle.table[13].value),
              std::make_tuple(14, 136, 0.0));
    EXPECT_EQ(std::make_tuple(needle.table.back().x, needle.table.back().y, needle.table.back().value),
              std::make_tuple(257, 119, 6000.0));
}

}  // namespace
}  // namespace vorlan::flight
