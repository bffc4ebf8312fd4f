// The radio magnetic indicator: the selector knob's cycle, the bearings it
// gives the two pointers, the warning flag and the compass card.
#include "flight/navigation_panel.h"

namespace vorlan::flight {
namespace {

constexpr int kCard          = 2;
constexpr int kDoublePointer = 3;
constexpr int kSinglePointer = 4;
constexpr int kFlag          = 5;
constexpr int kSelector      = 6;

double selector(Instruments& rmi) {
    rmi.panel.frame();
    return rmi.panel.value("RMI", kSelector);
}

TEST(Rmi, SelectorStepsRoundItsFourPositions) {
    Instruments rmi({"RMI"});
    EXPECT_EQ(rmi.panel.value("RMI", kSelector), 45);
    EXPECT_EQ(rmi.panel.element("RMI", kSelector).degrees, 45);  // the knob turns by its angle
    for (double expected : {135, 225, 315, 45, 135}) {
        ASSERT_TRUE(rmi.panel.click("RMI", kRmiSelectorUp));
        EXPECT_EQ(selector(rmi), expected);
    }
    for (double expected : {45, 315, 225, 135, 45, 315}) {
        ASSERT_TRUE(rmi.panel.click("RMI", kRmiSelectorDown));
        EXPECT_EQ(selector(rmi), expected);
    }
    // Held, the knob keeps stepping.
    ASSERT_TRUE(rmi.panel.press("RMI", kRmiSelectorUp));
    rmi.panel.frame(Panel::repeat_frames);
    rmi.panel.release();
    EXPECT_EQ(selector(rmi), 135);
    EXPECT_THAT(rmi.panel.sim().keys(), testing::IsEmpty());
}

// Bearings 100, 200 and 300 degrees; each pointer shows its bearing less 90.
TEST(Rmi, SelectorGivesEachPointerItsBearing) {
    const struct {
        int    ups;  // clicks up from 45
        double single_pointer, double_pointer;
    } cases[] = {
        {0, 100 - 90, 200 - 90},  // 45: each its own
        {1, 300 - 90, 200 - 90},  // 135: single the third bearing
        {2, 300 - 90, 100 - 90},  // 225: double the single's own
        {3, 100 - 90, 100 - 90},  // 315: both the single's own
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(45 + 90 * c.ups);
        Instruments rmi({"RMI"});
        for (int i = 0; i < c.ups; ++i) rmi.panel.click("RMI", kRmiSelectorUp);
        rmi.show({{kSingleBearing, 100.0}, {kDoubleBearing, 200.0}, {kThirdBearing, 300.0}});
        EXPECT_EQ(rmi.panel.value("RMI", kSinglePointer), c.single_pointer);
        EXPECT_EQ(rmi.panel.value("RMI", kDoublePointer), c.double_pointer);
        EXPECT_EQ(rmi.panel.element("RMI", kSinglePointer).degrees, c.single_pointer);  // no table
    }
}

// The double pointer is drawn first: a bearing it borrows it reads afresh,
// not as the single pointer last had it.
TEST(Rmi, BorrowedBearingsAreReadInTheSameFrame) {
    Instruments rmi({"RMI"});
    rmi.panel.click("RMI", kRmiSelectorDown);  // 315
    rmi.show({{kSingleBearing, 100.0}});
    rmi.show({{kSingleBearing, 150.0}});
    EXPECT_EQ(rmi.panel.value("RMI", kDoublePointer), 60);
    rmi.panel.click("RMI", kRmiSelectorDown);  // 225: the single pointer borrows too
    rmi.show({{kThirdBearing, 40.0}});
    rmi.show({{kThirdBearing, 45.0}});
    EXPECT_EQ(rmi.panel.value("RMI", kSinglePointer), -45);
}

TEST(Rmi, FlagShowsOnAGyroWarningAndWithoutPower) {
    const struct {
        const char* name;
        bool        powered;
        double      warning;
        bool        shown;
    } cases[] = {
        {"power, no warning",              true,  0.0,    false},
        {"power, warning",                 true,  1.0,    true},
        {"power, warning at 0.9999",       true,  0.9999, false},
        {"power, warning at 2.0",          true,  2.0,    false},
        {"no power, no warning",           false, 0.0,    true},
        {"no power, warning at 2.0",       false, 2.0,    true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Instruments rmi({"RMI"}, c.powered);
        rmi.show({{kGyroWarning, c.warning}});
        EXPECT_EQ(rmi.panel.element("RMI", kFlag).image, c.shown ? kRmiFlag : -1);
    }
}

TEST(Rmi, CompassCardTurnsWithTheHeading) {
    Instruments rmi({"RMI"});
    rmi.show({{kHeading, 273.5}});
    EXPECT_EQ(rmi.panel.element("RMI", kCard).angle, 273.5);
}

TEST(Rmi, RecordsAsTheHostReadsThem) {
    Panel panel;
    panel.place("RMI");
    const GaugeRecords& rmi = panel.records("RMI");
    EXPECT_FALSE(rmi.has_service);
    expect_chain(rmi, {{KIND_STATIC_IMAGE, 5632, 1, 0, 0, 0, 0, 0x1},
                       {KIND_SPRITE, 5680, 2, 20, 20, 135, 134, 0x4003},
                       {KIND_NEEDLE, 5664, 1, 134, 134, 93, 13, 0x4003},
                       {KIND_NEEDLE, 5648, 1, 134, 134, 93, 13, 0x4003},
                       {KIND_ICON, 5712, 1, 46, 178, 0, 0, 0x4003},
                       {KIND_NEEDLE, 5696, 1, 32, 32, 24, 24, 0x4003}});
    const ElementRecord& card = rmi.elements[kCard - 1];
    EXPECT_EQ(std::make_tuple(card.sources[2].sim_var, card.sources[2].has_update, card.sources[2].scale),
              std::make_tuple(0x51u, false, 1.0));
    EXPECT_EQ(std::make_pair(card.texture_scale_x, card.texture_scale_y), std::make_pair(1.2f, 1.2f));
    // Each pointer names its own bearing; the knob shows the module's angle.
    const std::pair<int, uint32_t> own[] = {{kDoublePointer, kDoubleBearing}, {kSinglePointer, kSingleBearing},
                                            {kFlag, kGyroWarning}, {kSelector, 0}};
    for (const auto& [n, var] : own) {
        EXPECT_EQ(std::make_tuple(rmi.elements[n - 1].sources[0].sim_var, rmi.elements[n - 1].sources[0].has_update),
                  std::make_tuple(var, true))
            << n;
        EXPECT_TRUE(rmi.elements[n - 1].table.empty());
        EXPECT_EQ(rmi.elements[n - 1].max_degrees_per_tick, 0);
    }
    expect_knobs(rmi, {{6, 12, 20, 32, CURSOR_UP, 0x20200000, 0}, {28, 12, 20, 32, CURSOR_DOWN, 0x20200000, 0}});
}

}  // namespace
}  // namespace vorlan::flight
