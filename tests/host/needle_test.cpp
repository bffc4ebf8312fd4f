// The needle contract, on dials of the test's own: a needle at (100, 100)
// whose value comes straight from a simulator variable, with the table and
// turn limit each case gives it. Points straight up, right, down and left of
// the needle lie at 0, 90, 180 and -90 degrees.
#include <cmath>
#include <limits>
#include <numbers>

#include "support.h"

namespace vorlan {
namespace {

constexpr uint32_t kDialValue = 0x600;

constexpr NonlinearityPoint up(double value) { return {.x = 100, .y = 0, .value = value}; }
constexpr NonlinearityPoint right(double value) { return {.x = 200, .y = 100, .value = value}; }
constexpr NonlinearityPoint down(double value) { return {.x = 100, .y = 200, .value = value}; }
constexpr NonlinearityPoint left(double value) { return {.x = 0, .y = 100, .value = value}; }

// A background with one needle; it must outlive the panel it is placed on.
struct Dial {
    explicit Dial(std::vector<NonlinearityPoint> table, int32_t max_degrees_per_tick = 0) : rows(std::move(table)) {
        needle = {.element              = {.kind = KIND_NEEDLE, .bitmap_id = 2, .x = 100, .y = 100, .gauge = &header},
                  .source               = {.id = kDialValue},
                  .table                = rows.empty() ? nullptr : rows.data(),
                  .table_rows           = static_cast<uint32_t>(rows.size()),
                  .max_degrees_per_tick = max_degrees_per_tick};
        children[0] = &needle.element;
        background  = {.element = {.kind = KIND_STATIC_IMAGE, .bitmap_id = 1, .gauge = &header, .children = children}};
        root        = &background.element;
        header      = {.version = 800, .name = "DIAL", .root = &root, .size_x_mm = 100};
    }
    Dial(const Dial&) = delete;

    std::vector<NonlinearityPoint> rows;
    Needle                         needle{};
    Element*                       children[2] = {nullptr, nullptr};
    StaticImage                    background{};
    Element*                       root = nullptr;
    GaugeHeader                    header{};
};

struct Probe {
    double value;
    double degrees;
};

struct DialCase {
    const char*                    name;
    std::vector<NonlinearityPoint> table;
    std::vector<Probe>             probes;
};

TEST(Needle, PointsWhereItsTableSays) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A point just left of straight up: the end of a dial of almost a whole turn.
    constexpr NonlinearityPoint just_left_of_up = {.x = 90, .y = 0, .value = 1000};
    const double                gap             = -std::atan2(-10.0, 100.0) * 180.0 / std::numbers::pi;
    const DialCase cases[] = {
        {"rising table: between rows, on rows, and on past both ends at the rate of the end's segment",
         {up(0), right(10), down(20)},
         {{5, 45}, {10, 90}, {15, 135}, {20, 180}, {0, 0}, {25, -135}, {-5, -45}}},
        {"falling table: values may fall along the dial, and on past its ends",
         {up(20), right(10), down(0)},
         {{15, 45}, {5, 135}, {0, 180}, {30, -90}, {-3, -153}}},
        {"a quarter table with no row for 60: the minutes from 45 on carry on round to the top",
         {up(0), right(15), down(30), left(45)},
         {{52, -48}, {59, -6}, {60, 0}}},
        {"beyond an end whose segment has no rate, or by no finite turn, the needle stays at the end",
         {up(0), right(10), right(10)},
         {{15, 90}, {std::numeric_limits<double>::infinity(), 90}, {-std::numeric_limits<double>::infinity(), 0},
          {1e308, 90}}},
        {"a repeated point: the needle stands still between its rows",
         {up(0), up(5), right(10)},
         {{2.5, 0}, {5, 0}, {7.5, 45}}},
        {"a whole turn: the start point listed again at the end",
         {up(0), right(90), down(180), left(270), up(360)},
         {{315, -45}, {360, 0}, {0, 0}, {225, -135}}},
        {"across the bottom of the dial, clockwise",
         {down(0), left(10)},
         {{5, -135}, {2, -162}}},
        {"a dial of almost a whole turn is swept clockwise, never across its gap",
         {up(0), just_left_of_up},
         {{500, (360 - gap) / 2}, {750, (360 - gap) * 3 / 4 - 360}, {1000, -gap}}},
        {"not a number points at the first row", {right(0), down(10)}, {{nan, 90}}},
        {"no table: the value is the turn", {}, {{30, 30}, {-45, -45}, {0, 0}}},
    };
    for (const DialCase& c : cases) {
        SCOPED_TRACE(c.name);
        Dial        dial(c.table);
        Panel       panel;
        PlacementId id = panel.place(dial.header);
        panel.start();
        for (const Probe& probe : c.probes) {
            panel.sim().set(kDialValue, probe.value);
            panel.frame();
            EXPECT_NEAR(panel.element(id, 2).degrees, probe.degrees, 1e-9) << "value " << probe.value;
            if (!std::isnan(probe.value)) {
                EXPECT_EQ(panel.value(id, 2), probe.value);
            }
        }
    }
}

TEST(Needle, TheHostReadsTheTableOnceWithEachRowsTurn) {
    Dial  dial({up(0), right(10), right(10), down(-4)});
    Panel panel;
    panel.place(dial.header, 5, 6);
    const ElementRecord& needle = panel.records("DIAL").elements.at(1);
    const CalibrationRow expected[] = {{100, 0, 0, 0}, {200, 100, 10, 90}, {200, 100, 10, 90}, {100, 200, -4, 180}};
    ASSERT_EQ(needle.table.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(needle.table[i].x, expected[i].x) << i;
        EXPECT_EQ(needle.table[i].y, expected[i].y) << i;
        EXPECT_EQ(needle.table[i].value, expected[i].value) << i;
        EXPECT_NEAR(needle.table[i].degrees, expected[i].degrees, 1e-9) << i;
    }
    EXPECT_EQ(needle.parent, 1);
    ASSERT_EQ(needle.sources.size(), 1u);
    EXPECT_EQ(needle.sources[0].sim_var, kDialValue);
    EXPECT_FALSE(needle.sources[0].has_update);
}

TEST(Needle, TheTurnLimitHoldsPerTickNotPerFrame) {
    Dial        dial({}, /*max_degrees_per_tick=*/10);
    Panel       panel;
    PlacementId id    = panel.place(dial.header);
    auto        shown = [&](double value, int frames) {
        std::vector<double> turns;
        panel.sim().set(kDialValue, value);
        for (int n = 0; n < frames; ++n) {
            panel.frame();
            turns.push_back(panel.element(id, 2).degrees);
        }
        return turns;
    };
    panel.start();
    EXPECT_EQ(shown(90, 1), (std::vector<double>{90}));      // the first draw goes straight there
    EXPECT_EQ(shown(0, 2), (std::vector<double>{80, 70}));   // then 10 degrees a tick
    panel.set_frames_per_tick(2);
    EXPECT_EQ(shown(0, 4), (std::vector<double>{70, 60, 60, 50}));  // no more in a frame that does not tick
    panel.set_frames_per_tick(1);
    EXPECT_EQ(shown(55, 1), (std::vector<double>{55}));       // within the limit: straight there
    // From 170 to -170 is 20 degrees clockwise across the bottom, not 340 back.
    shown(170, 12);
    EXPECT_EQ(shown(-170, 2), (std::vector<double>{180, -170}));
}

TEST(Needle, ATableNeedleTurnsAlongItsDialUnderItsLimit) {
    // 0 at the top, 300 at the left: from 0 to 300 the needle goes the long
    // way, clockwise through 100 and 200, as the dial runs, and back again.
    Dial        dial({up(0), right(100), down(200), left(300)}, /*max_degrees_per_tick=*/60);
    Panel       panel;
    PlacementId id    = panel.place(dial.header);
    auto        shown = [&](double value, int frames) {
        std::vector<double> turns;
        panel.sim().set(kDialValue, value);
        for (int n = 0; n < frames; ++n) {
            panel.frame();
            turns.push_back(panel.element(id, 2).degrees);
        }
        return turns;
    };
    panel.start();
    shown(0, 1);
    EXPECT_EQ(shown(300, 5), (std::vector<double>{60, 120, 180, -120, -90}));
    EXPECT_EQ(shown(0, 2), (std::vector<double>{-150, 150}));
    // Resting where its value points, for frames that tick and frames that
    // do not, it turns from there on a new value as from its last frame: one
    // tick's limit a tick (the first of these frames does not tick).
    shown(0, 20);
    panel.set_frames_per_tick(2);
    shown(0, 3);
    EXPECT_EQ(shown(200, 4), (std::vector<double>{0, 60, 60, 120}));
    panel.set_frames_per_tick(1);
    shown(200, 10);
    EXPECT_EQ(shown(0, 2), (std::vector<double>{120, 60}));
}

}  // namespace
}  // namespace vorlan
